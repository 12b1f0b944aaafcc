// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form.h"
#include "recording_messages.h"
#include "window_events.h"

#include <QObject>
#include <QString>
#include <QTest>
#include <memory>

// What every test of the program's windows needs: the windows registered, shared texts filled as
// the menu leaves them, a message recorder, and a clean registry between tests.
namespace zelmo::testing {

// Registers the windows and the font faces once per test program.
void prepareWindowTests();

// Destroys every window and forgets the end of the program; call from cleanup().
void resetWindows();

// Opens a window through the registry as the menu would and waits until it is shown and active.
Form* openWindow(const QString& name);

// The fixture of a test of the program's windows: the windows registered once, a fresh message
// recorder for every test, and no window left after it.
class WindowTestCase : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<RecordingMessages> messages;

private Q_SLOTS:
    void initTestCase() { prepareWindowTests(); }
    void init() { messages = std::make_unique<RecordingMessages>(); }
    void cleanup()
    {
        resetWindows();
        messages.reset();
    }
};

} // namespace zelmo::testing
