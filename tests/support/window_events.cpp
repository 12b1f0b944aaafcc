// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_events.h"

#include "dispatch.h"
#include "forms.h"

#include <QAccessible>
#include <QCoreApplication>

namespace zelmo::testing {

void settle()
{
    QCoreApplication::processEvents();
    flushGotFocus();
    // processEvents() does not carry out deferred deletes by itself, so they are sent explicitly;
    // the last pass delivers what the deletions queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString spokenName(QObject* control)
{
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
    return spoken ? spoken->text(QAccessible::Name) : QString();
}

void resetRegistry()
{
    settle();
    forms().reset();
    // Deletes deferred during the reset are carried out now, not in the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace zelmo::testing
