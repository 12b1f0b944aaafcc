// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "direct_object_drill.h"

#include "entry/answers.h"
#include "entry/random_source.h"
#include "exercises/help_texts.h"

#include <algorithm>

namespace zelmo::direct_object {
namespace {

const QString capitalWarning = QStringLiteral("Attention to capital letters!");
const QString accomplished =
    QStringLiteral("The exercise has been accomplished. If you want to restart it, click "
                   "the\"Restart\" button.");
const QString solutionText = QStringLiteral("The correct solution is: ");

template <typename Column> void fill(TextList& list, Column column)
{
    for (int i = 0; i < itemCount; ++i)
        list[i] = column(items[i]).toString();
}

} // namespace

void Drill::elejelista()
{
    fill(startTexts, [](const Item& item) { return item.start; });
}

void Drill::veglista()
{
    fill(endTexts, [](const Item& item) { return item.end; });
}

void Drill::kulcslista()
{
    fill(keyTexts, [](const Item& item) { return item.key; });
}

void Drill::kerdlista()
{
    fill(cueTexts, [](const Item& item) { return item.cue; });
}

void Drill::randa(int low, int high)
{
    low = std::max(low, 0);
    high = std::min(high, itemCount - 1);
    int unasked = 0;
    for (int i = low; i <= high; ++i)
        unasked += cueTexts[i].isEmpty() ? 0 : 1;
    if (unasked == 0)
        return;
    // The n-th unasked item: the same chances as drawing from all of them until an unasked one
    // comes, in one draw.
    int n = randomIndex(unasked);
    for (int i = low; i <= high; ++i) {
        if (cueTexts[i].isEmpty())
            continue;
        if (n-- == 0) {
            itemIndex = i;
            return;
        }
    }
}

void Drill::beginRun()
{
    solvedCount = 0;
    kerdlista();
    if (plusMode == 0) {
        runLimit = baseSetLast;
        itemIndex = 0;
    } else {
        runLimit = itemCount - 1;
        randa(0, itemCount - 1);
    }
}

bool Drill::isRight(const QString& answer) const
{
    return hasItem() && sameAnswer(trimSpaces(answer), keyTexts[itemIndex]);
}

QString Drill::transcriptLine() const
{
    if (!hasItem())
        return QString();
    return startTexts[itemIndex] + keyTexts[itemIndex] + endTexts[itemIndex] + lineBreak;
}

QString Drill::closingLine() const
{
    if (!hasItem())
        return QString();
    return startTexts[itemIndex] + QLatin1Char(' ') + keyTexts[itemIndex] + endTexts[itemIndex] +
           lineBreak;
}

void Drill::moveOn()
{
    ++solvedCount;
    if (plusMode == 0) {
        ++itemIndex;
    } else {
        if (hasItem())
            cueTexts[itemIndex].clear();
        randa(0, itemCount - 1);
    }
}

void Drill::switchSet()
{
    plusMode = plusMode == 0 ? 1 : 0;
    runLimit = 0;
    solvedCount = 0;
}

Outcome Drill::load()
{
    elejelista();
    veglista();
    kulcslista();
    kerdlista();
    plusMode = 0;
    asking_ = false;
    Outcome outcome;
    outcome.focus = Outcome::Focus::Start; // where the focus is when the window first shows
    return outcome;
}

Outcome Drill::start()
{
    Outcome outcome;
    asking_ = true;
    outcome.nextEnabled = true;
    outcome.nextDefault = true;
    beginRun(); // nothing solved, every cue back, the first item of the set
    if (plusMode == 0)
        outcome.plusHintVisible = true;
    if (hasItem())
        outcome.sentence = sentence(true);
    outcome.transcriptCleared = true;
    outcome.answerCleared = true;
    outcome.focus = Outcome::Focus::Answer;
    outcome.startEnabled = false;
    return outcome;
}

Outcome::Sentence Drill::sentence(bool firstOfRun) const
{
    // The first item of a run shows its ending one space further right.
    return {cueTexts[itemIndex], startTexts[itemIndex],
            firstOfRun ? QLatin1Char(' ') + endTexts[itemIndex] : endTexts[itemIndex]};
}

Outcome Drill::next(const QString& answer, const QString& beginning)
{
    Outcome outcome;
    // sp: every run of spaces shrinks to one space, visibly.
    QString shown = shrinkSpaces(answer);
    // Upper: where the answer begins the sentence, its first letter is a capital, and the
    // learner is warned when it was not.
    if (beginning.isEmpty()) {
        const QString trimmed = trimSpaces(shown);
        const QString capital = capitalizeFirst(trimmed);
        shown = capital;
        if (capital != trimmed)
            outcome.warning = RunMessage::box(capitalWarning, MessageStyle::Exclamation, true);
    }
    if (shown != answer)
        outcome.tidiedAnswer = shown;
    if (isRight(shown))
        tovabb(outcome);
    else
        rossz(outcome);
    return outcome;
}

void Drill::rossz(Outcome& outcome) const { outcome.message = RunMessage::wrongAnswer(); }

void Drill::tovabb(Outcome& outcome)
{
    outcome.answerCleared = true;
    if (solvedCount < runLimit) {
        outcome.transcriptLine = transcriptLine();
        moveOn();
        if (hasItem())
            outcome.sentence = sentence(false);
        return;
    }
    // This right answer ends the run.
    outcome.transcriptLine = closingLine();
    finishRun();
    outcome.sentence = Outcome::Sentence{};
    asking_ = false;
    outcome.nextDefault = false;
    outcome.nextEnabled = false;
    outcome.message = RunMessage::box(accomplished, MessageStyle::Critical, true);
    outcome.startEnabled = true;
    outcome.startCaption = QStringLiteral("&Restart");
    outcome.focus = Outcome::Focus::Start;
}

Outcome Drill::solution() const
{
    if (!asking_ || !hasItem())
        return {};
    return withMessage(answerEntry(), RunMessage::box(solutionText + keyTexts[itemIndex],
                                                      MessageStyle::Information));
}

Outcome Drill::answerEntry() const { return focusOnly<Outcome>(Outcome::Focus::Answer); }

Outcome Drill::help() const { return withMessage(answerEntry(), helpMessage(4)); }

Outcome Drill::plus()
{
    Outcome outcome;
    outcome.plusHintVisible = plusMode != 0;
    outcome.plusCaption = plusMode == 0 ? QStringLiteral("Base") : QStringLiteral("Plus");
    switchSet();
    outcome.startEnabled = true;
    asking_ = false;
    outcome.nextEnabled = false;
    outcome.focus = Outcome::Focus::Start;
    return outcome;
}

QString capitalizeFirst(const QString& text)
{
    if (text.isEmpty())
        return text;
    const bool pair =
        text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate();
    const char32_t first =
        pair ? QChar::surrogateToUcs4(text.at(0), text.at(1)) : text.at(0).unicode();
    const char32_t upper = QChar::toUpper(first);
    if (upper == first)
        return text;
    return QString::fromUcs4(&upper, 1) + text.mid(pair ? 2 : 1);
}

} // namespace zelmo::direct_object
