// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recording_messages.h"

namespace zelmo::testing {

// Stores a box before whileOpen runs, so the handler already finds it in last() and events; the
// continuation follows. clear() empties the records but leaves whileOpen set.
void RecordingMessages::message(const QString& caption, const QString& text, MessageStyle style,
                                AfterBox after)
{
    boxes.push_back({caption, text, style});
    events.push_back(QStringLiteral("box:") + text);
    if (whileOpen)
        whileOpen(boxes.back());
    if (after.then)
        after.then();
}

void RecordingMessages::clear()
{
    boxes.clear();
    events.clear();
    beeps = 0;
}

} // namespace zelmo::testing
