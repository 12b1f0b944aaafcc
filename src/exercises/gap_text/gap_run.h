// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gap_material.h"
#include "outcome_core.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A run of a gap text, without widgets: the learner chooses a subject, presses Start and rewrites
// the verbs of the gaps, in any order, into the forms for that subject. A gap is tested on Enter
// (Next) and when the learner leaves it after typing; a right form locks it and the focus moves on
// to the next open gap unless the learner has just put it elsewhere. Each routine takes what
// happened and returns what it changed; the state stays here.
namespace zelmo::gap_text {

// What one step of a gap run changes: besides the core (the box, the phase, Next, the focus, with
// `entry` the gap the focus goes to), the pieces rewritten and the gaps that change.
struct GapTextOutcome : OutcomeCore {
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

    std::vector<PieceText> pieces;   // in the order they are written
    std::vector<GapChange> gaps;     // in the order they change
    std::optional<int> alreadyRight; // Enter on this gap, accepted before: nothing to test
};

class GapTextRun {
public:
    explicit GapTextRun(const GapMaterial& material);

    const GapMaterial& material() const { return material_; }

    // The window has loaded: the first subject, every gap locked, the focus in gap 0.
    GapTextOutcome load();
    // The subject list: the subject of this item (an item not in the material keeps the subject).
    GapTextOutcome chooseSubject(const QString& item);
    // Start and Restart: every gap opens with its verb.
    GapTextOutcome start();
    // Next (Enter): tests the current gap, whose text the box holds as `gapText`.
    GapTextOutcome next(const QString& gapText);
    // The gap `index` got the focus from another control; `leftText` is the text of the current
    // gap, the one being left, tested if the learner typed in it.
    GapTextOutcome gapEntered(int index, const QString& leftText);
    // A click in a gap; a key going down in a gap.
    void gapClickedAt();
    void keyDownInGap();
    // Solution and Help.
    GapTextOutcome solution();
    GapTextOutcome help();
    // Where the keyboard goes back to after "&Char": the current gap, if it is open.
    GapTextOutcome answerEntry() const;
    // The gap an answer can go to now: the current one if it is open, else the first open one;
    // -1 where none is open.
    int openGap() const;

    // The run's state, read only.
    int gapIndex() const { return gapIndex_; }
    int solvedCount() const { return solvedCount_; }
    int subjectIndex() const { return subjectIndex_; }
    bool keyTyped() const { return keyTyped_; }
    bool gapClicked() const { return gapClicked_; }
    int lastGap() const { return lastGap_; }
    bool running() const { return running_; } // a run goes on: Next on, Start off
    bool gapOpen(int index) const;
    // Where a gap stands: waiting for Start, open, or accepted (Waiting for one not in the text).
    GapTextOutcome::Look lookOf(int index) const;
    const QStringList& expectedForm() const { return expectedForm_; }

private:
    // Change: back to not started for the current subject, every gap locked, showing its verb.
    void Change(GapTextOutcome& outcome);
    // Every gap with its verb, open or waiting for Start.
    void showEveryGap(GapTextOutcome::Look look, GapTextOutcome& outcome);
    // sp: every occurrence of `find` in the current gap becomes one space, until none is left.
    QString sp(const QString& gapText, const QString& find, GapTextOutcome& outcome) const;
    // Tests the current gap: Oke when right, hiba when wrong.
    void testGap(const QString& gapText, GapTextOutcome& outcome);
    // Oke ("OK"): the current gap is right; lock it, count it, complete the exercise or move on.
    void Oke(GapTextOutcome& outcome);
    // dodo: on to the next open gap after the current one, wrapping to gap 0, unless the learner
    // has just put the focus on a gap (`gapClicked`).
    void dodo(GapTextOutcome& outcome);
    // hiba ("mistake"): the current gap is wrong; the wrong-answer box, and the gap gets the
    // focus again.
    void hiba(GapTextOutcome& outcome) const;
    void complete(GapTextOutcome& outcome);
    void focusCurrentGap(GapTextOutcome& outcome) const;
    void focusGap(int index, GapTextOutcome& outcome) const;
    bool currentGapOpen() const { return gapOpen(gapIndex_); }
    // The current subject's form for the current gap, kept in expectedForm.
    const QString& refreshExpectedForm();

    const GapMaterial& material_;
    std::vector<GapTextOutcome::Look> looks_; // by gap
    bool running_ = false;                    // Next is enabled
    int gapIndex_ = 0;     // the current gap: the one that last got the focus, or dodo chose
    int solvedCount_ = 0;  // gaps accepted since Start or the last subject chosen
    int subjectIndex_ = 0; // the subject chosen, by its place in the list
    // A key went down in a gap since the last test: arriving in a gap tests the one left.
    bool keyTyped_ = false;
    // The learner put the focus on a gap (click or arrival) since the last key: a right answer
    // leaves the focus where it is.
    bool gapClicked_ = false;
    int lastGap_ = 0;          // the highest gap number
    QStringList expectedForm_; // by gap: the form each gap was last tested against or shown
};

} // namespace zelmo::gap_text
