// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gap_material.h"

#include <QString>
#include <QStringList>

// The rules of a gap: which subject a list item names, what a gap expects for it, how the
// spaces of an answer are tidied and when an answer is right. Plain functions, no widgets.
namespace zelmo::gap_text {

// The subject whose item is exactly this text (case and accents count), or -1 if none is.
int subjectOf(const GapMaterial& material, const QString& item);

// The form that gap `gap` expects for subject `subject`; empty if either is not in the material.
QString expectedFormOf(const GapMaterial& material, int subject, int gap);

// Every occurrence of `find` replaced by one space, again and again until none is left. For two
// spaces, the only text the windows look for, this is every run of spaces shrunk to one space,
// done in one pass. A `find` shorter than two characters would never run out and changes nothing.
QString replacedBySpace(const QString& text, const QString& find);

// An answer is right when the gap's text without its leading and trailing spaces is the
// expected form: case and accents count, every other character too (a line break included);
// both sides are compared in Unicode NFC.
bool isRightForm(const QString& gapText, const QString& expected);

// The words of a gap's spoken name, in the interface language.
struct GapNameWords {
    QString name; // "Gap %1: %2": the gap's number from 1, then the text around it
    QString gap;  // "gap": the word that stands for a gap in that text
};

// What a screen reader calls gap `gap` (from 0): "Gap 3: <text before> gap <text after>", with the
// pieces beside it as the text reads (the first gap with all the text before it, which names the
// subject), rows from the top and each row from the left, and "gap"
// for this gap and any gap beside it. A word divided at a line end is said whole; a punctuation
// mark that stands on its own beside the gap is left out. `pieceTexts` are what the pieces show
// now, by piece number.
QString gapName(const GapMaterial& material, const QStringList& pieceTexts, int gap,
                const GapNameWords& words);

} // namespace zelmo::gap_text
