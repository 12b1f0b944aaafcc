// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recording_messages.h"
#include "shell/toolkit/form.h"
#include "window_events.h"

#include <QString>
#include <QTest>

// What every test of the program's windows needs: the windows registered, shared texts filled as
// the menu leaves them, a message recorder, and a clean registry between tests.
namespace zelmo::testing {

// Registers the windows and the font faces once per test program.
void prepareWindowTests();

// Destroys every window and forgets the end of the program; call from cleanup().
void resetWindows();

// Opens a window through the registry as the menu would and waits until it is shown and active.
Form* openWindow(const QString& name);

} // namespace zelmo::testing
