// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>

namespace zelmo {
class TextBox;
} // namespace zelmo

// The gaps of the two gap texts are open (black on light pink) or locked (white on red).
namespace zelmo::gap_text {

struct GapColors {
    QString editColor; // "&H" + blue, green, red in hexadecimal
    QString lockedColor;
};

// Fills the shared gap palette; the one scheme has the key "al".
void setGapColors();

// The palette's colours of a scheme as stored ("&Hbbc0ff", "&H0000ff"); empty before setGapColors.
GapColors gapColors(const QString& key);

// Opens a locked gap (black text, 12 points, the edit colour) or locks an open one (white text,
// the locked colour, font size unchanged).
void toggleGap(TextBox& gap, const QString& key);

} // namespace zelmo::gap_text
