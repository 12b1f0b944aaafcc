// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rule by which a window stacked under others is out of sight: no part of it shows on the
// screen past the windows above it.
#include "window_system.h"

#include <QTest>

using namespace zelmo;

// Lets a vector of rectangles be the type of a data table column.
Q_DECLARE_METATYPE(std::vector<QRect>)

class TestWindowCover : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void coveredWhole_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<std::vector<QRect>>("above");
        QTest::addColumn<bool>("covered");
        // Spans x 400 to 799 and y 300 to 749.
        const QRect menu(400, 300, 400, 450);
        QTest::newRow("nothing above") << menu << std::vector<QRect>{} << false;
        QTest::newRow("a window just as large") << menu << std::vector<QRect>{menu} << true;
        QTest::newRow("the whole screen") << menu << std::vector<QRect>{{0, 0, 1280, 1024}} << true;
        // Only the left edge moves, to 401, so column 400 stays in sight.
        QTest::newRow("a column of one pixel left")
            << menu << std::vector<QRect>{menu.adjusted(1, 0, 0, 0)} << false;
        // The first ends at 599 and the second starts at 600: neither covers the menu alone, so
        // they must be judged together.
        QTest::newRow("two windows side by side")
            << menu << std::vector<QRect>{{0, 0, 600, 1024}, {600, 0, 680, 1024}} << true;
        QTest::newRow("two windows with a gap between")
            << menu << std::vector<QRect>{{0, 0, 600, 1024}, {601, 0, 679, 1024}} << false;
        QTest::newRow("a window beside it")
            << menu << std::vector<QRect>{{0, 0, 400, 1024}} << false;
        // On a 1280 by 1024 screen only x 1000 to 1279 and y 800 to 1023 count, and the window
        // above reaches exactly that far.
        QTest::newRow("the part on the screen covered")
            << QRect(1000, 800, 400, 450) << std::vector<QRect>{{900, 700, 380, 324}} << true;
        // Nothing of it lies on the screen, so it counts as covered even with no window above.
        QTest::newRow("wholly off the screen")
            << QRect(1300, 0, 400, 450) << std::vector<QRect>{} << true;
    }
    void coveredWhole()
    {
        QFETCH(QRect, window);
        QFETCH(std::vector<QRect>, above);
        QFETCH(bool, covered);
        // Qualified because the test method of the same name hides the function.
        QCOMPARE(zelmo::coveredWhole(window, QRect(0, 0, 1280, 1024), above), covered);
    }
};

QTEST_GUILESS_MAIN(TestWindowCover)
#include "test_window_cover.moc"
