// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up, the splash, the menu, the about box and the end of the program, through the registry
// and real clicks, with the real timers.
#include "fixed_windows.h"
#include "forms.h"
#include "messages.h"
#include "picture.h"
#include "pictures.h"
#include "shared.h"
#include "sobre.h"
#include "spoken_events.h"
#include "window_system.h"
#include "window_test.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace zelmo;
using testing::control;

namespace {

// Drives the windows through the forms() registry and checks what each step leaves behind: which
// forms exist, their titles, what was shown, and the status passed to the quit callback. The same
// aboutWindow serves as the timed splash while shared().splashDone is false and as the about box
// once it is true, so tests that need one of the two set the flag before showing it. Message boxes
// go to the recorder, which answers them at once; one test swaps in DesktopMessages to get a real
// box and then puts the recorder back.
const QString menuTitle = QStringLiteral("  Zelmo! ---  13. lecke");

// Finds an action by object name, so a test can trigger it without opening its menu. Callers use
// the result unchecked, so the name must be that of an existing action.
QAction* menuItem(QWidget* window, const QString& name)
{
    return window->findChild<QAction*>(name);
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testing::prepareWindowTests();
        // Ending the program only stores the status here, so the test process goes on and can look
        // at the windows afterwards.
        forms().setQuit([this](int status) { quitStatus = status; });
    }
    void init()
    {
        // -1 stands for "no end asked for", which keeps it apart from the status 0 of a normal
        // end.
        quitStatus = -1;
        recorder.clear();
    }
    void cleanup() { testing::resetWindows(); }

