// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bridge_warnings.h"

#include <QString>
#include <QtGlobal>
#include <cstring>

namespace zelmo {
namespace {

QtMessageHandler before = nullptr;

// at-spi2-core 2.62 and later ask each application for a bus of its own to talk to it directly
// (org.a11y.atspi.Application.GetApplicationBusAddress) and use the shared accessibility bus
// when it has none. Qt's bridge (6.11) has none and warns of the question each time a screen
// reader connects, although the screen reader goes on over the shared bus as before.
//
// Orca 48 and later listen for windows being destroyed (window:destroy), which Qt's bridge (6.8,
// 6.11) never sends and says once it does not handle; the screen reader learns of a closed
// window from the children of the application as before.
//
// Qt's bridge asks the screen reader of every key whether it takes the key, and waits a moment
// only: where the reader answers late (Orca 43 does while it speaks), Qt says so and hands the
// key to the program as it should, then says so again when the late answer finds no key waiting.
bool expected(const QMessageLogContext& context, const QString& message)
{
    if (!context.category)
        return false;
    if (std::strcmp(context.category, "default") == 0)
        return (message.startsWith(QLatin1String("QSpiApplication::keyEventError")) &&
                message.contains(QLatin1String("org.freedesktop.DBus.Error.NoReply"))) ||
               message == QLatin1String(
                              "QSpiApplication::notifyKeyboardListenerCallback with no queued key "
                              "called");
    if (std::strcmp(context.category, "qt.accessibility.atspi") != 0)
        return false;
    return (message.contains(QLatin1String("does not implement")) &&
            message.contains(QLatin1String("\"GetApplicationBusAddress\""))) ||
           message == QLatin1String("Subscription string not handled: \"Window:Destroy:\"");
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Qt hands back its own handler where none was installed before.
    if (!expected(context, message) && before)
        before(type, context, message);
}

} // namespace

void quietenExpectedBridgeWarnings()
{
    static const bool installed = [] {
        before = qInstallMessageHandler(handle);
        return true;
    }();
    (void)installed;
}

} // namespace zelmo
