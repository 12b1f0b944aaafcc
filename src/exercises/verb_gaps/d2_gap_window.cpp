// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "d2_gap_window.h"

#include "units.h"
#include "verb_gap_text.h"

namespace zelmo::gap_text {
namespace {

// Assembles the data for exercise 2's gap window: verbGapWindow() joins a fixed layout and a fixed
// look, both built anew on each call, with the shared text from verbGapText().
ExerciseLayout layout()
{
    return gapWindowLayout({
        .frame = {.widthTwips = 9345,
                  .heightTwips = 5880,
                  .border = Form::Border::None,
                  .inTaskBar = false,
                  .backColor = 0x00F0F0F0},
        .goToLabelAlignment = Qt::AlignLeft,
        .firstGoToLeft = 6960,
        .legendFont = historicFont(QStringLiteral("MS Serif"), 13.5),
        .nextBeforeMessage = true,
    });
}

GapWindowLook look()
{
    // piecesBeforeList has to follow the number of pieces in verbGapText(), now 0 to 12, to go on
    // covering them all.
    return {
        .comboPlace = twips(5280, 600, 1455, 420),
        .nextPlace = twips(3960, 3840, 1095, 495),
        .frame = {.left = 0, .top = 1320, .right = 9240, .bottom = 3480},
        .gapBackColor = 0x00BBC0FF,
        .piecesBeforeList = 13, // all of them
    };
}

} // namespace

GapWindowData verbGapWindow() { return {layout(), look(), verbGapText()}; }

} // namespace zelmo::gap_text
