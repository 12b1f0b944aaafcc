// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"
#include "program.h"

#include <QApplication>

// Answers the command line first; only when that yields no exit status does it set up the
// application, show the splash and run the event loop.
int main(int argc, char* argv[])
{
    if (const auto status = zelmo::handleCommandLine(argc, argv))
        return *status;
    zelmo::PlatformStartGuard guard;
    QApplication app(argc, argv);
    guard.release();
    zelmo::prepareApplication();
    zelmo::startProgram();
    return QApplication::exec();
}
