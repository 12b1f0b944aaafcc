// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Zelmo as it starts for a user (the same steps as its main), with the first painting of the
// splash `sobre` and of the menu `alap` recorded, and the moments when the application object
// exists, the program is prepared and the splash has been loaded; it ends once the menu is painted.
#include "first_paint.h"
#include "program.h"
#include "shell/toolkit/forms.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    startup::markMain();
    QApplication app(argc, argv);
    startup::report("reached", QStringLiteral("application"));
    zelmo::prepareApplication();
    startup::report("reached", QStringLiteral("prepared"));
    startup::FirstPaintProbe probe({QStringLiteral("sobre"), QStringLiteral("alap")},
                                   [] { zelmo::forms().endProgram(); });
    zelmo::startProgram();
    startup::report("reached", QStringLiteral("started"));
    return QApplication::exec();
}
