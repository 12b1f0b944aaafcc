// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gap_field.h"

#include "shell/toolkit/textbox.h"
#include "shell/toolkit/units.h"

#include <map>

namespace zelmo::gap_text {
namespace {

std::map<QString, GapColors>& palette()
{
    static std::map<QString, GapColors> schemes;
    return schemes;
}

} // namespace

void setGapColors()
{
    palette()[QStringLiteral("al")] = {QStringLiteral("&Hbbc0ff"), QStringLiteral("&H0000ff")};
}

GapColors gapColors(const QString& key)
{
    const auto found = palette().find(key);
    return found == palette().end() ? GapColors{} : found->second;
}

void toggleGap(TextBox& gap, const QString& key)
{
    const GapColors colors = gapColors(key);
    if (gap.locked()) {
        gap.setForeColor(Qt::black);
        gap.setLocked(false);
        gap.setFontSize(12);
        gap.setBackColor(colorFromHex(colors.editColor));
    } else {
        gap.setForeColor(Qt::white);
        gap.setLocked(true);
        gap.setBackColor(colorFromHex(colors.lockedColor));
    }
}

} // namespace zelmo::gap_text
