// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "message_style.h"

#include <QString>

// Modal message boxes and the system beep, behind one service so that tests can record them.
namespace zelmo {

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual void message(const QString& caption, const QString& text, MessageStyle style) = 0;
    virtual void beep() = 0;
};

// Real modal boxes with one OK button, and the system beep.
class DesktopMessages final : public MessageService {
public:
    void message(const QString& caption, const QString& text, MessageStyle style) override;
    void beep() override;
};

MessageService& messages();
// Replaces the service (nullptr restores the desktop one); the caller keeps ownership.
void setMessageService(MessageService* service);

// Held by a window that moves the focus itself once the boxes it shows have closed. A box that
// closes meanwhile gives its window back with the focus on the window itself, not on the button
// that opened the box, which a screen reader would read on the way; the window's own move goes
// from there, as from any control of the window, got-focus handlers and all.
class FocusMovesAfterBox {
public:
    FocusMovesAfterBox();
    ~FocusMovesAfterBox();
    FocusMovesAfterBox(const FocusMovesAfterBox&) = delete;
    FocusMovesAfterBox& operator=(const FocusMovesAfterBox&) = delete;
};

// Shorthands used by the windows.
void msgBox(const QString& text, MessageStyle style, const QString& caption);
void beep();

} // namespace zelmo
