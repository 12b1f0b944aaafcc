// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zelmo {
class TextBox;
} // namespace zelmo

// The gaps of the two gap texts are open (black on light pink) or locked (white on red).
namespace zelmo::gap_text {

// The gap palette, as stored: "&H" + blue, green, red in hexadecimal.
inline const QString gapEditColor = QStringLiteral("&Hbbc0ff");   // an open gap: light pink
inline const QString gapLockedColor = QStringLiteral("&H0000ff"); // a locked gap: red

// Opens a locked gap (black text, 12 points, the edit colour) or locks an open one (white text,
// the locked colour, font size unchanged).
void toggleGap(TextBox& gap);

} // namespace zelmo::gap_text
