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

void runHandler(const std::function<void()>& handler);

// Queue the got-focus handler of a control; it is dropped if the control is gone by then.
void deferGotFocus(QWidget* control, std::function<void()> handler);

// Run every got-focus handler that is still waiting (the event loop does this on its own).
void flushGotFocus();

// Deletes the object once no handler is running any more. A window unloaded by a handler that
// runs while another handler waits in a message box (a timer tick, say) outlives both.
void deleteAfterHandlers(QObject* object);

} // namespace zelmo
