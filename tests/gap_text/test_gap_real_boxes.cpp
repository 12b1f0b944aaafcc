// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The gap exercises with the real modal message boxes, answered as a user would: the focus rules
// hold when a box closes and the window becomes active again.
#include "gap_window_driver.h"
#include "gap_windows.h"

#include <QMessageBox>
#include <QTimer>
#include <functional>

using namespace zelmo;
using namespace zelmo::gap_text;
using namespace Qt::StringLiterals;
using testing::GapDriver;

class GapRealBoxesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testing::prepareWindowTests(); }
    void cleanup() { testing::resetWindows(); }

    void typingThenSolutionTestsTheGapOnReturn_data() { testing::addGapWindowRows(); }
    void typingThenSolutionTestsTheGapOnReturn()
    {
        QFETCH(QString, window);
        GapDriver d(window);
        QStringList seen;
        // Answers every box that opens with Enter, as the user would, noting its text.
        QTimer answer;
        answer.setInterval(50);
        QObject::connect(&answer, &QTimer::timeout, [&seen] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen << box->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        answer.start();
        d.start();
        d.clickGap(2);
        d.retype(u"x"_s);
        d.click(u"Command4"_s);
        QTRY_COMPARE(seen.size(), 2);
        QCOMPARE(seen.at(0), u"The correct solution is: "_s + d.expected(2));
        QCOMPARE(seen.at(1), shared().wrongText);
        QTRY_COMPARE(QApplication::focusWidget(), d.gap(2));
        QCOMPARE(d.run().gapIndex(), 2);
        // A wrong answer left by a click: the message once, then the focus back in the gap
        // tested, which is current again.
        d.clickGap(2);
        d.retype(u"y"_s);
        d.clickGap(5);
        QTRY_COMPARE(seen.size(), 3);
        QCOMPARE(seen.at(2), shared().wrongText);
        QTRY_COMPARE(QApplication::focusWidget(), d.gap(2));
        testing::settle();
        QCOMPARE(d.run().gapIndex(), 2);
        d.retype(testing::keysFor(d.expected(2)));
        d.enter();
        QVERIFY(d.shownLocked(2));
        QCOMPARE(seen.size(), 3);
    }

    // Enter pressed again right after the Enter that closed the wrong-answer box presses Next
    // once more: the same gap is tested again and the message comes again, nothing else.
    void enterAgainAsTheBoxCloses_data() { typingThenSolutionTestsTheGapOnReturn_data(); }
    void enterAgainAsTheBoxCloses()
    {
        QFETCH(QString, window);
        GapDriver d(window);
        QStringList seen;
        // The window system gives the window back a moment after the box has gone.
        std::function<void()> pressAgain = [&d, &pressAgain] {
            QWidget* focused = QApplication::focusWidget();
            if (focused && focused->window() == d.window)
                QTest::keyClick(focused, Qt::Key_Return);
            else
                QTimer::singleShot(0, d.window, pressAgain);
        };
        QTimer answer;
        answer.setInterval(50);
        QObject::connect(&answer, &QTimer::timeout, [&seen, &pressAgain] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen << box->text();
            QTest::keyClick(box, Qt::Key_Return);
            if (seen.size() == 1) // the second Enter comes as soon as the window has its keys
                pressAgain();
        });
        answer.start();
        d.start();
        d.clickGap(1);
        d.retype(u"rossz"_s);
        d.enter();
        QTRY_COMPARE(seen.size(), 2);
        QTest::qWait(200);
        testing::settle();
        QCOMPARE(seen, (QStringList{shared().wrongText, shared().wrongText}));
        QCOMPARE(QApplication::focusWidget(), d.gap(1));
        QVERIFY(!d.locked(1));
        QCOMPARE(d.gap(1)->text(), u"rossz"_s);
        QCOMPARE(d.run().solvedCount(), 0);
    }
};

QTEST_MAIN(GapRealBoxesTest)
#include "test_gap_real_boxes.moc"
