// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill.h"
#include "shell/run_message.h"

#include <QString>
#include <optional>

// A run of exercise 1 without widgets: the learner chooses a person (1a-1f) or all persons mixed
// (1a-f), may switch to the extended verb list with Plus, presses Start and types the ending
// after each verb shown. Each routine takes what happened and returns what the window d1 is to
// show; the state of the run, its drill and its scores stay here.
namespace zelmo::conjugation {

// What one step changes on the screen, in the order the window applies it: the texts of the
// answer line, the log and the counters; the box; headings, pictures and what comes on; the
// focus; then what goes off.
struct Outcome {
    enum class Focus {
        Stay,
        Start,        // Command1
        Answer,       // Text1
        AnswerAfresh, // Text1 entered from Help, so that its caret goes after the verb
    };

    Focus focusBeforeMessage = Focus::Stay;
    bool logCleared = false;           // Text3
    QString logEntry;                  // appended to the log when not empty
    std::optional<QString> rightCount; // Label1
    std::optional<QString> wrongCount; // Label9
    std::optional<QString> answer;     // Text1
    std::optional<QString> verb;       // Label8
    RunMessage message;
    std::optional<QString> heading;    // Label2
    std::optional<int> person;         // Image7 shows this person's picture; 0 none
    std::optional<bool> framed;        // Picture1, the white frame of the picture
    std::optional<bool> countersShown; // Label10, Label1, Label11, Label9
    std::optional<bool> plusOffered;   // Label5 and Command9
    std::optional<bool> startEnabled;  // Command1
    std::optional<QString> startCaption;
    std::optional<bool> nextEnabled; // Command2
    std::optional<int> chosen;       // every choice button on but this person's (0: 1a-f)
    Focus focus = Focus::Stay;
};

class ConjugationRun {
public:
    // The window has loaded: all persons mixed, the focus on Start.
    Outcome load();
    // A choice button: person 1 (1a) ... 6 (1f), 0 for all persons mixed (1a-f).
    Outcome choose(int person);
    // The menu opens the exercise with all persons mixed.
    Outcome allPersons();
    // Command9, Plus: the extended verb list for the choice made before, with the counters.
    Outcome plus();
    // Command1, Start and Restart.
    Outcome start();
    // Command2 (Enter): contr on the answer box's text, then tovabb or rossz.
    Outcome next(const QString& answer);
    // Command4 and Command12.
    Outcome solution() const;
    Outcome help() const;
    // Where the keyboard goes back to after "&Char".
    Outcome answerEntry() const;

    // Mixed mode: the persons are drawn with every item, exactly while 1a-f is the choice.
    bool mixedMode() const { return chosenPerson_ == 0; }
    bool asking() const { return asking_; } // Next is on
    const ConjugationDrill& drill() const { return drill_; }

private:
    // A new choice: the run is discarded and the window is ready for Start in the standard mode.
    void Change(Outcome& outcome);
    // The next item from lowest .. highest, or the end of the run once its target is reached.
    void kovetkezo(int lowest, int highest, Outcome& outcome);
    void Randi(Outcome& outcome);
    void tovabb(Outcome& outcome);
    void rossz(Outcome& outcome);
    void endOfRun(Outcome& outcome);

    ConjugationDrill drill_;
    int chosenPerson_ = 0; // the sub-exercise chosen: 1 (1a) ... 6 (1f), 0 for 1a-f
    bool asking_ = false;
};

} // namespace zelmo::conjugation
