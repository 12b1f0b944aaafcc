// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "run.h"
#include "shell/exercise_frame.h"

#include <array>

class QLabel;
class QPushButton;

namespace zelmo {

class PictureBox;
class TextBox;

// d1: exercise 1, the definite conjugation. The window hands every event to its run and shows
// what the run returns; "&1a-f" is disabled exactly while the run is in mixed mode.
class D1Window : public ExerciseWindow {
    Q_OBJECT

public:
    D1Window();
    void load() override;
    void openedFromMenu() override;

    static ExerciseLayout layout();

    const conjugation::ConjugationRun& run() const { return run_; }

protected:
    void focusAnswerEntry() override;

private:
    // A sub-exercise button and its person (0 for 1a-f).
    struct Choice {
        QPushButton* button;
        int person;
    };

    void buildControls();
    void setTabOrder();

    // The screen after a step of the run.
    void show(const conjugation::Outcome& outcome);
    void focus(conjugation::Outcome::Focus where);
    void setHeading(const QString& text);
    void speakAnswerBox();

    conjugation::ConjugationRun run_;
    std::vector<Choice> choices_;

    QPushButton* command1_ = nullptr;     // Start, later Restart
    QPushButton* command2_ = nullptr;     // Next, the default button
    QPushButton* command4_ = nullptr;     // Solution
    QPushButton* command9_ = nullptr;     // Plus
    QPushButton* command12_ = nullptr;    // Help
    QLabel* label1_ = nullptr;            // right at the first attempt
    QLabel* label2_ = nullptr;            // heading
    QLabel* label5_ = nullptr;            // invitation to Plus
    QLabel* label8_ = nullptr;            // the verb of the item
    QLabel* label9_ = nullptr;            // right after a wrong try
    QLabel* label10_ = nullptr;           // "Helyes:"
    QLabel* label11_ = nullptr;           // "Hiba:"
    TextBox* text1_ = nullptr;            // the answer box
    TextBox* text3_ = nullptr;            // the log of the run's right answers
    PictureBox* picture1_ = nullptr;      // white frame of the person picture
    PictureBox* image7_ = nullptr;        // the current person's picture
    std::array<PictureBox*, 6> images_{}; // Image1 ... Image6, the pictures of the six persons
};

} // namespace zelmo
