// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/message_style.h"

#include <QString>
#include <utility>

// The message box a step of an exercise's run raises, if any. The runs only say which box; the
// window shows it through the message service (showMessage in shared.h).
namespace zelmo {

struct RunMessage {
    enum class Kind {
        None,
        WrongAnswer, // the beep, then the shared wrong-answer text
        Box,         // `text` in a box of `style`, after the beep if `beep`
    };
    Kind kind = Kind::None;
    QString text;
    MessageStyle style = MessageStyle::Information;
    bool beep = false;

    static RunMessage wrongAnswer()
    {
        return {Kind::WrongAnswer, {}, MessageStyle::Exclamation, true};
    }
    static RunMessage box(const QString& text, MessageStyle style, bool beep = false)
    {
        return {Kind::Box, text, style, beep};
    }

    explicit operator bool() const { return kind != Kind::None; }
    friend bool operator==(const RunMessage&, const RunMessage&) = default;
};

// An outcome with the box it raises.
template <typename Outcome> Outcome withMessage(Outcome outcome, RunMessage message)
{
    outcome.message = std::move(message);
    return outcome;
}

// An outcome of a run's step that only moves the focus.
template <typename Outcome> Outcome focusOnly(typename Outcome::Focus where)
{
    Outcome outcome;
    outcome.focus = where;
    return outcome;
}

} // namespace zelmo
