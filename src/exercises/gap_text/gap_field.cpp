// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gap_field.h"

#include "textbox.h"
#include "units.h"

namespace zelmo::gap_text {

void toggleGap(TextBox& gap)
{
    // The lock alone picks the branch, so two calls restore it, but a font size other than 12 is
    // lost.
    if (gap.locked()) {
        gap.setForeColor(Qt::black);
        gap.setLocked(false);
        gap.setFontSize(12);
        // The hex pairs run blue bb, green c0, red ff, hence pink.
        gap.setBackColor(colorFromHex(gapEditColor));
    } else {
        gap.setForeColor(Qt::white);
        gap.setLocked(true);
        gap.setBackColor(colorFromHex(gapLockedColor));
    }
}

} // namespace zelmo::gap_text
