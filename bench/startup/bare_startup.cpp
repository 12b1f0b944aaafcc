// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for Zelmo's start-up: a bare Qt Widgets program with one window holding one
// button, built with the same flags, recorded the same way; it ends once its window is painted.
#include "first_paint.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>

int main(int argc, char* argv[])
{
    startup::markMain();
    QApplication app(argc, argv);
    startup::report("reached", QStringLiteral("application"));
    startup::FirstPaintProbe probe({QStringLiteral("bare")}, [] { QCoreApplication::exit(0); });
    QMainWindow window;
    window.setObjectName(QStringLiteral("bare"));
    window.setWindowTitle(QStringLiteral("bare"));
    window.setCentralWidget(new QPushButton(QStringLiteral("&OK")));
    window.show();
    return QApplication::exec();
}
