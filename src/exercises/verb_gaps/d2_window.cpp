// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "d2_window.h"

#include "entry/accent_keys.h"
#include "shell/toolkit/units.h"
#include "verb_gap_text.h"

namespace zelmo {

using namespace Qt::StringLiterals;

// Gives the gap-text window the fixed geometry, fonts, colours and task line of exercise 2. The
// constructor passes the results of layout() and look(), together with the shared text of
// verbGapText(), to GapTextWindow and adds nothing of its own.
ExerciseLayout D2Window::layout()
{
    // The number buttons start 600 twips apart but are 615 wide, so neighbours overlap by 15: the
    // first runs from 6960 to 7575, the second starts at 7560. Their targets d1, d3 and d4 must
    // match the names given in registerWindows().
    return {
        .number = 2,
        .frame = {.widthTwips = 9345,
                  .heightTwips = 5880,
                  .border = Form::Border::None,
                  .inTaskBar = false,
                  .backColor = 0x00F0F0F0},
        .font = historicFont(QStringLiteral("MS Sans Serif"), 12),
        .exitPlace = twips(3240, 0, 1095, 495),
        .goToLabelPlace = twips(4800, 120, 1935, 375),
        .goToLabelColor = 0x00000000,
        .goToLabelAlignment = Qt::AlignLeft,
        .goTo = {{QStringLiteral("Command5"), QStringLiteral("&1"), twips(6960, 0, 615, 495),
                  QStringLiteral("d1")},
                 {QStringLiteral("Command6"), QStringLiteral("&2"), twips(7560, 0, 615, 495),
                  QString()},
                 {QStringLiteral("Command7"), QStringLiteral("&3"), twips(8160, 0, 615, 495),
                  QStringLiteral("d3")},
                 {QStringLiteral("Command8"), QStringLiteral("&4"), twips(8760, 0, 615, 495),
                  QStringLiteral("d4")}},
        .charName = QStringLiteral("Command10"),
        .charPlace = twips(240, 4920, 735, 495),
        .legend = {.name = QStringLiteral("Label3"),
                   .place = twips(240, 5400, 8895, 375),
                   .font = historicFont(QStringLiteral("MS Serif"), 13.5),
                   .foreColor = 0x00C0FFFF,
                   .backColor = 0x00404040,
                   .text = legendText},
    };
}

GapWindowLook D2Window::look()
{
    // The frame has to enclose the text rows of verbGapText(), whose tops run from 1440 to 2880.
    return {
        .task = u"2. Put in the missing suffixes."_s,
        .comboPlace = twips(5280, 600, 1455, 420),
        .nextPlace = twips(3960, 3840, 1095, 495),
        .frame = {.left = 0, .top = 1320, .right = 9240, .bottom = 3480},
        .gapBackColor = 0x00BBC0FF,
        .piecesLocked = false,
        .nextOffBeforeCompletion = true,
        .piecesBeforeList = 13, // all of them
    };
}

// Both functions are static, so they can run before the base exists.
D2Window::D2Window()
    : GapTextWindow(layout(), look(), verbGapText())
{
}

} // namespace zelmo
