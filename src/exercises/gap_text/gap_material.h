// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The material of a gap text: fixed pieces and gaps laid out in rows, the verb each gap shows
// before it is answered, and the subjects that can be chosen, each with the form it expects in
// every gap and the pieces whose wording follows the subject. Plain data, no widgets.
namespace zelmo::gap_text {

// Where a box of the text block stands, in twips; every box of a block is one line high.
struct TextPlace {
    int left;
    int top;
    int width;
};
inline constexpr int gapTextBoxHeight = 435;

enum class PieceAlignment { Centred, Left };

// A fixed piece of the text, between the gaps, with the text it is laid out with.
struct Piece {
    TextPlace place;
    QString text;
    PieceAlignment alignment = PieceAlignment::Centred;
};

// A piece rewritten for a subject.
struct PieceText {
    int piece;
    QString text;
};

struct GapSubject {
    QString item;                      // the item of the subject list
    QStringList forms;                 // the form each gap expects for this subject, by gap number
    std::vector<PieceText> whenChosen; // written as soon as the subject is chosen
    std::vector<PieceText> atStart;    // written by Start (and Restart)
};

struct GapMaterial {
    std::vector<Piece> pieces;        // in the order of the text
    std::vector<TextPlace> gaps;      // by gap number
    QStringList baseForms;            // what each gap shows before it is answered
    std::vector<GapSubject> subjects; // in the order of the subject list
    int firstSubject;                 // the subject the list shows when the window opens
};

} // namespace zelmo::gap_text
