// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_test.h"

#include "forms.h"
#include "program.h"
#include "shared.h"

#include <QApplication>

namespace zelmo::testing {

void prepareWindowTests()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    prepareApplication();
    // The quit handler does nothing, so a window that ends the program does not end the test run
    // with it.
    forms().setQuit([](int) {});
}

void resetWindows()
{
    resetRegistry();
    shared().splashDone = false;
}

Form* openWindow(const QString& name)
{
    setTexts();
    Form* form = forms().show(name);
    if (form) {
        form->activateWindow();
        // Neither result is checked: a window that is not exposed or active in time is still
        // settled and returned.
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(form);
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(form);
    }
    settle();
    return form;
}

} // namespace zelmo::testing
