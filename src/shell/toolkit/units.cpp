// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "units.h"

namespace zelmo {

// Turns layout numbers, packed colours and font settings into Qt rectangles, colours and fonts,
// and registers replacement families for older font names.
QRect twips(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

QColor vbColor(quint32 bgr)
{
    // Red is the lowest byte, so 0xFF8000 gives red 0, green 128, blue 255; bits above the low 24
    // are ignored.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QColor colorFromHex(const QString& stored)
{
    bool ok = false;
    const uint bgr = QStringView(stored).mid(2).toUInt(&ok, 16);
    // The parse above skipped two characters unchecked, so the prefix is tested here; either
    // failure returns an invalid QColor.
    if (!stored.startsWith(QLatin1String("&H")) || !ok)
        return {};
    return vbColor(bgr);
}

QFont historicFont(const QString& family, qreal points, bool bold, bool italic)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void installFontSubstitutes()
{
    const QString sans = QStringLiteral("Liberation Sans");
    const QString serif = QStringLiteral("Liberation Serif");
    // Qt uses a substitute only when the requested family is not installed.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitution(QStringLiteral("Arial"), sans);
    QFont::insertSubstitution(QStringLiteral("MS Serif"), serif);
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), serif);
}

} // namespace zelmo
