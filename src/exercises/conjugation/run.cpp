// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run.h"

namespace zelmo::conjugation {

Outcome ConjugationRun::load()
{
    drill_.open();
    Outcome outcome;
    outcome.heading = Heading{.opening = true};
    outcome.chosen = chosenPerson_;
    // Enter on the opened window starts the run.
    outcome.focus = Focus::Start;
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
    drill_.setPerson(person);
    chosenPerson_ = person;
    Change(outcome);
    outcome.chosen = person;
    asking_ = false;
    outcome.nextEnabled = false;
    return outcome;
}

void ConjugationRun::Change(Outcome& outcome)
{
    outcome.phase = Phase::Ready;
    outcome.focus = Focus::Start;
    outcome.plusOffered = true;
    outcome.verb = QString();
    outcome.countersShown = false;
    outcome.scoresCleared = true;
    outcome.person = 0;
    drill_.change();
    // The heading names the sub-exercise chosen; in mixed mode the drill's person is only the
    // person drawn last.
    outcome.heading = Heading{.person = chosenPerson_};
}

Outcome ConjugationRun::plus()
{
    Outcome outcome;
    Change(outcome);
    drill_.usePlusMode();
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
    outcome.scoresCleared = true;
    drill_.start(mixedMode());
    kovetkezo(0, drill_.highestPosition(), outcome);
    outcome.frameShown = true;
    if (outcome.focus != Focus::EntryAfresh)
        outcome.focus = Focus::Entry;
    outcome.phase = Phase::Running;
    return outcome;
}

Outcome ConjugationRun::solution() const
{
    if (!asking_)
        return {};
    return withMessage(answerEntry(), Message::solution(drill_.solution()));
}

Outcome ConjugationRun::answerEntry() const { return focusOnly<Outcome>(Focus::Entry); }

Outcome ConjugationRun::help() const { return withMessage(answerEntry(), Message::help()); }

void ConjugationRun::kovetkezo(int lowest, int highest, Outcome& outcome)
{
    // The drill draws the item and runs code2, tovek, ragok and alap2 on it.
    if (!drill_.kovetkezo(lowest, highest, mixedMode())) {
        endOfRun(outcome);
        return;
    }
    outcome.verb = drill_.verb();
    // alap2 shows the picture of the item's person in the white frame.
    outcome.person = drill_.person();
    outcome.focus = Focus::EntryAfresh;
}

void ConjugationRun::Randi(Outcome& outcome) { kovetkezo(0, drill_.highestPosition(), outcome); }

void ConjugationRun::endOfRun(Outcome& outcome)
{
    outcome.message = Message::complete();
    asking_ = false;
    outcome.nextEnabled = false;
    drill_.endRun();
    outcome.person = 0;
    outcome.phase = Phase::Complete;
    outcome.focus = Focus::Start;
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
    outcome.message = Message::wrong();
}

void ConjugationRun::tovabb(Outcome& outcome)
{
    const RightAnswer scored = drill_.tovabb();
    outcome.logged = scored;
    if (scored.afterWrongTry)
        outcome.errorCount = drill_.errorCount();
    else
        outcome.correctCount = drill_.correctCount();
    outcome.verb = QString();
    outcome.entryFirst = true;
    Randi(outcome);
}

} // namespace zelmo::conjugation
