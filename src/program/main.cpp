// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"
#include "program.h"

#include <QApplication>

// Settles the command line before QApplication opens a display; a status from either check returns
// at once, before the windows are registered and the splash starts.
int main(int argc, char* argv[])
{
    zelmo::ProgramStart start;
    if (const auto status = start.readCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    if (const auto status = start.applicationMade())
        return *status;
    zelmo::prepareApplication();
    zelmo::startProgram();
    return QApplication::exec();
}