    void theSplashGivesWayToTheMenuAfter800ms()
    {
        // Resets the whole shared state, not just splashDone, so the wrongText compared at the end
        // cannot be left over from an earlier test.
        shared() = {};
        forms().show(aboutWindow);
        Form* splash = forms().find(aboutWindow);
        QVERIFY(splash && splash->isVisible());
        QCOMPARE(splash->windowTitle(), QStringLiteral("  About Zelmo!"));
        QCOMPARE(splash->cursor().shape(), Qt::WaitCursor);
        // The hourglass is over the whole window, the small picture included.
        QCOMPARE(control(splash, QStringLiteral("Image2"))->cursor().shape(), Qt::WaitCursor);
        // isHidden() asks about the button itself; !isVisible() would also hold if only its window
        // were not showing.
        QVERIFY(control<QPushButton>(splash, QStringLiteral("Command1"))->isHidden());
        QVERIFY(isTopmost(splash));
        QVERIFY(!forms().find(menuWindow));

        // Once the splash is painted, the background and the menu are built, hidden, not loaded.
        QTRY_VERIFY_WITH_TIMEOUT(forms().isPrepared(menuWindow), 3000);
        QVERIFY(forms().isPrepared(backgroundWindow));
        QVERIFY(!forms().find(menuWindow));
        QVERIFY(!forms().find(backgroundWindow));
        QVERIFY(splash->isVisible());

        QTRY_VERIFY_WITH_TIMEOUT(forms().find(menuWindow), 3000);
        testing::settle();
        // A window counts as prepared only until it is shown: where find() returned null before,
        // isPrepared() was true, and now it is the other way round.
        QVERIFY(!forms().isPrepared(menuWindow));
        QVERIFY(!forms().isPrepared(backgroundWindow));
        QVERIFY(!forms().find(aboutWindow));
        QVERIFY(shared().splashDone);
        Form* menu = forms().find(menuWindow);
        Form* background = forms().find(backgroundWindow);
        QVERIFY(background && background->isVisible());
        QVERIFY(background->isMaximized());
        QCOMPARE(background->windowTitle(), QStringLiteral("   Z E L M O  !"));
        QVERIFY(!isTopmost(background));
        QVERIFY(menu->isVisible());
        QVERIFY(isTopmost(menu));
        QCOMPARE(menu->windowTitle(), menuTitle);
        QCOMPARE(titleText(), menuTitle);
        QCOMPARE(
            shared().wrongText,
            QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too."));
    }

    void theInformationOpenedOnTheSplashOutlivesIt()
    {
        // A click on the small picture during the splash opens the real modal box; the splash
        // timer still gives way to the menu while the box is open, and the box stays until OK.
        DesktopMessages desktop;
        setMessageService(&desktop);
        shared() = {};
        // The QPointer turns null when the form is deleted, which lets the end of the test tell a
        // destroyed splash from a hidden one.
        QPointer<Form> splash = forms().show(aboutWindow);
        QVERIFY(splash);
        QString seen;
        // Set before the click and late enough for the 800 ms splash to be over. It fires from the
        // event loop inside the QTRY wait below; if no box is open then, seen stays empty and that
        // wait fails.
        QTimer::singleShot(1500, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Each bool is written as 1 or 0, so the expected "About Zelmo!|1|1|1" means box
            // visible, menu present with the splash gone, and box active. It is taken before
            // Return closes the box.
            seen = QStringLiteral("%1|%2|%3|%4")
                       .arg(box->windowTitle())
                       .arg(box->isVisible())
                       .arg(forms().find(menuWindow) && !forms().find(aboutWindow))
                       .arg(QApplication::activeWindow() == box);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::mouseClick(control(splash, QStringLiteral("Image2")), Qt::LeftButton);
        // The box runs no event loop of its own: the click has returned, the box is open.
        QVERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
        QTRY_COMPARE_WITH_TIMEOUT(seen, QStringLiteral("About Zelmo!|1|1|1"), 5000);
        // The recorder must be back before desktop goes out of scope, and later tests read their
        // boxes from it.
        setMessageService(&recorder);
        testing::settle();
        QVERIFY(splash.isNull());
        QVERIFY(shared().splashDone);
        QVERIFY(forms().find(menuWindow)->isVisible());
    }

    void theAnimationCyclesThroughThreeFrames()
    {
        shared().splashDone = true;
        auto* about = qobject_cast<Sobre*>(forms().show(aboutWindow));
        QVERIFY(about);
        auto* shown = control<PictureBox>(about, QStringLiteral("Image1"));
        // Compares addresses, not pixels: the picture box must point at the very object
        // aboutFrame() returns, so that function has to give the same object for the same index.
        QCOMPARE(shown->picture(), &aboutFrame(0));
        // Each wait ends as soon as its frame is up, with 2000 ms as the limit, so the test does
        // not depend on the exact interval of the animation.
        QTRY_COMPARE_WITH_TIMEOUT(shown->picture(), &aboutFrame(1), 2000);
        QTRY_COMPARE_WITH_TIMEOUT(shown->picture(), &aboutFrame(2), 2000);
        QTRY_COMPARE_WITH_TIMEOUT(shown->picture(), &aboutFrame(0), 2000);
        QVERIFY(forms().find(aboutWindow)); // about mode: no splash timer
    }

    void theMenuButtonsStepThroughTheirFramesOnScreen()
    {
        // What reaches the window's buffer, not what the button would paint when asked: where the
        // window system does not show the frames (here), every step must repaint the button.
        Form* menu = testing::openWindow(menuWindow);
        QWidget* button = control(menu, QStringLiteral("AniButton1"));
        QList<QImage> seen;
        // Grabs the button's area from the screen, keeps the picture if its pixels differ from
        // those already kept, and returns how many different ones there are. A failed grab gives a
        // null image and is not counted.
        const auto look = [&] {
            // grabWindow() takes coordinates relative to the window it is given, so the button's
            // corner is mapped to the menu even if the button is nested deeper.
            const QPoint at = button->mapTo(menu, QPoint(0, 0));
            const QImage shown =
                menu->screen()
                    ->grabWindow(menu->winId(), at.x(), at.y(), button->width(), button->height())
                    .toImage();
            if (!shown.isNull() && !seen.contains(shown))
                seen.append(shown);
            return seen.size();
        };
        // Each poll calls look() again, so the waiting itself collects the frames. A frame that
        // comes round a second time adds nothing to the count.
        QTRY_COMPARE_WITH_TIMEOUT(look(), buttonFrameCount, 4000);
    }

    void helpAboutOpensTheAboutBoxBesideTheMenu()
    {
        shared().splashDone = true;
        Form* menu = testing::openWindow(menuWindow);
        menuItem(menu, QStringLiteral("mnuabout"))->trigger();
        Form* about = forms().find(aboutWindow);
        QVERIFY(about && about->isVisible());
        auto* ok = control<QPushButton>(about, QStringLiteral("Command1"));
        QVERIFY(!ok->isHidden() && ok->isEnabled());
        QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(menu->isVisible());
        // Choosing About again only brings the box forward.
        menuItem(menu, QStringLiteral("mnuabout"))->trigger();
        // The same pointer shows that no second form was made.
        QCOMPARE(forms().find(aboutWindow), about);
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!forms().find(aboutWindow));
        QVERIFY(forms().find(menuWindow));
        QVERIFY(shared().splashDone);
        // Closing the about box must not count as ending the program.
        QCOMPARE(quitStatus, -1);
    }

    void theAboutBoxFramesItsPanelEvenly()
    {
        // The box is as large as what it shows: the hidden frame stores below the panel take
        // no room.
        shared().splashDone = true;
        Form* about = testing::openWindow(aboutWindow);
        const QRect panel = control(about, QStringLiteral("SSPanel1"))->geometry();
        const QRect inside = about->client()->rect();
        // QRect::right() is left + width - 1 for both rectangles, so the offset cancels out. With
        // a client 100 wide and a panel at 10 that is 80 wide, 99 - 89 gives 10, the left margin.
        QCOMPARE(inside.right() - panel.right(), panel.left());
        QCOMPARE(inside.bottom() - panel.bottom(), panel.top());
        for (const char* store : {"Image3", "Image4", "Image5"})
            QVERIFY(control(about, QLatin1String(store))->isHidden());
    }

    void theSmallPictureShowsTheInformation()
    {
        shared().splashDone = true;
        Form* about = testing::openWindow(aboutWindow);
        QTest::mouseClick(control(about, QStringLiteral("Image2")), Qt::LeftButton);
        // The recorder closes the box before the click returns, so no wait is needed.
        QCOMPARE(recorder.boxes.size(), std::size_t(1));
        QCOMPARE(recorder.last().caption, QStringLiteral("About Zelmo!"));
        QCOMPARE(recorder.last().style, MessageStyle::Information);
        const QStringList lines = recorder.last().text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines[0].startsWith(QStringLiteral("     ")) && lines[0].contains(u"Brevanto"));
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[3], QString());
        QCOMPARE(lines[4], QStringLiteral("     If you have any remark or suggestion, or you just "
                                          "want to let us know you are using the program, please "
                                          "contact me:  "));
        QCOMPARE(lines[5], QString(49, QLatin1Char(' ')) + contactAddress);

