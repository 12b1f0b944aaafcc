// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/toolkit/message_style.h"

#include <QString>

// The message box a step of a run raises, if any. The runs only say which box; the window shows
// it through the message service.
namespace zelmo {

struct RunMessage {
    enum class Kind {
        None,
        WrongAnswer, // the beep, then the shared wrong-answer text
        Box,         // `text` in a box of `style`
    };
    Kind kind = Kind::None;
    QString text;
    MessageStyle style = MessageStyle::Information;

    static RunMessage wrongAnswer() { return {Kind::WrongAnswer, {}, MessageStyle::Exclamation}; }
    static RunMessage box(const QString& text, MessageStyle style)
    {
        return {Kind::Box, text, style};
    }

    explicit operator bool() const { return kind != Kind::None; }
    friend bool operator==(const RunMessage&, const RunMessage&) = default;
};

} // namespace zelmo
