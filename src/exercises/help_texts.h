// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/run_message.h"

#include <QString>

// What the Help button of each exercise says. Exercises 1 and 4 have one gap to fill, exercises 2
// and 3 a text of gaps; the rest of the text is the same everywhere, its line breaks CR LF.
namespace zelmo {

inline QString helpText(int exercise)
{
    const QString where = exercise == 2 || exercise == 3 ? QStringLiteral("in any of the gaps")
                                                         : QStringLiteral("in the gap");
    return QStringLiteral("Click the \"Start\" button and put your solution ") + where +
           QStringLiteral(". Then press the \"Enter\" key. Go on.\r\n\r\nIf you want to see how "
                          "to type the special Hungarian characters (á, é etc.) on an English "
                          "keyboard, click the \"Char\" button. If you want that information to "
                          "desappear, click again.");
}

// What Help raises: the exercise's help text in an information box.
inline RunMessage helpMessage(int exercise)
{
    return RunMessage::box(helpText(exercise), MessageStyle::Information);
}

} // namespace zelmo
