// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "message_style.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// Modal message boxes and the system beep, behind one service so that tests can record them. A
// box runs no event loop of its own: it is shown, the handler that showed it returns, and what the
// program does once the box has closed is the box's continuation.
namespace zelmo {

// What follows a box once it has closed.
struct AfterBox {
    // Whose handler `then` is: it does not run if the window has gone or retired by then.
    QPointer<QWidget> window;
    std::function<void()> then;
    // `then` moves the focus itself: a box that closes gives its window back with the focus on
    // the window itself, not on the button that opened the box, which a screen reader would read
    // on the way; the window's own move goes from there, as from any control of the window,
    // got-focus handlers and all.
    bool movesFocus = false;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows the box and returns at once. `after.then` is called once, from the event loop, when
    // the box has closed and its window has the keyboard again; a box that never closes drops it
    // uncalled.
    virtual void message(const QString& caption, const QString& text, MessageStyle style,
                         AfterBox after) = 0;
    virtual void beep() = 0;
};

// Real application-modal boxes with one OK button, and the system beep.
class DesktopMessages final : public MessageService {
public:
    void message(const QString& caption, const QString& text, MessageStyle style,
                 AfterBox after) override;
    void beep() override;
};

MessageService& messages();
// Replaces the service (nullptr restores the desktop one); the caller keeps ownership.
void setMessageService(MessageService* service);

// Shorthands used by the windows. While the box is open, nothing behind it acts (dispatch.h);
// once it has closed, `after.then` runs as a handler of `after.window`.
void msgBox(const QString& text, MessageStyle style, const QString& caption, AfterBox after = {});
void beep();

// Deletes a window that has gone, at the next turn of the event loop. A box it opened is its
// child and stays until the user closes it (a timer may give way to the next window behind the
// box): the window, hidden and retired, goes once its box has closed.
void deleteWindowAfterItsBox(QWidget* window);

} // namespace zelmo
