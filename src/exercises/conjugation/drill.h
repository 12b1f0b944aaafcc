// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "conjugation.h"
#include "verb_bank.h"

#include <QString>

// The state of a run of exercise 1 and the steps that work on it without any window: loading
// and pruning the bank, drawing an item, checking an answer and scoring it. The window d1 calls
// these from its routines and shows the outcome.
namespace zelmo::conjugation {

class ConjugationDrill {
public:
    // iglista: the standard bank, or the extended one while plusMode is 1.
    void iglista();
    // igelista: the extended bank.
    void igelista();
    // torles: for a standard run with one person, takes out the positions that person may not
    // be drawn with.
    void torles();

    // Start (and Restart): the bank in use, its pruning and the run's target; a new run never
    // inherits a pending error. `mixed` while the persons are drawn with every item.
    void start(bool mixed);

    // The target of a run, from the bank in use as Start leaves it: every position in mixed
    // mode, otherwise every position the person may be drawn with.
    int runTarget(bool mixed) const;

    // The highest bank position of the bank in use (the lowest is 0).
    int highestPosition() const;

    // The draw of the next item from lowest .. highest: in mixed mode a (person, position) pair,
    // otherwise a position for the fixed person, uniformly among those that are drawable and
    // allowed together. Forms the solution of the item drawn. False when the run's target has
    // been reached or nothing is left to draw: the run ends.
    bool kovetkezo(int lowest, int highest, bool mixed);

    // The item on screen: its verb and the answer the engine formed for it.
    QString verb() const { return bank.verb(itemIndex); }
    const QString& solution() const { return engine.solution; }

    // contr: the box's text without leading and trailing spaces against the solution, exactly
    // (case and accents count). True when right.
    bool contr(const QString& boxText);
    // rossz: a wrong answer leaves the item pending as an error.
    void rossz() { errorFlag = 1; }
    // tovabb: scores the right answer in `answer`; returns its entry for the log ("tanulom; ",
    // or "olvasod*; " after a wrong try). A first-attempt success is used up.
    QString tovabb();
    // The end of a run: the counts start again.
    void endRun();
    // Change: a new choice discards the run.
    void change();

    // Number of positions from lowest .. highest that may be drawn with the person.
    int drawableCount(int lowest, int highest, int forPerson) const;

    // Window-level values of d1.
    int person = 0;   // 1 én ... 6 ők; 0 for all persons mixed
    int plusMode = 0; // 0 standard bank, 1 extended bank
    int targetCount = 0;
    int correctCount = 0; // right at the first attempt (used up)
    int errorCount = 0;   // right after a wrong try
    int errorFlag = 0;    // 1 while the item on screen has had a wrong answer
    int itemIndex = 0;
    QString answer;
    VerbBank bank;
    Conjugation engine;
};

} // namespace zelmo::conjugation
