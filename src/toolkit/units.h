// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

// The windows are laid out in twips, as stored: 1440 to the inch, 15 to a logical pixel.
namespace zelmo {

inline constexpr int twipsPerPixel = 15;

constexpr int px(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }

// left, top, width, height in twips
QRect twips(int left, int top, int width, int height);

// A colour written as stored, &H00BBGGRR&: blue in the high byte, red in the low one.
QColor vbColor(quint32 bgr);
// The same written as text, "&Hbbggrr" (as the gap palette keeps its colours); an invalid colour
// for any other text.
QColor colorFromHex(const QString& stored);

// A font by its historic face name: the font of the face itself when it is installed, else of the
// first installed face that installFontSubstitutes gives for the name.
QFont historicFont(const QString& family, qreal points, bool bold = true, bool italic = false);

// MS Sans Serif and Arial become Liberation Sans, MS Serif and Times New Roman Liberation Serif.
void installFontSubstitutes();

// An interface font (menu bars, message boxes) that resolves to a monospace face becomes
// Liberation Sans, once; the menu bars and the boxes ask for it as they are built. Needs the
// application object.
void ensureProportionalInterfaceFont();

} // namespace zelmo
