// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill.h"
#include "shell/exercise_frame.h"

#include <array>

class QLabel;
class QPushButton;

namespace zelmo {

class PictureBox;
class TextBox;

// d1: exercise 1, the definite conjugation. The learner chooses a person (1a-1f) or all persons
// mixed (1a-f), may switch to the extended verb list with Plus, presses Start and types the
// ending after each verb shown. Mixed mode is in force exactly while "&1a-f" is disabled.
class D1Window : public ExerciseWindow {
    Q_OBJECT

public:
    D1Window();
    void load() override;

    static ExerciseLayout layout();

    const conjugation::ConjugationDrill& drill() const { return drill_; }

protected:
    void focusAnswerEntry() override;

private:
    // A sub-exercise button: its person, and the two variable parts of the heading.
    struct Choice {
        QPushButton* button;
        int person;
        QString subLabel;
        QString pronoun;
    };

    void buildControls();
    void setTabOrder();

    // The window's routines.
    void choose(const Choice& choice);
    void Change();
    void fals();
    void plus();
    void start();
    void solution();
    void help();
    void kovetkezo(int lowest, int highest);
    void Randi();
    void contr();
    void rossz();
    void tovabb();
    void alap2();
    void endOfRun();

    bool mixedMode() const;
    void setHeading(const QString& text);
    void speakAnswerBox();
    void appendToLog(const QString& entry);

    conjugation::ConjugationDrill drill_;
    int chosenPerson_ = 0; // the sub-exercise chosen: 1 (1a) ... 6 (1f), 0 for 1a-f
    QString subLabel_;
    QString pronoun_;
    std::vector<Choice> choices_;

    QPushButton* Command1 = nullptr;     // Start, later Restart
    QPushButton* Command2 = nullptr;     // Next, the default button
    QPushButton* Command4 = nullptr;     // Solution
    QPushButton* Command5 = nullptr;     // 1a-f
    QPushButton* Command9 = nullptr;     // Plus
    QPushButton* Command12 = nullptr;    // Help
    QLabel* Label1 = nullptr;            // right at the first attempt
    QLabel* Label2 = nullptr;            // heading
    QLabel* Label5 = nullptr;            // invitation to Plus
    QLabel* Label8 = nullptr;            // the verb of the item
    QLabel* Label9 = nullptr;            // right after a wrong try
    QLabel* Label10 = nullptr;           // "Helyes:"
    QLabel* Label11 = nullptr;           // "Hiba:"
    TextBox* Text1 = nullptr;            // the answer box
    TextBox* Text3 = nullptr;            // the log of the run's right answers
    PictureBox* Picture1 = nullptr;      // white frame of the person picture
    PictureBox* Image7 = nullptr;        // the current person's picture
    std::array<PictureBox*, 6> images{}; // Image1 ... Image6, the pictures of the six persons
};

} // namespace zelmo
