// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gap_material.h"
#include "shell/exercise_frame.h"

#include <QStringList>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

// A window that runs a gap text: the learner chooses a subject, presses Start and rewrites the
// verbs of the gaps, in any order, into the forms for that subject. A gap is tested on Enter
// (the Next button) and when the learner leaves it after typing; a right form locks it and the
// focus moves on to the next open gap unless the learner has just put it elsewhere. Exercises 2
// and 3 are this window on their own material.
namespace zelmo {

class TextBox;

// Four lines around the text block: left, top, right and bottom edge in twips.
struct FrameLines {
    int left;
    int top;
    int right;
    int bottom;
};

// What the two gap windows lay out and do differently besides their material.
struct GapWindowLook {
    QString task;         // Label2, set at load
    QRect comboPlace;     // Combo1, in pixels
    QRect nextPlace;      // Command2, in pixels
    FrameLines frame;     // Line1..Line4
    quint32 gapBackColor; // the gaps' stored background, &H00BBGGRR
    bool piecesLocked;    // the pieces are read-only, or plain boxes nothing reads
    // Whether the last right answer disables Next before the completion message or after it.
    bool nextOffBeforeCompletion;
    // In the tab order the gaps come first, then the buttons, then the pieces; this many of
    // the pieces come before Combo1, the rest after it.
    int piecesBeforeList;
};

class GapTextWindow : public ExerciseWindow {
    Q_OBJECT

public:
    GapTextWindow(const ExerciseLayout& layout, const GapWindowLook& look,
                  const GapMaterial& material);
    void load() override;

    const GapMaterial& material() const { return material_; }
    TextBox* gap(int index) const { return gaps_.at(std::size_t(index)); }
    TextBox* piece(int index) const { return pieces_.at(std::size_t(index)); }

    // The window's state.
    int gapIndex() const { return gapIndex_; }
    int solvedCount() const { return solvedCount_; }
    int subjectIndex() const { return subjectIndex_; }
    int keyTyped() const { return keyTyped_; }
    int gapClicked() const { return gapClicked_; }
    int lastGap() const { return lastGap_; }
    const QStringList& expectedForm() const { return expectedForm_; }

    // Back to not started for the current subject: every gap locked, showing its verb.
    void Change();
    // Every occurrence of `find` in the current gap becomes one space, until none is left.
    void sp(const QString& find);
    // The current gap is right: lock it, count it, complete the exercise or move on.
    void Oke();
    // On to the next open gap after the current one, wrapping to gap 0, unless the learner has
    // just put the focus on a gap (`gapClicked`).
    void dodo();
    // The current gap is wrong: the wrong-answer message, and the gap gets the focus again.
    void hiba();

protected:
    void focusAnswerEntry() override;

private:
    void chooseSubject(); // Combo1
    void start();         // Command1, Start and Restart
    void testGap();       // Command2 (Enter), and a gap left after typing
    void solution();      // Command4
    void help();          // Command9
    void gapGotFocus(int index);
    void clickInGap();
    void keyDownInGap();

    void writePieces(const std::vector<PieceText>& texts);
    void nameGaps(); // each gap by its number and the text around it
    bool currentGapOpen() const;
    void focusCurrentGap();
    void complete();

    const GapMaterial& material_;
    const GapWindowLook look_;
    std::vector<TextBox*> pieces_;
    std::vector<TextBox*> gaps_;
    QPushButton* start_;
    QPushButton* next_;
    QComboBox* subjects_;
    QLabel* task_;

    int gapIndex_ = 0;
    int solvedCount_ = 0;
    int subjectIndex_ = 0;
    int keyTyped_ = 0;
    int gapClicked_ = 0;
    int lastGap_ = 0;
    QStringList expectedForm_;
};

} // namespace zelmo
