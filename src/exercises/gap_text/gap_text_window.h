// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise_frame.h"
#include "gap_material.h"
#include "gap_run.h"

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace zelmo {
class TextBox;
} // namespace zelmo

// The window of a gap text: the pieces and gaps of the text, the subject list and Next, beside the
// frame's Start, Solution and Help. It hands every event to its GapTextRun and shows what the run
// returns. Exercises 2 and 3 are this window, each with its own data.
namespace zelmo::gap_text {

// Four lines around the text block: left, top, right and bottom edge in twips.
struct FrameLines {
    int left;
    int top;
    int right;
    int bottom;
};

// Where the frame of one gap window differs from the other's.
struct GapWindowFrame {
    Form::Frame frame; // the stored size, border and colour
    Qt::Alignment goToLabelAlignment;
    int firstGoToLeft; // the left edge of "&1", in twips
    QFont legendFont;
    // Next goes off before the completion box, or only after the focus has moved to Start.
    bool nextBeforeMessage;
};

// The frame of a gap window. Both place Exit, "Go to exercise:", "&Char" and the legend alike;
// the legend is light yellow on dark grey.
ExerciseLayout gapWindowLayout(const GapWindowFrame& own);

// What the two gap windows lay out and do differently besides their material.
struct GapWindowLook {
    QRect comboPlace;     // Combo1, in pixels
    QRect nextPlace;      // Command2, in pixels
    FrameLines frame;     // Line1..Line4
    quint32 gapBackColor; // the gaps' stored background, &H00BBGGRR
    // In the tab order the gaps come first, then the buttons, then the pieces; this many of
    // the pieces come before Combo1, the rest after it.
    int piecesBeforeList;
};

// What makes the gap window one exercise's: its frame, its look and its text.
struct GapWindowData {
    ExerciseLayout layout;
    GapWindowLook look;
    const GapMaterial& material;
};

class GapTextWindow : public ExerciseWindow {
    Q_OBJECT

public:
    // The window of the table's row `exercise`, which gives it `data`.
    GapTextWindow(const Exercise& exercise, const GapWindowData& data);
    void load() override;

    const GapTextRun& run() const { return run_; }

protected:
    // The current gap while it is open, shown as the window's own steps are.
    OutcomeCore answerEntry() const override { return run_.answerEntry(); }
    void presentFocusMove(const OutcomeCore& step) override;
    AnswerPlace answerPlace() const override;
    void focusEntry(int entry, bool afresh) override;
    bool runGoesOn() const override { return run_.running(); }

private:
    void orderTabs();
    // How many times Shift+Tab is pressed from gap 1 to reach the subject list.
    int pressesToList() const;

    // The screen after a step of the run: the frame shows its core, with the pieces and the gaps
    // under its box. What the step says (a gap accepted; `words` where the window knows better)
    // is heard with the control the focus comes to, or announced where the focus stays.
    void presentStep(const GapTextOutcome& step, QString words = {});
    void showPiecesAndGaps(const GapTextOutcome& step);
    void showGap(const GapTextOutcome::GapChange& change);
    QString wordsOf(const GapTextOutcome& step) const;
    // The step accepts `gap`.
    bool acceptedIn(const GapTextOutcome& step, const TextBox* gap) const;
    QWidget* destinationOf(const GapTextOutcome& step) const;
    // Each gap says what stands now besides its name: a locked gap whether it waits for Start or
    // is right.
    void describeControls();
    QString descriptionOf(const QWidget* control) const;
    void announceOpenedGap(const GapTextOutcome& step);
    TextBox* gapAt(int index) const;
    QString currentGapText() const;
    void nameGaps(); // each gap by its number and the text around it

    GapTextRun run_;
    const GapWindowLook look_;
    std::vector<TextBox*> pieces_; // Text2(0), Text2(1), ...: the fixed words of the text
    std::vector<TextBox*> gaps_;   // Text1(0), Text1(1), ...; Start is the frame's Command1
    QPushButton* nextButton_;      // Command2, the default button: tests the current gap
    QComboBox* subjectList_;       // Combo1
    QLabel* taskLabel_;            // Label2, what the exercise asks
};

} // namespace zelmo::gap_text
