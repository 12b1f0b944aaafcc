// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "d3_window.h"

#include "entry/accent_keys.h"
#include "shell/toolkit/units.h"
#include "suffix_gap_text.h"

namespace zelmo {

using namespace Qt::StringLiterals;

// Describes exercise 3 as fixed data, with layout() for the frame and look() for the gap area,
// which the constructor hands to GapTextWindow with the text.
ExerciseLayout D3Window::layout()
{
    // The go-to buttons are 615 twips wide but 600 apart, so neighbours overlap by 15: the first
    // spans 6840 to 7455 and the second starts at 7440.
    return {
        .number = 3,
        .frame = {.widthTwips = 9210,
                  .heightTwips = 5880,
                  .border = Form::Border::Sizable,
                  .backColor = 0x00F0F0F0},
        .font = historicFont(QStringLiteral("MS Sans Serif"), 12),
        .exitPlace = twips(3240, 0, 1095, 495),
        .goToLabelPlace = twips(4800, 120, 1935, 375),
        .goToLabelColor = 0x00000000,
        .goToLabelAlignment = Qt::AlignHCenter,
        .goTo = {{QStringLiteral("Command5"), QStringLiteral("&1"), twips(6840, 0, 615, 495),
                  QStringLiteral("d1")},
                 {QStringLiteral("Command6"), QStringLiteral("&2"), twips(7440, 0, 615, 495),
                  QStringLiteral("d2")},
                 {QStringLiteral("Command7"), QStringLiteral("&3"), twips(8040, 0, 615, 495),
                  QString()},
                 {QStringLiteral("Command8"), QStringLiteral("&4"), twips(8640, 0, 615, 495),
                  QStringLiteral("d4")}},
        .charName = QStringLiteral("Command10"),
        .charPlace = twips(240, 4920, 735, 495),
        .legend = {.name = QStringLiteral("Label3"),
                   .place = twips(240, 5400, 8895, 375),
                   .font = historicFont(QStringLiteral("Times New Roman"), 13.5),
                   .foreColor = 0x00C0FFFF,
                   .backColor = 0x00404040,
                   .text = legendText},
    };
}

GapWindowLook D3Window::look()
{
    // The two places are converted by twips() here, while the frame edges stay in twips until the
    // lines are made. The task label starts at 240 and the list at 4440, so the task has 4200
    // twips before the list covers it.
    return {
        .task = u"3. Put in the missing suffixes."_s,
        .comboPlace = twips(4440, 600, 2295, 420),
        .nextPlace = twips(4080, 4440, 1095, 495),
        .frame = {.left = 120, .top = 1080, .right = 9120, .bottom = 3600},
        .gapBackColor = 0x00C0C0FF,
        .piecesLocked = true,
        .nextOffBeforeCompletion = false,
        .piecesBeforeList = 13, // pieces 13 and 14 come after the list
    };
}

// layout() and look() run before the base class is constructed, so neither may read members.
D3Window::D3Window()
    : GapTextWindow(layout(), look(), suffixGapText())
{
}

} // namespace zelmo
