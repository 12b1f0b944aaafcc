// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "messages.h"

#include <QString>
#include <functional>
#include <vector>

// Records every message box and beep instead of showing it. A recorded box is answered at once, as
// by a user who takes no time: `whileOpen` runs while it is open, then it closes and its
// continuation runs, as a handler of its window, before the call that showed it returns. A window
// puts nothing after a box but its continuation, so the order is the real box's.
namespace zelmo::testing {

struct RecordedMessage {
    QString caption;
    QString text;
    MessageStyle style;
};

class RecordingMessages final : public MessageService {
public:
    RecordingMessages() { setMessageService(this); }
    ~RecordingMessages() override { setMessageService(nullptr); }
    RecordingMessages(const RecordingMessages&) = delete;
    RecordingMessages& operator=(const RecordingMessages&) = delete;

    void message(const QString& caption, const QString& text, MessageStyle style,
                 AfterBox after) override;
    void beep() override
    {
        ++beeps;
        events.push_back(QStringLiteral("beep"));
    }

    void clear();
    const RecordedMessage& last() const { return boxes.back(); }

    std::vector<RecordedMessage> boxes;
    int beeps = 0;
    std::vector<QString> events; // "beep" and "box:<text>" in the order they came
    // Runs while a box is open, as the user's reaction to it, before the box closes.
    std::function<void(const RecordedMessage&)> whileOpen;
};

} // namespace zelmo::testing
