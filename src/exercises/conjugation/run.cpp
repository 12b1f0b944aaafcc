// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run.h"

#include "exercises/help_texts.h"

namespace zelmo::conjugation {
namespace {

const QString headingText = QStringLiteral("Put in the correct suffixes (definite conjugation: ");

// The two variable parts of the heading for each choice, by person (0: all persons mixed).
struct ChoiceHeading {
    const char16_t* subLabel;
    const char16_t* pronoun;
};
constexpr ChoiceHeading choiceHeadings[] = {
    {u"1.  ", u""},   {u"1a. ", u"én"}, {u"1b. ", u"te"}, {u"1c. ", u"ő"},
    {u"1d. ", u"mi"}, {u"1e. ", u"ti"}, {u"1f. ", u"ők"},
};

} // namespace

Outcome ConjugationRun::load()
{
    drill_.correctCount = 0;
    drill_.itemIndex = 0;
    Outcome outcome;
    outcome.heading = QStringLiteral("1. Put in the correct suffixes (definite conjugation):");
    outcome.chosen = chosenPerson_;
    // Enter on the opened window starts the run.
    outcome.focus = Outcome::Focus::Start;
    return outcome;
}

Outcome ConjugationRun::allPersons()
{
    chosenPerson_ = 0;
    Outcome outcome;
    outcome.chosen = 0;
    return outcome;
}

// Choice of a sub-exercise: the disabled button marks the choice.
Outcome ConjugationRun::choose(int person)
{
    Outcome outcome;
    drill_.person = person;
    chosenPerson_ = person;
    Change(outcome);
    outcome.chosen = person;
    asking_ = false;
    outcome.nextEnabled = false;
    return outcome;
}

void ConjugationRun::Change(Outcome& outcome)
{
    outcome.startEnabled = true;
    outcome.startCaption = QStringLiteral("&Start");
    outcome.focus = Outcome::Focus::Start;
    outcome.plusOffered = true;
    outcome.answer = QString();
    outcome.verb = QString();
    outcome.countersShown = false;
    outcome.rightCount = QString();
    outcome.wrongCount = QString();
    outcome.person = 0;
    outcome.logCleared = true;
    drill_.change();
    // The heading names the sub-exercise chosen; in mixed mode the drill's person is only the
    // person drawn last.
    const ChoiceHeading& heading = choiceHeadings[chosenPerson_];
    outcome.heading = QString::fromUtf16(heading.subLabel) + headingText +
                      QString::fromUtf16(heading.pronoun) + QStringLiteral(")");
}

Outcome ConjugationRun::plus()
{
    Outcome outcome;
    Change(outcome);
    drill_.plusMode = 1;
    outcome.plusOffered = false;
    asking_ = false;
    outcome.nextEnabled = false;
    outcome.countersShown = true;
    return outcome;
}

Outcome ConjugationRun::start()
{
    Outcome outcome;
    asking_ = true;
    outcome.nextEnabled = true;
    outcome.logCleared = true;
    outcome.rightCount = QString();
    outcome.wrongCount = QString();
    drill_.start(mixedMode());
    kovetkezo(0, drill_.highestPosition(), outcome);
    outcome.framed = true;
    if (outcome.focus != Outcome::Focus::AnswerAfresh)
        outcome.focus = Outcome::Focus::Answer;
    outcome.startEnabled = false;
    return outcome;
}

Outcome ConjugationRun::solution() const
{
    if (!asking_)
        return {};
    return withMessage(answerEntry(), RunMessage::box(QStringLiteral("The correct solution is: ") +
                                                          drill_.solution(),
                                                      MessageStyle::Exclamation));
}

Outcome ConjugationRun::answerEntry() const { return focusOnly<Outcome>(Outcome::Focus::Answer); }

Outcome ConjugationRun::help() const { return withMessage(answerEntry(), helpMessage(1)); }

void ConjugationRun::kovetkezo(int lowest, int highest, Outcome& outcome)
{
    // The drill draws the item and runs code2, tovek, ragok and alap2 on it.
    if (!drill_.kovetkezo(lowest, highest, mixedMode())) {
        endOfRun(outcome);
        return;
    }
    const QString verb = drill_.verb();
    outcome.answer = QStringLiteral(" ") + verb;
    outcome.verb = QStringLiteral("  ") + verb;
    // alap2 shows the picture of the item's person in the white frame.
    outcome.person = drill_.person;
    outcome.focus = Outcome::Focus::AnswerAfresh;
}

void ConjugationRun::Randi(Outcome& outcome) { kovetkezo(0, drill_.highestPosition(), outcome); }

void ConjugationRun::endOfRun(Outcome& outcome)
{
    outcome.message = RunMessage::box(
        QStringLiteral("The exercise has been accomplished. If you want to restart it, click "
                       "the \"Restart\" button."),
        MessageStyle::Critical);
    asking_ = false;
    outcome.nextEnabled = false;
    drill_.endRun();
    outcome.person = 0;
    outcome.startEnabled = true;
    outcome.startCaption = QStringLiteral("&Restart");
    outcome.focus = Outcome::Focus::Start;
}

Outcome ConjugationRun::next(const QString& answer)
{
    Outcome outcome;
    if (drill_.contr(answer))
        tovabb(outcome);
    else
        rossz(outcome);
    return outcome;
}

void ConjugationRun::rossz(Outcome& outcome)
{
    drill_.rossz();
    outcome.message = RunMessage::wrongAnswer();
}

void ConjugationRun::tovabb(Outcome& outcome)
{
    const bool firstAttempt = drill_.errorFlag == 0;
    outcome.logEntry = drill_.tovabb();
    if (firstAttempt)
        outcome.rightCount = QString::number(drill_.correctCount);
    else
        outcome.wrongCount = QString::number(drill_.errorCount);
    outcome.answer = QString();
    outcome.verb = QString();
    outcome.focusBeforeMessage = Outcome::Focus::Answer;
    Randi(outcome);
}

} // namespace zelmo::conjugation
