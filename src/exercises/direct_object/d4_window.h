// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "direct_object_drill.h"
#include "shell/exercise_frame.h"

class QLabel;
class QPushButton;

// d4: exercise 4, the direct object in the accusative. One sentence at a time: the beginning, the
// answer box under the cue, the ending; a right answer goes whole into the transcript.
namespace zelmo {

class PictureBox;
class TextBox;

class D4Window : public ExerciseWindow {
    Q_OBJECT

public:
    D4Window();
    void load() override;

    static ExerciseLayout layout();

    const direct_object::Drill& drill() const { return drill_; }

    // The public routines of the window. randa draws the next item of an extended run; sp
    // shrinks every run of spaces in the answer box to one space, visibly; Upper puts the first
    // letter of the answer in upper case and warns when it had to.
    void randa(int low, int high) { drill_.randa(low, high); }
    void sp();
    void Upper();

protected:
    void focusAnswerEntry() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void setTabOrder();

    // The handlers of Start, Next, Solution, Help and Plus.
    void start();
    void next();
    void solution();
    void help();
    void switchSet();

    // rossz ("wrong"): the wrong-answer message; tovabb ("on"): a right answer accepted.
    void rossz();
    void tovabb();

    // The item on screen into the beginning box, the ending box and the cue; the first item of a
    // run shows its ending one space further right.
    void showItem(bool firstOfRun);
    void appendToTranscript(const QString& line);
    void setAnswerText(const QString& text);

    direct_object::Drill drill_;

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
