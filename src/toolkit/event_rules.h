// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>
#include <QWidget>

// The application-wide event rules of the windows: Enter presses the window's default button
// (or the focused button) and never reaches a text box; the control that last lost the focus is
// remembered, so that a focus arrival can tell where the focus came from.
namespace zelmo {

// Makes `window` follow the rules; the program's windows do when they are built.
void followEventRules(QWidget* window);

// The button that Enter presses wherever the focus is in `window`, one that follows the rules
// (a focused button takes Enter itself); null for none.
void setDefaultButtonOf(QWidget* window, QPushButton* button);
QPushButton* defaultButtonOf(const QWidget* window);

// The control that lost the focus most recently (null if it is gone).
QWidget* lastFocusLost();

} // namespace zelmo
