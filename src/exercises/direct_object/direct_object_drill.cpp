// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "direct_object_drill.h"

#include "answers.h"
#include "random_source.h"

#include <algorithm>

namespace zelmo::direct_object {

// Keeps the state of one run of the direct object exercise and turns each button press into an
// Outcome, which the window then shows. start() opens a run, next() tidies and judges an answer,
// and a right one goes through tovabb(), which asks the next sentence or ends the run. The base
// set goes through the items in index order; the extended set draws them at random through
// drawUnasked(), guided by the marks in askedItems_. load() comes first, since it sets the mode
// and the idle phase the later steps rely on.
std::optional<int> drawUnasked(const AskedItems& asked, int low, int high)
{
    low = std::max(low, 0);
    high = std::min(high, itemCount - 1);
    int unasked = 0;
    for (int i = low; i <= high; ++i)
        unasked += asked.test(std::size_t(i)) ? 0 : 1;
    if (unasked == 0)
        return std::nullopt;
    // The n-th unasked item: the same chances as drawing from all of them until an unasked one
    // comes, in one draw.
    int n = randomIndex(unasked);
    for (int i = low; i <= high; ++i) {
        // Asked items are skipped before n is touched, so n counts unasked ones only: with 2, 5
        // and 7 unasked and n = 1, item 2 lowers n to 0 and item 5 is returned.
        if (!asked.test(std::size_t(i)) && n-- == 0)
            return i;
    }
    return std::nullopt;
}

bool isRightFor(int item, const QString& answer)
{
    return item >= 0 && item < itemCount &&
           sameAnswer(trimSpaces(answer), items[std::size_t(item)].key.toString());
}

QString capitalizeFirst(const QString& text)
{
    if (text.isEmpty())
        return text;
    // A letter outside the basic plane takes two QChars; both must be read and replaced together,
    // or half a pair would be left behind.
    const bool pair =
        text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate();
    const char32_t first =
        pair ? QChar::surrogateToUcs4(text.at(0), text.at(1)) : text.at(0).unicode();
    const char32_t upper = QChar::toUpper(first);
    if (upper == first)
        return text;
    return QString::fromUcs4(&upper, 1) + text.mid(pair ? 2 : 1);
}

void DirectObjectRun::randa(int low, int high)
{
    // With nothing left to draw, itemIndex_ keeps its old value.
    if (const std::optional<int> drawn = drawUnasked(askedItems_, low, high))
        itemIndex_ = *drawn;
}

void DirectObjectRun::beginRun()
{
    solvedCount_ = 0;
    kerdlista();
    if (plusMode_ == ItemSet::Base) {
        // The limit is the count of right answers already given when the closing one arrives,
        // hence the last index and not the number of items.
        runLimit_ = baseSetLast;
        itemIndex_ = 0;
    } else {
        runLimit_ = itemCount - 1;
        randa(0, itemCount - 1);
    }
}

Outcome DirectObjectRun::load()
{
    plusMode_ = ItemSet::Base;
    kerdlista();
    asking_ = false;
    idlePhase_ = Phase::Ready;
    return focusOnly<Outcome>(Focus::Start); // where the focus is when the window first shows
}

Outcome DirectObjectRun::start()
{
    Outcome outcome;
    asking_ = true;
    outcome.nextEnabled = true;
    outcome.nextDefault = true;
    beginRun();
    outcome.transcriptCleared = true;
    outcome.answerCleared = true;
    if (hasItem())
        outcome.sentence = Outcome::Sentence{itemIndex_, true};
    outcome.phase = Phase::Running;
    outcome.focus = Focus::Entry;
    return outcome;
}

Outcome DirectObjectRun::next(const QString& answer, const QString& beginning)
{
    Outcome outcome;
    // sp: every run of spaces shrinks to one space, visibly.
    QString shown = shrinkSpaces(answer);
    // Upper: where the answer begins the sentence, its first letter is a capital, and the
    // learner is warned when it was not.
    if (beginning.isEmpty()) {
        const QString trimmed = trimSpaces(shown);
        shown = capitalizeFirst(trimmed);
        // Measured against the trimmed text, so stray spaces at the ends bring no warning, only a
        // tidied answer.
        outcome.capitalWarning = shown != trimmed;
    }
    if (shown != answer)
        outcome.tidiedAnswer = shown;
    // A wrong answer changes nothing in the run: the same item stays open.
    if (hasItem() && isRightFor(itemIndex_, shown))
        tovabb(outcome);
    else
        rossz(outcome);
    return outcome;
}

void DirectObjectRun::rossz(Outcome& outcome) const { outcome.message = Message::wrong(); }

void DirectObjectRun::tovabb(Outcome& outcome)
{
    outcome.answerCleared = true;
    // With a limit of 2, right answers at counts 0 and 1 go on and the one at count 2 closes the
    // run, three in all.
    if (solvedCount_ < runLimit_) {
        outcome.transcribed = Outcome::Transcribed{itemIndex_, false};
        ++solvedCount_;
        if (plusMode_ == ItemSet::Base) {
            ++itemIndex_;
        } else {
            // Marked before the draw, or the sentence just answered could come up again.
            askedItems_.set(std::size_t(itemIndex_));
            randa(0, itemCount - 1);
        }
        if (hasItem())
            outcome.sentence = Outcome::Sentence{itemIndex_, false};
        return;
    }
    // This right answer ends the run.
    outcome.transcribed = Outcome::Transcribed{itemIndex_, true};
    ++itemIndex_;
    outcome.sentenceCleared = true;
    asking_ = false;
    idlePhase_ = Phase::Complete;
    outcome.nextDefault = false;
    outcome.nextEnabled = false;
    outcome.message = Message::complete();
    outcome.phase = Phase::Complete;
    outcome.focus = Focus::Start;
}

Outcome DirectObjectRun::solution() const
{
    if (!asking_ || !hasItem())
        return {};
    return withMessage(answerEntry(),
                       Message::solution(items[std::size_t(itemIndex_)].key.toString()));
}

Outcome DirectObjectRun::answerEntry() const { return focusOnly<Outcome>(Focus::Entry); }

Outcome DirectObjectRun::help() const { return withMessage(answerEntry(), Message::help()); }

Outcome DirectObjectRun::plus()
{
    plusMode_ = plusMode_ == ItemSet::Base ? ItemSet::Extended : ItemSet::Base;
    runLimit_ = 0;
    solvedCount_ = 0;
    asking_ = false;
    Outcome outcome;
    outcome.switchedTo = plusMode_;
    outcome.nextEnabled = false;
    // Start comes on as it reads: "Restart" stays once a run has ended.
    outcome.phase = idlePhase_;
    outcome.focus = Focus::Start;
    return outcome;
}

} // namespace zelmo::direct_object
