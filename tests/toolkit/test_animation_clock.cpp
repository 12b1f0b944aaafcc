// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared animation clock: when it runs and when it steps, on a time the test sets, through
// real shows, hides and minimising of windows.
#include "animation_clock.h"

#include <QTest>
#include <QWidget>
#include <memory>

using namespace zelmo;

namespace {

// A window with two animated pictures, each counting its steps.
struct AnimatedWindow {
    // The window owns both pictures as their parent and comes first because their initialisers use
    // it. A picture deleted by hand leaves its parent, so it is not deleted twice.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget* first = new QWidget(window.get());
    QWidget* second = new QWidget(window.get());
    int firstSteps = 0;
    int secondSteps = 0;

    AnimatedWindow(int firstInterval, int secondInterval)
    {
        window->resize(200, 100);
        // The step functions capture this object's address, so it must stay where it was built and
        // live as long as its pictures are on the clock.
        AnimationClock::instance().start(first, firstInterval, [this] { ++firstSteps; });
        AnimationClock::instance().start(second, secondInterval, [this] { ++secondSteps; });
    }
    bool show()
    {
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
};

// Lets the clock see what the delivered events changed.
void settle() { QCoreApplication::processEvents(); }

} // namespace

// No test waits out an interval: it sets the time by hand, calls stepDue() itself and then
// compares the step counts.
class AnimationClockTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        now = 0;
        // The clock is one instance shared by all the tests, and this function reads the time
        // through the test object; cleanupTestCase() replaces it before that object goes.
        AnimationClock::instance().setTimeSource([this] { return now; });
    }

    void runsOnlyWhileAPictureIsOnScreen()
    {
        AnimationClock& clock = AnimationClock::instance();
        AnimatedWindow animated(400, 400);
        settle();
        QVERIFY(!clock.running()); // built, not shown

        QVERIFY(animated.show());
        settle();
        QVERIFY(clock.onScreen(animated.first));
        QVERIFY(clock.running());

        animated.first->hide(); // one picture hidden: the other keeps the clock going
        settle();
        QVERIFY(!clock.onScreen(animated.first));
        QVERIFY(clock.running());
        animated.second->hide();
        settle();
        QVERIFY(!clock.running());
        animated.first->show();
        animated.second->show();
        settle();
        QVERIFY(clock.running());

        // The pictures of a minimised window are not hidden one by one, yet they must count as off
        // screen.
        animated.window->showMinimized();
        settle();
        QVERIFY(!clock.onScreen(animated.first) && !clock.onScreen(animated.second));
        QVERIFY(!clock.running());
        animated.window->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(animated.window.get()));
        settle();
        QVERIFY(clock.running());

        animated.window->hide();
        settle();
        QVERIFY(!clock.running());
        QVERIFY(animated.show());
        settle();
        QVERIFY(clock.running());

        clock.stop(animated.first);
        delete animated.second; // a destroyed picture leaves the clock
        settle();
        QVERIFY(!clock.running());
    }

    void eachPictureStepsAtItsIntervalFromItsShowing()
    {
        AnimationClock& clock = AnimationClock::instance();
        now = 1000;
        AnimatedWindow animated(400, 700);
        QVERIFY(animated.show());
        settle();
        // Nothing moves the time during the show, so this is 1000: the first picture is due at
        // 1400 and 1800, the second at 1700.
        const qint64 shown = now;

        now = shown + 350; // not yet
        clock.stepDue();
        QCOMPARE(animated.firstSteps, 0);
        now = shown + 400;
        clock.stepDue();
        QCOMPARE(animated.firstSteps, 1);
        QCOMPARE(animated.secondSteps, 0);
        // At 1700 only the second picture is due: the first stepped at 1400 and waits for 1800.
        now = shown + 700;
        clock.stepDue();
        QCOMPARE(animated.firstSteps, 1);
        QCOMPARE(animated.secondSteps, 1);
        now = shown + 800;
        clock.stepDue();
        QCOMPARE(animated.firstSteps, 2);

        // Hidden, nothing steps; shown again, the count starts afresh.
        animated.window->hide();
        settle();
        // By 6000 both intervals have passed many times over, but neither count may move while the
        // window is hidden.
        now = shown + 5000;
        clock.stepDue();
        QCOMPARE(animated.firstSteps, 2);
        QCOMPARE(animated.secondSteps, 1);
        QVERIFY(animated.show());
        settle();
        // Shown again at 6000, the first picture is due at 6400; at 6350 it must not catch up on
        // steps missed while hidden.
        now = shown + 5000 + 350;
        clock.stepDue();
        QCOMPARE(animated.firstSteps, 2);
        now = shown + 5000 + 400;
        clock.stepDue();
        QCOMPARE(animated.firstSteps, 3);
    }

    void picturesOfOneIntervalShownTogetherStepTogether()
    {
        AnimationClock& clock = AnimationClock::instance();
        AnimatedWindow animated(400, 400);
        QVERIFY(animated.show());
        settle();
        // The time goes 400, 800 and on to 2000. Comparing both counts in every round shows that
        // neither picture falls a step behind the other.
        for (int tick = 1; tick <= 5; ++tick) {
            now += 400;
            clock.stepDue();
            QCOMPARE(animated.firstSteps, tick);
            QCOMPARE(animated.secondSteps, tick);
        }
    }

    void cleanupTestCase()
    {
        AnimationClock::instance().setTimeSource([] { return qint64(0); });
    }

private:
    qint64 now = 0;
};

QTEST_MAIN(AnimationClockTest)
#include "test_animation_clock.moc"
