// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/exercise_texts.h"
#include "shell/run_message.h"

#include <QString>

namespace zelmo {

inline QString helpText(int exercise)
{
    return helpText(exercise == 2 || exercise == 3 ? HelpKind::GapText : HelpKind::OneGap);
}

// What Help raises: the exercise's help text in an information box.
inline RunMessage helpMessage(int exercise)
{
    return RunMessage::box(helpText(exercise), MessageStyle::Information);
}

} // namespace zelmo
