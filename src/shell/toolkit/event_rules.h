// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// The application-wide event rules of the windows: Enter presses the window's default button
// (or the focused button) and never reaches a text box; the control that last lost the focus is
// remembered, so that a focus arrival can tell where the focus came from.
namespace zelmo {

void installEventRules();

// The control that lost the focus most recently (null if it is gone).
QWidget* lastFocusLost();

} // namespace zelmo
