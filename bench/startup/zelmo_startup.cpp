// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Zelmo as it starts for a user (the same steps as its main), with the first painting of the
// splash `sobre` and of the menu `alap` recorded, and the moments when the application object
// exists, the program is prepared, the splash has been loaded and the splash timer fires; it ends
// once the menu is painted, with "--stay" keeps running idle, and with "--first" ends at once
// when the splash is painted.
#include "command_line.h"
#include "first_paint.h"
#include "forms.h"
#include "program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    startup::markMain();
    const bool stay = startup::stayAfterPaint(argc, argv);
    const bool first = startup::endAtFirstPaint(argc, argv);
    // The program's own command line, without the benchmark's option.
    int programArgc = stay || first ? argc - 1 : argc;
    zelmo::ProgramStart start;
    if (const auto status = start.readCommandLine(programArgc, argv))
        return *status;
    QApplication app(argc, argv);
    if (const auto status = start.applicationMade())
        return *status;
    startup::report("reached", QStringLiteral("application"));
    zelmo::prepareApplication();
    startup::report("reached", QStringLiteral("prepared"));
    QStringList windows{QStringLiteral("sobre")};
    if (!first)
        windows.append(QStringLiteral("alap"));
    startup::FirstPaintProbe probe(windows, [stay, first] {
        if (first)
            startup::endNow();
        if (!stay)
            zelmo::forms().endProgram();
    });
    startup::TimerProbe timerProbe(QStringLiteral("Timer1"));
    zelmo::startProgram();
    startup::report("reached", QStringLiteral("started"));
    return QApplication::exec();
}
