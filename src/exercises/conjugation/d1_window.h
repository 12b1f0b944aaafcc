// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise_frame.h"
#include "run.h"
#include "textbox.h"

#include <array>

class QLabel;
class QPushButton;

namespace zelmo {
class PictureBox;
class TextBox;
} // namespace zelmo

namespace zelmo::conjugation {

// d1: exercise 1, the definite conjugation. The window hands every event to its run and shows
// what the run returns; "&1a-f" is disabled exactly while the run is in mixed mode.
class D1Window : public ExerciseWindow {
    Q_OBJECT

public:
    explicit D1Window(const Exercise& exercise);
    void load() override;
    void openedFromMenu() override;

    static ExerciseLayout layout();

    const conjugation::ConjugationRun& run() const { return run_; }

protected:
    void focusEntry(int entry, bool afresh) override;
    bool runGoesOn() const override { return run_.asking(); }

private:
    // A sub-exercise button and its person (0 for 1a-f).
    struct Choice {
        QPushButton* button;
        int person;
    };

    void buildControls();
    void buildChoices(QWidget* area);  // 1a ... 1f and 1a-f
    void buildCounters(QWidget* area); // Helyes and Hiba with their counts
    void orderTabs();

    // The screen after a step of the run: its core through the frame, with what is d1's own
    // under the box, coming on and going off.
    void presentStep(const conjugation::Outcome& outcome);
    void showUnderMessage(const conjugation::Outcome& outcome, TextBox::Heard heard);
    void showComingOn(const conjugation::Outcome& outcome);
    void showGoingOff(const conjugation::Outcome& outcome, TextBox::Heard heard);
    // What a screen reader is told of the step where the focus does not say it.
    void announceStep(const conjugation::Outcome& outcome, bool answerKeepsFocus);
    void setHeading(const QString& text);
    void speakAnswerBox(TextBox::Heard heard);
    // The extended verb list is in force, as the run says; the choice in force on its button.
    bool extendedList() const;
    void showMode();

    conjugation::ConjugationRun run_;
    std::vector<Choice> choices_;
    int chosen_ = 0; // the person of the choice in force (0: all persons mixed)

    // The controls, by role, besides the frame's (Start Command1, Solution Command4, Help
    // Command12); each keeps its stored name as its objectName.
    QPushButton* nextButton_ = nullptr;          // Command2: Next, the default button
    QPushButton* plusButton_ = nullptr;          // Command9: the extended verb list
    QLabel* heading_ = nullptr;                  // Label2
    QLabel* plusInvitation_ = nullptr;           // Label5
    QLabel* verbLabel_ = nullptr;                // Label8: the verb of the item
    QLabel* rightCaption_ = nullptr;             // Label10: "Helyes:"
    QLabel* rightCount_ = nullptr;               // Label1: right at the first attempt
    QLabel* errorCaption_ = nullptr;             // Label11: "Hiba:"
    QLabel* errorCount_ = nullptr;               // Label9: right after a wrong try
    TextBox* answerBox_ = nullptr;               // Text1
    TextBox* logBox_ = nullptr;                  // Text3: the run's right answers
    PictureBox* pictureFrame_ = nullptr;         // Picture1: the white frame of the person picture
    PictureBox* personPicture_ = nullptr;        // Image7: the current person's picture
    std::array<PictureBox*, 6> pictureStores_{}; // Image1 ... Image6: the six persons' pictures
};

} // namespace zelmo::conjugation
