// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

// Every event handler of a window runs through runHandler. A got-focus handler that a focus move
// asks for waits until the handler that moved the focus, and whatever called it, has returned:
// it runs when the outermost handler returns, or, if the focus was moved by the user outside any
// handler, before the next handler or on the next turn of the event loop.
namespace zelmo {

// A handler of the window itself, which the registry runs: load and unload.
void runHandler(const std::function<void()>& handler);

// The handler of `source`, a control, menu item or timer, unless the window that holds it has
// retired or (for all but a timer) a message box is open.
void runHandler(const QObject* source, const std::function<void()>& handler);

// One window is in charge: a window that hands over to another, or begins to unload, retires.
// From then on whatever still reaches it before it is gone (a click, a key, an access key, an
// accessibility action, a timer tick) runs none of its handlers, and its got-focus handlers are
// dropped.
void retire(QWidget* window);
// Whether `object` sits in a window that has retired.
bool isRetired(const QObject* object);

// While a message box is open, the windows behind it take nothing, from any source: a click or an
// accessibility action on a control, a menu item, a choice from a list, an edit of a text box
// runs none of their handlers, and got-focus handlers are dropped (the box itself is Qt's and
// answers as ever). Timers keep their time. msgBox holds one while its box is open; when the
// last is gone, everything acts again.
class OpenMessageBox {
public:
    OpenMessageBox();
    ~OpenMessageBox();
    OpenMessageBox(const OpenMessageBox&) = delete;
    OpenMessageBox& operator=(const OpenMessageBox&) = delete;
};
bool messageBoxOpen();

// Queue the got-focus handler of a control; it is dropped if the control is gone by then.
void deferGotFocus(QWidget* control, std::function<void()> handler);

// Queues `handler` with the got-focus handlers: it runs before the next handler of any source, or
// on the next turn of the event loop, unless `window` is gone by then. What follows a closed box
// comes so before a key that reaches the window as it becomes active again.
void runBeforeNextHandler(QWidget* window, std::function<void()> handler);

// Run every got-focus handler that is still waiting (the event loop does this on its own).
void flushGotFocus();

} // namespace zelmo
