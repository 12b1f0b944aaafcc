// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for Zelmo's start-up: a bare Qt Widgets program of the same shape, built with the
// same flags and recorded the same way. Its first window holds one button; an 800 ms timer then
// builds a maximised grey background window and a plain window with four buttons and labels over
// it, shows them and closes the first. It ends once its windows are painted, with "--stay" keeps
// running idle, and with "--first" ends at once when its first window is painted.
#include "first_paint.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

namespace {

void showSecondWindows(QWidget* first)
{
    auto* background = new QWidget;
    background->setObjectName(QStringLiteral("bare_background"));
    background->setWindowTitle(QStringLiteral("background"));
    QPalette grey = background->palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    background->setPalette(grey);
    background->setAutoFillBackground(true);
    background->showMaximized();

    auto* menu = new QMainWindow;
    menu->setObjectName(QStringLiteral("bare_menu"));
    menu->setWindowTitle(QStringLiteral("menu"));
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(new QPushButton(QStringLiteral("&%1").arg(row + 1)), row, 0);
        grid->addWidget(new QLabel(QStringLiteral("Exercise %1").arg(row + 1)), row, 1);
    }
    grid->addWidget(new QPushButton(QStringLiteral("&End")), 4, 0, 1, 2);
    menu->setCentralWidget(area);
    menu->show();
    first->close();
}

} // namespace

int main(int argc, char* argv[])
{
    startup::markMain();
    const bool stay = startup::stayAfterPaint(argc, argv);
    const bool first = startup::endAtFirstPaint(argc, argv);
    QApplication app(argc, argv);
    startup::report("reached", QStringLiteral("application"));
    QStringList windows{QStringLiteral("bare")};
    if (!first)
        windows.append(QStringLiteral("bare_menu"));
    startup::FirstPaintProbe probe(windows, [stay, first] {
        if (first)
            startup::endNow();
        if (!stay)
            QCoreApplication::exit(0);
    });
    startup::TimerProbe timerProbe(QStringLiteral("Timer1"));
    QApplication::setQuitOnLastWindowClosed(false);
    QMainWindow window;
    window.setObjectName(QStringLiteral("bare"));
    window.setWindowTitle(QStringLiteral("bare"));
    window.setCentralWidget(new QPushButton(QStringLiteral("&OK")));
    window.show();
    QTimer timer;
    timer.setObjectName(QStringLiteral("Timer1"));
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &window, [&window] { showSecondWindows(&window); });
    timer.start(800);
    return QApplication::exec();
}
