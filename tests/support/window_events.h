// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

// What every test of windows needs from the toolkit alone: the event loop run until what is
// queued has been delivered, a clean window registry, and controls by their object names.
namespace zelmo::testing {

// Lets the event loop deliver what is queued (got-focus handlers, deferred deletes).
void settle();

// Destroys every window of the registry and forgets the end of the program.
void resetRegistry();

// The name a screen reader is told a control has.
QString spokenName(QObject* control);

template <typename T = QWidget> T* control(QWidget* window, const QString& name)
{
    return window->findChild<T*>(name);
}

} // namespace zelmo::testing
