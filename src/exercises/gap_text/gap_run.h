// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gap_material.h"
#include "shell/run_message.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A run of a gap text, without widgets: the learner chooses a subject, presses Start and rewrites
// the verbs of the gaps, in any order, into the forms for that subject. A gap is tested on Enter
// (Next) and when the learner leaves it after typing; a right form locks it and the focus moves on
// to the next open gap unless the learner has just put it elsewhere. Each routine takes what
// happened and returns what the window is to show; the state stays here.
namespace zelmo {

// What one step of a gap run changes on the screen, in the order the window applies it: the
// pieces, the gaps, Next before the box, the box, the buttons, then the focus.
struct GapOutcome {
    enum class Look {
        Open,    // open for typing, in the open colours
        Solved,  // locked after a right answer, in the locked colours
        Waiting, // locked until Start, in the open colours, showing its verb
    };
    struct GapChange {
        int gap;
        std::optional<Look> look;
        std::optional<QString> text; // written into the gap
        bool caretToEnd = false;
        friend bool operator==(const GapChange&, const GapChange&) = default;
    };
    enum class Focus { Stay, Gap, Start };

    std::vector<PieceText> pieces; // pieces rewritten
    std::vector<GapChange> gaps;
    bool nextOffBeforeMessage = false;
    RunMessage message;
    std::optional<bool> startEnabled;
    std::optional<QString> startCaption;
    std::optional<bool> nextEnabled;
    Focus focus = Focus::Stay;
    int focusGap = -1; // with Focus::Gap

    bool focusesGap(int gap) const { return focus == Focus::Gap && focusGap == gap; }
};

class GapRun {
public:
    // `nextOffBeforeCompletion`: whether the last right answer disables Next before the
    // completion message or only after it.
    GapRun(const GapMaterial& material, bool nextOffBeforeCompletion);

    const GapMaterial& material() const { return material_; }

    // The window has loaded: the first subject, every gap locked, the focus in gap 0.
    GapOutcome load();
    // Combo1: the subject of this list item (an item not in the material keeps the subject).
    GapOutcome chooseSubject(const QString& item);
    // Command1, Start and Restart: every gap opens with its verb.
    GapOutcome start();
    // Command2 (Enter): tests the current gap, whose text the box holds as `gapText`.
    GapOutcome next(const QString& gapText);
    // The gap `index` got the focus from another control; `leftText` is the text of the current
    // gap, the one being left, tested if the learner typed in it.
    GapOutcome gapEntered(int index, const QString& leftText);
    // A click in a gap; a key going down in a gap.
    void gapClickedAt();
    void keyDownInGap();
    // Command4 and Command9.
    GapOutcome solution();
    GapOutcome help();
    // Where the keyboard goes back to after "&Char": the current gap, if it is open.
    GapOutcome answerEntry() const;

    // The run's state.
    int gapIndex() const { return gapIndex_; }
    int solvedCount() const { return solvedCount_; }
    int subjectIndex() const { return subjectIndex_; }
    int keyTyped() const { return keyTyped_; }
    int gapClicked() const { return gapClicked_; }
    int lastGap() const { return lastGap_; }
    bool running() const { return running_; }
    bool gapOpen(int index) const;
    const QStringList& expectedForm() const { return expectedForm_; }

private:
    // Back to not started for the current subject: every gap locked, showing its verb.
    void Change(GapOutcome& outcome);
    // Every gap with its verb, open or waiting for Start.
    void showEveryGap(GapOutcome::Look look, GapOutcome& outcome);
    // Every occurrence of `find` in the current gap becomes one space, until none is left.
    QString sp(const QString& gapText, const QString& find, GapOutcome& outcome) const;
    // Tests the current gap: Oke when right, hiba when wrong.
    void testGap(const QString& gapText, GapOutcome& outcome);
    // The current gap is right: lock it, count it, complete the exercise or move on.
    void Oke(GapOutcome& outcome);
    // On to the next open gap after the current one, wrapping to gap 0, unless the learner has
    // just put the focus on a gap (`gapClicked`).
    void dodo(GapOutcome& outcome);
    // The current gap is wrong: the wrong-answer message, and the gap gets the focus again.
    void hiba(GapOutcome& outcome) const;
    void complete(GapOutcome& outcome);
    void focusCurrentGap(GapOutcome& outcome) const;
    void focusGap(int index, GapOutcome& outcome) const;
    bool currentGapOpen() const { return gapOpen(gapIndex_); }

    const GapMaterial& material_;
    const bool nextOffBeforeCompletion_;
    std::vector<bool> open_;
    bool running_ = false; // Next is enabled
    int gapIndex_ = 0;
    int solvedCount_ = 0;
    int subjectIndex_ = 0;
    int keyTyped_ = 0;
    int gapClicked_ = 0;
    int lastGap_ = 0;
    QStringList expectedForm_;
};

} // namespace zelmo