        // From the keyboard: Tab reaches the picture and Space shows the same message.
        QWidget* picture = control(about, QStringLiteral("Image2"));
        picture->setFocus();
        QVERIFY(picture->hasFocus());
        QTest::keyClick(picture, Qt::Key_Space);
        QCOMPARE(recorder.boxes.size(), std::size_t(2));
        // The first box came from the mouse and the last from the keyboard, so this compares the
        // two ways of asking.
        QCOMPARE(recorder.last().text, recorder.boxes.front().text);
    }

    void endWithTheAboutBoxOpenEndsEverything()
    {
        shared().splashDone = true;
        Form* menu = testing::openWindow(menuWindow);
        menuItem(menu, QStringLiteral("mnuabout"))->trigger();
        Form* about = forms().find(aboutWindow);
        // The background is up although only the menu was opened. These pointers are read again
        // after the click on End, so ending has to hide the windows, not destroy them during the
        // click.
        Form* background = forms().find(backgroundWindow);
        QTest::mouseClick(control(menu, QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(quitStatus, 0);
        QVERIFY(!about->isVisible() && !menu->isVisible() && !background->isVisible());
    }

    void endIsReachableByItsAccessKey()
    {
        Form* menu = testing::openWindow(menuWindow);
        // The key goes to the menu window and not to the button, so it is the access key that is
        // tested.
        QTest::keyClick(menu, Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(quitStatus, 0); // an access key presses its button with a short animation
    }

    void closingTheMenuLeavesTheBackgroundAndClosingThatEnds()
    {
        Form* menu = testing::openWindow(menuWindow);
        menu->close();
        QVERIFY(!forms().find(menuWindow));
        Form* background = forms().find(backgroundWindow);
        QVERIFY(background && background->isVisible());
        QCOMPARE(quitStatus, -1);
        // Only this second close may move quitStatus from -1 to 0; it was still -1 with the menu
        // gone.
        background->close();
        QCOMPARE(quitStatus, 0);
    }

    void theMenuOpensEachExerciseAndComesBack_data()
    {
        // The button names do not follow the exercise numbers: exercise 2 is opened by AniButton3,
        // for instance. The pairs have to be kept as they are listed.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("1") << QStringLiteral("AniButton1") << QStringLiteral("d1");
        QTest::newRow("2") << QStringLiteral("AniButton3") << QStringLiteral("d2");
        QTest::newRow("3") << QStringLiteral("AniButton4") << QStringLiteral("d3");
        QTest::newRow("4") << QStringLiteral("AniPushButton1") << QStringLiteral("d4");
    }
    void theMenuOpensEachExerciseAndComesBack()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        // The second visit shows that coming back leaves a menu that can open the exercise again.
        for (int visit = 0; visit < 2; ++visit) {
            Form* menu = testing::openWindow(menuWindow);
            QTest::mouseClick(control(menu, button), Qt::LeftButton);
            testing::settle();
            QVERIFY(!forms().find(menuWindow));
            Form* exercise = forms().find(window);
            QVERIFY(exercise && exercise->isVisible());
            // back() is the last character of the window's name, so "d3" gives the menu title
            // followed by ": 3.".
            QCOMPARE(exercise->windowTitle(),
                     menuTitle + QStringLiteral(": %1.").arg(window.back()));
            QTest::mouseClick(control(exercise, QStringLiteral("Command3")), Qt::LeftButton);
            testing::settle();
            QVERIFY(!forms().find(window));
            QVERIFY(forms().find(menuWindow));
            QCOMPARE(forms().find(menuWindow)->windowTitle(), menuTitle);
        }
        QVERIFY(forms().find(backgroundWindow)->isVisible());
        QCOMPARE(quitStatus, -1);
    }

    void everyControlHasAnAccessibleName()
    {
        for (const QString& name : {menuWindow, aboutWindow}) {
            Form* window = forms().show(name);
            // findChildren() also returns hidden buttons, so a button needs a name even while it
            // is not shown.
            for (QPushButton* button : window->findChildren<QPushButton*>())
                QVERIFY2(!testing::spokenName(button).isEmpty(), qPrintable(button->objectName()));
        }
        QCOMPARE(testing::spokenName(
                     control<QPushButton>(forms().find(menuWindow), QStringLiteral("Command1"))),
                 QStringLiteral("End"));
    }

    void theAboutBoxIsReadInWordsAsItOpens()
    {
        shared().splashDone = true;
        Form* menu = testing::openWindow(menuWindow);
        // Has to exist before the action is triggered, or the events sent while the box opens
        // would be missed.
        testing::SpokenEvents heard;
        menuItem(menu, QStringLiteral("mnuabout"))->trigger();
        testing::settle();
        Form* about = forms().find(aboutWindow);
        QVERIFY(about);
        // Its caption stays its name; what it shows, the spaced title in one word, is described.
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(about);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("  About Zelmo!"));
        QCOMPARE(box->text(QAccessible::Description),
                 QStringLiteral("Zelmo! Magyar mint idegen nyelv, Hungarian as a foreign language. "
                                "On the basis of the book Brevanto. Exercises for lesson 13. For "
                                "more information click here."));
        // Having the description ready for a query is not enough; its change must also be
        // announced for the box.
        QVERIFY(heard.sent(QAccessible::DescriptionChanged, about));
    }

    void everyWindowIsNamedByItsCaption_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("splashDone");
        // One window in two rows: the flag decides whether it opens as the splash or as the about
        // box.
        QTest::newRow("splash") << aboutWindow << false;
        QTest::newRow("about box") << aboutWindow << true;
        for (const QString& window :
             {backgroundWindow, menuWindow, QStringLiteral("d1"), QStringLiteral("d2"),
              QStringLiteral("d3"), QStringLiteral("d4")})
            QTest::newRow(qPrintable(window)) << window << true;
    }
    void everyWindowIsNamedByItsCaption()
    {
        QFETCH(QString, window);
        QFETCH(bool, splashDone);
        // Set before the window opens, because the flag is what selects the form the about window
        // takes.
        shared().splashDone = splashDone;
        Form* shown = testing::openWindow(window);
        QVERIFY(shown && !shown->windowTitle().isEmpty());
        QCOMPARE(testing::spokenName(shown), shown->windowTitle());
    }

private:
    // Its constructor installs it as the message service, so recording starts when the test object
    // is made.
    testing::RecordingMessages recorder;
    int quitStatus = -1;
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Made after the application and therefore destroyed before it, which is when the recorder
    // takes itself out as message service.
    ShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_shell.moc"
