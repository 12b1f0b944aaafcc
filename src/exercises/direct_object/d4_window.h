// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "direct_object_drill.h"
#include "shell/exercise_frame.h"

class QLabel;
class QPushButton;

// d4: exercise 4, the direct object in the accusative. One sentence at a time: the beginning, the
// answer box under the cue, the ending; a right answer goes whole into the transcript. The window
// hands every event to its drill and shows what the drill returns.
namespace zelmo {

class PictureBox;
class TextBox;

class D4Window : public ExerciseWindow {
    Q_OBJECT

public:
    D4Window();
    void load() override;

    static ExerciseLayout layout();

    const direct_object::Drill& run() const { return run_; }

protected:
    void focusAnswerEntry() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void setTabOrder();

    // The screen after a step of the run.
    void show(const direct_object::Outcome& outcome);

    direct_object::Drill run_;

    PictureBox* background_;
    QPushButton* command1_; // "&Start", "&Restart" once a run has ended
    QPushButton* command8_; // "So&lution"
    QPushButton* command4_; // "&Help"
    QPushButton* command2_; // "&Next", the default button while a question is open
    QPushButton* plus_;     // "&Plus": switches between the base and the extended set
    QLabel* label1_;        // the hint about Plus
    QLabel* label2_;        // the task
    QLabel* label3_;        // the cue
    TextBox* text1_;        // the answer box
    TextBox* text2_;        // the beginning of the sentence
    TextBox* text3_;        // the ending of the sentence
    TextBox* text4_;        // the transcript
};

} // namespace zelmo
