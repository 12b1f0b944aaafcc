// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "d3_gap_window.h"

#include "suffix_gap_text.h"
#include "units.h"

namespace zelmo::gap_text {
namespace {

// Supplies the data that makes the shared gap window exercise 3: suffixGapWindow bundles the
// frame, the look and the text for GapTextWindow.
ExerciseLayout layout()
{
    return gapWindowLayout({
        .frame = {.widthTwips = 9210,
                  .heightTwips = 5880,
                  .border = Form::Border::Sizable,
                  .backColor = 0x00F0F0F0},
        .goToLabelAlignment = Qt::AlignHCenter,
        .firstGoToLeft = 6840,
        .legendFont = historicFont(QStringLiteral("Times New Roman"), 13.5),
        .nextBeforeMessage = false,
    });
}

GapWindowLook look()
{
    // The text has 15 pieces, so pressesToList gives 1 + (15 - 13) = 3.
    return {
        .comboPlace = twips(4440, 600, 2295, 420),
        .nextPlace = twips(4080, 4440, 1095, 495),
        .frame = {.left = 120, .top = 1080, .right = 9120, .bottom = 3600},
        .gapBackColor = 0x00C0C0FF,
        .piecesBeforeList = 13, // pieces 13 and 14 come after the list
    };
}

} // namespace

// GapWindowData keeps the text by reference; suffixGapText returns a static object, so it stays
// valid.
GapWindowData suffixGapWindow() { return {layout(), look(), suffixGapText()}; }

} // namespace zelmo::gap_text
