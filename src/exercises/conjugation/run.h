// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill.h"
#include "outcome_core.h"

#include <optional>

// A run of exercise 1 without widgets: the learner chooses a person (1a-1f) or all persons mixed
// (1a-f), may switch to the extended verb list with Plus, presses Start and types the ending
// after each verb shown. Each routine takes what happened and returns what changed, in the run's
// own terms; the state of the run, its drill and its scores stay here.
namespace zelmo::conjugation {

// What the heading names: the exercise as it opens, or the sub-exercise chosen.
struct Heading {
    bool opening = false;
    int person = 0; // the sub-exercise: 1 (1a) ... 6 (1f), 0 for all persons mixed (1a-f)
    friend bool operator==(const Heading&, const Heading&) = default;
};

// What one step changes besides the core, in the three stages the window shows it in: under the
// step's box, after the box, and what goes off once the focus has moved.
struct Outcome : OutcomeCore {
    // Under the box.
    bool entryFirst = false;           // the answer box takes the focus before the box comes
    bool scoresCleared = false;        // the log and both counters show nothing
    std::optional<RightAnswer> logged; // appended to the log
    std::optional<int> correctCount;   // the right-answer counter shows this number
    std::optional<int> errorCount;     // the error counter shows this number
    std::optional<QString> verb;       // the item's verb, in the answer box and above it; "" none

    // After the box; what is off goes off after the focus has moved.
    std::optional<Heading> heading;
    std::optional<int> person;         // the picture of this person (1 én ... 6 ők); 0 none
    bool frameShown = false;           // the white frame of the picture appears
    std::optional<bool> countersShown; // the two counters and their captions
    std::optional<bool> plusOffered;   // Plus and its invitation
    std::optional<int> chosen;         // every choice button on but this one's (0: 1a-f)

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

class ConjugationRun {
public:
    // The window has loaded: all persons mixed, the focus on Start.
    Outcome load();
    // A choice button: person 1 (1a) ... 6 (1f), 0 for all persons mixed (1a-f).
    Outcome choose(int person);
    // The menu opens the exercise with all persons mixed.
    Outcome allPersons();
    // Plus: the extended verb list for the choice made before, with the counters.
    Outcome plus();
    // Start and Restart.
    Outcome start();
    // Next (Enter): contr on the answer box's text, then tovabb or rossz.
    Outcome next(const QString& answer);
    // Solution and Help.
    Outcome solution() const;
    Outcome help() const;
    // Where the keyboard goes back to after "&Char".
    Outcome answerEntry() const;

    // Mixed mode: the persons are drawn with every item, exactly while 1a-f is the choice.
    bool mixedMode() const { return chosenPerson_ == 0; }
    // A run goes on: an item waits for its answer, Next is on and Start off.
    bool asking() const { return asking_; }
    // The extended verb list is in force: from Plus to the next choice (Plus is hidden so long).
    bool extendedList() const { return drill_.plusMode(); }
    const ConjugationDrill& drill() const { return drill_; }

private:
    // Change: a new choice discards the run; the window is ready for Start in the standard mode.
    void Change(Outcome& outcome);
    // kovetkezo (next item): the next item from lowest .. highest, or the end of the run once
    // its target is reached.
    void kovetkezo(int lowest, int highest, Outcome& outcome);
    // Randi (random item): kovetkezo over the whole bank in use.
    void Randi(Outcome& outcome);
    // tovabb (go on): logs and counts a right answer, then draws the next item.
    void tovabb(Outcome& outcome);
    // rossz (wrong): the item stays, pending as an error, and the learner hears so.
    void rossz(Outcome& outcome);
    // The target reached: Restart is offered.
    void endOfRun(Outcome& outcome);

    ConjugationDrill drill_;
    int chosenPerson_ = 0; // the sub-exercise chosen: 1 (1a) ... 6 (1f), 0 for 1a-f
    bool asking_ = false;
};

} // namespace zelmo::conjugation
