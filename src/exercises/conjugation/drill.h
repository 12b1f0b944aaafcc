// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "conjugation.h"
#include "verb_bank.h"

#include <QString>

// The state of a run of exercise 1 and the steps that work on it without any window: loading
// and pruning the bank, drawing an item, checking an answer and scoring it. The run of d1 calls
// these from its routines; the state changes only through them.
namespace zelmo::conjugation {

// A right answer as the log keeps it: the answer, and whether it came after a wrong try.
struct RightAnswer {
    QString answer;
    bool afterWrongTry = false;
    friend bool operator==(const RightAnswer&, const RightAnswer&) = default;
};

class ConjugationDrill {
public:
    // The window opens: the count of first-attempt successes and the item start again.
    void open();
    // The person of the items while one is fixed: 1 én ... 6 ők; in mixed mode the draw sets it.
    void setPerson(int person);
    // Plus: the extended bank from the next Start on.
    void usePlusMode();

    // Start (and Restart): the bank in use, its pruning and the run's target; a new run never
    // inherits a pending error. `mixed` while the persons are drawn with every item.
    void start(bool mixed);

    // The highest bank position of the bank in use (the lowest is 0).
    int highestPosition() const;

    // kovetkezo (next item): the draw from lowest .. highest; in mixed mode a (person, position)
    // pair, otherwise a position for the fixed person, uniformly among those that are drawable
    // and allowed together. Forms the solution of the item drawn. False when the run's target
    // has been reached or nothing is left to draw: the run ends.
    bool kovetkezo(int lowest, int highest, bool mixed);

    // The item on screen: its verb and the answer the engine formed for it.
    QString verb() const { return bank_.verb(itemIndex_); }
    const QString& solution() const { return engine_.solution(); }

    // contr (check): the box's text without leading and trailing spaces against the solution,
    // exactly (case and accents count). True when right.
    bool contr(const QString& boxText);
    // rossz (wrong): a wrong answer leaves the item pending as an error.
    void rossz() { errorFlag_ = true; }
    // tovabb (go on): scores the right answer that contr has checked. A first-attempt success is
    // used up; one after a wrong try is counted as an error and stays in the bank.
    RightAnswer tovabb();
    // The end of a run: the counts start again.
    void endRun();
    // Change: a new choice discards the run and goes back to the standard bank.
    void change();

    // The state, read-only.
    int person() const { return person_; }
    bool plusMode() const { return plusMode_; }
    int targetCount() const { return targetCount_; }
    int correctCount() const { return correctCount_; }
    int errorCount() const { return errorCount_; }
    bool errorFlag() const { return errorFlag_; }
    int itemIndex() const { return itemIndex_; }
    const QString& answer() const { return answer_; }
    const VerbBank& bank() const { return bank_; }

private:
    // iglista (verb list): the standard bank, or the extended one in plus mode.
    void iglista();
    // igelista (extended verb list): the extended bank.
    void igelista();
    // torles (deletion): for a standard run with one person, takes out the positions that
    // person may not be drawn with.
    void torles();
    // The target of a run, from the bank in use as Start leaves it: every position in mixed
    // mode, otherwise every position the person may be drawn with.
    int runTarget(bool mixed) const;
    // Number of positions from lowest .. highest that may be drawn with the person.
    int drawableCount(int lowest, int highest, int forPerson) const;

    int person_ = 0;        // 1 én ... 6 ők: the fixed person, or the one drawn last
    bool plusMode_ = false; // the extended bank
    int targetCount_ = 0;
    int correctCount_ = 0;   // right at the first attempt (used up)
    int errorCount_ = 0;     // right after a wrong try
    bool errorFlag_ = false; // the item on screen has had a wrong answer
    int itemIndex_ = 0;      // the bank position of the item on screen
    QString answer_;         // the last answer checked, without its outer spaces
    VerbBank bank_;
    Conjugation engine_;
};

} // namespace zelmo::conjugation
