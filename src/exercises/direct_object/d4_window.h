// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "direct_object_drill.h"
#include "exercise_frame.h"

class QLabel;
class QPushButton;

namespace zelmo {
class PictureBox;
class TextBox;
} // namespace zelmo

// d4: exercise 4, the direct object in the accusative. One sentence at a time: the beginning, the
// answer box under the cue, the ending; a right answer goes whole into the transcript. The window
// hands every event to its drill and shows what the drill returns.
namespace zelmo::direct_object {

class D4Window : public ExerciseWindow {
    Q_OBJECT

public:
    explicit D4Window(const Exercise& exercise);
    void load() override;

    static ExerciseLayout layout();

    const direct_object::DirectObjectRun& run() const { return run_; }

protected:
    void focusEntry(int entry, bool afresh) override;
    QWidget* entryControl(int) const override;
    bool runGoesOn() const override { return run_.asking(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void orderTabs();

    // The screen after a step of the run: the frame shows its core, around what is d4's own.
    void presentStep(const direct_object::Outcome& outcome);
    // The step after the warning about capitals, if it has one.
    void presentSentence(const direct_object::Outcome& outcome);
    // The answer as the run put it right, and "right" said where a box follows.
    void showAnswer(const direct_object::Outcome& outcome);
    // What stands under the step's box besides the answer: the sets, the transcript, the
    // sentence.
    void showSentence(const direct_object::Outcome& outcome);
    // What a screen reader hears of the sentence asked now, unless the right answer was heard
    // before a box.
    void sayItem(const direct_object::Outcome& outcome, const direct_object::Item& item,
                 bool rightWentBeforeBox);

    direct_object::DirectObjectRun run_;

    // Besides the frame's controls (Start Command1, Solution Command8, Help Command4):
    PictureBox* background_;
    QPushButton* nextButton_; // Command2: the default button while a question is open
    QPushButton* plusButton_; // Plus: switches between the base and the extended set
    QLabel* plusHint_;        // Label1
    QLabel* taskLabel_;       // Label2
    QLabel* cueLabel_;        // Label3: the demonstrative and the noun, above the gap
    TextBox* answerBox_;      // Text1
    TextBox* beginningBox_;   // Text2: the sentence before the gap
    TextBox* endingBox_;      // Text3: the sentence after the gap
    TextBox* transcriptBox_;  // Text4: the sentences answered so far
};

} // namespace zelmo::direct_object
