// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame the four exercise windows share: caption, centring, On Top, Exit, the numbered
// buttons, the "&Char" legend and closing through the frame; the table of the exercises as the
// one place that names them.
#include "accent_keys.h"
#include "d4_window.h"
#include "exercise_frame.h"
#include "exercise_table.h"
#include "fixed_windows.h"
#include "forms.h"
#include "messages.h"
#include "program.h"
#include "units.h"
#include "window_system.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <set>

using namespace zelmo;
using testing::control;
using zelmo::direct_object::D4Window;
using namespace Qt::StringLiterals;

namespace {

// An exercise that exists only in this test, numbered 5 by its row: the frame of exercise 4
// alone, its go-to buttons named by the frame.
ExerciseLayout fifthLayout()
{
    // A copy of exercise 4's layout to change, so that the real window keeps its own.
    ExerciseLayout layout = D4Window::layout();
    // The row gets a fifth button, so it starts 600 twips further left than in exercise 4; with
    // 1440 twips to the inch that is 5/12 of an inch.
    layout.goTo.firstTwips.rx() -= 600;
    // With no stored names left, the frame names the buttons itself, "GoTo1" to "GoTo5", and the
    // test finds them by those names.
    layout.goTo.names.clear();
    return layout;
}

// Hands its table row and the changed layout to the shared frame and adds no controls of its own,
// so what the test sees in it comes from the frame and the row.
class FifthExercise : public ExerciseWindow {
public:
    explicit FifthExercise(const Exercise& exercise)
        : ExerciseWindow(exercise, fifthLayout())
    {
    }

protected:
    bool runGoesOn() const override { return false; } // it has no run
};

} // namespace

// Opens windows by name and drives them with mouse and keys, then asks forms() which are loaded: a
// null from find() is how a test sees that a window has gone. A pointer to a window is therefore
// good only until that window hands over to another, and the tests look the next one up again.
class ExerciseFrameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this once, before the first test.
    void initTestCase()
    {
        testing::prepareWindowTests();
        // A request to end the program is only written down here, so the test process goes on and
        // a test can check that none came.
        forms().setQuit([this](int status) { quitStatus = status; });
    }
    // Runs before each test and each of its data rows; -1 stands for "no quit asked for", so a
    // status from an earlier row can't be taken for a new one.
    void init() { quitStatus = -1; }
    // Runs after a failed row as well: a failing check returns from the test at once, and the
    // windows it left open must not reach the next row.
    void cleanup() { testing::resetWindows(); }

    // Rows shared by four tests, whose own _data slots call this one. QtTest doesn't run a slot
    // ending in _data as a test, and a test fetches only the columns it needs.
    void windows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("charButton");
        QTest::addColumn<QString>("legend");
        QTest::addColumn<QString>("legendText");
        QTest::addColumn<int>("goToAlignment"); // of "Go to exercise:"
        // The legend of exercise 1 starts with a blank that the other three lack, and the text is
        // compared exactly.
        QTest::newRow("d1") << QStringLiteral("d1") << QStringLiteral("Command11")
                            << QStringLiteral("Label6") << QStringLiteral(" ") + legendText
                            << int(Qt::AlignLeft);
        QTest::newRow("d2") << QStringLiteral("d2") << QStringLiteral("Command10")
                            << QStringLiteral("Label3") << legendText << int(Qt::AlignLeft);
        QTest::newRow("d3") << QStringLiteral("d3") << QStringLiteral("Command10")
                            << QStringLiteral("Label3") << legendText << int(Qt::AlignHCenter);
        QTest::newRow("d4") << QStringLiteral("d4") << QStringLiteral("Command9")
                            << QStringLiteral("Label5") << legendText << int(Qt::AlignHCenter);
    }

    void opensCentredTopmostAndChecked_data() { windows_data(); }
    void opensCentredTopmostAndChecked()
    {
        QFETCH(QString, window);
        Form* exercise = testing::openWindow(window);
        // The number in the caption is the last character of the window's name: "d2" gives "
        // Zelmo! ---  13. lecke: 2.".
        QCOMPARE(exercise->windowTitle(),
                 QStringLiteral("  Zelmo! ---  13. lecke: %1.").arg(window.back()));
        QAction* onTop = exercise->findChild<QAction*>(QStringLiteral("mnuOntop"));
        QVERIFY(onTop && onTop->isChecked());
        QCOMPARE(onTop->text(), QStringLiteral("On&Top"));
        QVERIFY(isTopmost(exercise));
        // The whole screen counts, with no space taken off for a task bar. Its top left corner is
        // added below because a second screen needn't start at 0,0. The halves are whole numbers:
        // an outer height of 481 on a screen 1080 high gives (1080 - 481) / 2 = 299.
        const QRect screen = exercise->screen()->geometry();
        const QSize outer = exercise->outerSize();
        QCOMPARE(exercise->frameGeometry().topLeft(),
                 screen.topLeft() + QPoint((screen.width() - outer.width()) / 2,
                                           (screen.height() - outer.height()) / 2));
        QFETCH(int, goToAlignment);
        const auto* goTo = control<QLabel>(exercise, QStringLiteral("Label4"));
        QCOMPARE(goTo->text(), QStringLiteral("Go to exercise:"));
        // A label's alignment also holds a vertical part, which the mask takes off before the
        // comparison.
        QCOMPARE(int(goTo->alignment() & Qt::AlignHorizontal_Mask), goToAlignment);
        // Every control is shown whole inside the window.
        const QRect inside = exercise->client()->rect();
        // Direct children only: a widget's geometry is relative to its parent, so it can be
        // compared with the client area's rectangle only one level down. The empty name matches
        // every child.
        for (QWidget* child :
             exercise->client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(inside.contains(child->geometry()), qPrintable(child->objectName()));
    }

    void onTopTogglesAndEveryVisitStartsTopmost()
    {
        Form* d2 = testing::openWindow(QStringLiteral("d2"));
        QAction* onTop = d2->findChild<QAction*>(QStringLiteral("mnuOntop"));
        // Changing the flags of a shown window can hide or move it in Qt, so the test holds the
        // place here and checks it and the visibility after the switch.
        const QRect place = d2->geometry();
        onTop->trigger();
        QVERIFY(!onTop->isChecked());
        QVERIFY(!isTopmost(d2));
        QVERIFY(d2->isVisible());
        QCOMPARE(d2->geometry(), place);
        onTop->trigger();
        QVERIFY(onTop->isChecked());
        QVERIFY(isTopmost(d2));
        // Leaves exercise 2 unchecked and not topmost before going away; otherwise the checks
        // after the return would pass even if the old state were kept.
        onTop->trigger();
        // To exercise 3 and back: exercise 2 is topmost and checked again.
        QTest::mouseClick(control(d2, QStringLiteral("Command7")), Qt::LeftButton);
        // Exercise 2 is unloaded by now, so d2 and onTop are not used from here on; the window
        // found after the way back is looked up anew.
        Form* d3 = forms().find(QStringLiteral("d3"));
        QVERIFY(d3 && !forms().find(QStringLiteral("d2")));
        QTest::mouseClick(control(d3, QStringLiteral("Command6")), Qt::LeftButton);
        Form* again = forms().find(QStringLiteral("d2"));
        QVERIFY(again);
        QVERIFY(again->findChild<QAction*>(QStringLiteral("mnuOntop"))->isChecked());
        QVERIFY(isTopmost(again));
    }

    // Button names don't follow the numbers: exercise 3 is Command15 in exercise 1 but Command7 in
    // exercise 2, hence a row for each pair. QtTest turns the plain literals into QString for
    // these columns.
    void numberedButtonsGoToTheOtherExercises_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target"); // empty: the window's own number, disabled
        QTest::newRow("d1 2") << "d1"
                              << "Command7"
                              << "d2";
        QTest::newRow("d1 3") << "d1"
                              << "Command15"
                              << "d3";
        QTest::newRow("d1 4") << "d1"
                              << "Command8"
                              << "d4";
        QTest::newRow("d2 1") << "d2"
                              << "Command5"
                              << "d1";
        QTest::newRow("d2 2") << "d2"
                              << "Command6"
                              << "";
        QTest::newRow("d2 3") << "d2"
                              << "Command7"
                              << "d3";
        QTest::newRow("d2 4") << "d2"
                              << "Command8"
                              << "d4";
        QTest::newRow("d3 1") << "d3"
                              << "Command5"
                              << "d1";
        QTest::newRow("d3 2") << "d3"
                              << "Command6"
                              << "d2";
        QTest::newRow("d3 3") << "d3"
                              << "Command7"
                              << "";
        QTest::newRow("d3 4") << "d3"
                              << "Command8"
                              << "d4";
        QTest::newRow("d4 1") << "d4"
                              << "Command5"
                              << "d1";
        QTest::newRow("d4 2") << "d4"
                              << "Command6"
                              << "d2";
        QTest::newRow("d4 3") << "d4"
                              << "Command7"
                              << "d3";
        QTest::newRow("d4 4") << "d4"
                              << "Command10"
                              << "";
    }
    // Follows one of two paths by the row: a window's own number must be disabled and do nothing,
    // any other must replace the window by its target.
    void numberedButtonsGoToTheOtherExercises()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, target);
        Form* exercise = testing::openWindow(window);
        auto* number = control<QPushButton>(exercise, button);
        QVERIFY(number);
        if (target.isEmpty()) {
            QVERIFY(!number->isEnabled());
            // The click is sent all the same, to show that the window stays loaded.
            QTest::mouseClick(number, Qt::LeftButton);
            QVERIFY(forms().find(window));
            return;
        }
        QVERIFY(number->isEnabled());
        QTest::mouseClick(number, Qt::LeftButton);
        // Lets the handing over finish before the test asks which windows are left.
        testing::settle();
        QVERIFY(!forms().find(window));
        QVERIFY(forms().find(target) && forms().find(target)->isVisible());
        // The way from one exercise to another doesn't stop at the menu.
        QVERIFY(!forms().find(menuWindow));
    }

    // One more row of the table is one more exercise: the menu offers it, its window opens from
    // there and from every go-to row, and its own row numbers it.
    void aFifthExerciseIsOneMoreRowOfTheTable()
    {
        // A copy with one row more; the real table is fetched again for the restoring below.
        std::vector<Exercise> table = exerciseTable();
        // The row alone carries what the checks below look for: the number gives the caption "&5"
        // and the title's end ": 5.", the window name is what forms() finds, and make builds the
        // window from the row it is given.
        table.push_back({.number = 5,
                         .window = QStringLiteral("d5"),
                         .menu = {QStringLiteral("AniButton5"), twips(360, 4800, 1215, 630),
                                  QStringLiteral("Label5"), QStringLiteral("A fifth exercise."),
                                  twips(1800, 4800, 3135, 375)},
                         .help = HelpKind::OneGap,
                         .make = [](const Exercise& row) { return new FifthExercise(row); }});
        offerExercises(table);
        // Puts the four exercises back on every way out, a failed check included, and before
        // cleanup() runs; the later tests count on the real table.
        const auto restore = qScopeGuard([] { offerExercises(exerciseTable()); });

        // Opened only after the longer table is on offer, so that the menu has the fifth button.
        Form* menu = testing::openWindow(menuWindow);
        auto* offered = control<QAbstractButton>(menu, QStringLiteral("AniButton5"));
        QVERIFY(offered);
        QCOMPARE(offered->text(), QStringLiteral("&5"));
        QCOMPARE(control<QLabel>(menu, QStringLiteral("Label5"))->text(),
                 QStringLiteral("A fifth exercise."));
        QTest::mouseClick(offered, Qt::LeftButton);
        testing::settle();
        Form* fifth = forms().find(QStringLiteral("d5"));
        QVERIFY(fifth && fifth->isVisible());
        QVERIFY(fifth->windowTitle().endsWith(QStringLiteral(": 5.")));

        // Its own row: "&1" to "&5", its own number disabled.
        const auto row = fifth->findChildren<QPushButton*>(QRegularExpression(u"^GoTo\\d$"_s));
        // The pattern takes "GoTo" and exactly one digit, so other buttons of the window, such as
        // Exit, aren't counted.
        QCOMPARE(row.size(), 5);
        auto* own = control<QPushButton>(fifth, QStringLiteral("GoTo5"));
        QCOMPARE(own->text(), QStringLiteral("&5"));
        QVERIFY(!own->isEnabled());
        // Leaves by a go-to button, which unloads the fifth window; the pointer to it isn't used
        // again.
        QTest::mouseClick(control<QPushButton>(fifth, QStringLiteral("GoTo2")), Qt::LeftButton);
        testing::settle();
        QVERIFY(!forms().find(QStringLiteral("d5")));

        // Every real window's row gets "&5" after its stored buttons, and it opens exercise 5.
        for (const QString& window : {u"d2"_s, u"d1"_s}) {
            Form* exercise = testing::openWindow(window);
            auto* toFifth = control<QPushButton>(exercise, QStringLiteral("GoTo5"));
            QVERIFY2(toFifth, qPrintable(window));
            QCOMPARE(toFifth->text(), QStringLiteral("&5"));
            QTest::mouseClick(toFifth, Qt::LeftButton);
            testing::settle();
            QVERIFY(!forms().find(window));
            QVERIFY(forms().find(QStringLiteral("d5")));
            // Unloaded so that the next pass can't find this pass's window and take it for one
            // that its own click opened.
            forms().unload(QStringLiteral("d5"));
        }
    }

    void everyControlLiesInTheWindowAndTabReachesIt_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& name : {menuWindow, u"d1"_s, u"d2"_s, u"d3"_s, u"d4"_s})
            QTest::newRow(qPrintable(name)) << name;
    }
    // Collects the controls that Tab should reach while checking that each lies inside the window,
    // then presses Tab and compares. Unlike the check on opening, this one goes down through all
    // levels of children.
    void everyControlLiesInTheWindowAndTabReachesIt()
    {
        QFETCH(QString, window);
        Form* form = testing::openWindow(window);
        QWidget* area = form->client();
        std::set<QWidget*> tabStops;
        for (QWidget* widget : area->findChildren<QWidget*>()) {
            if (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"_s))
                continue; // a part Qt builds inside a control
            // A nested widget's position is relative to its own parent, so it is carried over to
            // the client area first: at (10, 5) in a box at (100, 50) it lies at (110, 55).
            const QRect inArea(widget->mapTo(area, QPoint(0, 0)), widget->size());
            QVERIFY2(area->rect().contains(inArea), qPrintable(widget->objectName()));
            // Hidden and disabled controls take no focus, so they are left out. The focus policy
            // is tested by its Tab bit because the wider policies, such as strong focus, contain
            // it too.
            if (widget->isVisibleTo(form) && widget->isEnabled() &&
                (widget->focusPolicy() & Qt::TabFocus))
                tabStops.insert(widget);
        }
        // With no stops found, both loops below would do nothing and the test would pass.
        QVERIFY(!tabStops.empty());
        // Tab from wherever the focus stands reaches every control that takes it, each once
        // before it comes round.
        std::set<QWidget*> reached;
        // Two rounds' worth of presses, so that the starting point doesn't matter: 8 stops get 16
        // presses.
        for (std::size_t press = 0; press < 2 * tabStops.size(); ++press) {
            // Each Tab moves the focus, so the next key goes to the widget that has it now.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            testing::settle();
            reached.insert(QApplication::focusWidget());
        }
        for (QWidget* stop : tabStops)
            QVERIFY2(reached.contains(stop), qPrintable(stop->objectName()));
    }

    void charShowsAndHidesTheLegend_data() { windows_data(); }
    // Shows the legend with the mouse and hides it with Alt+C, so both ways to the button are
    // tried, and each changes the state the other left.
    void charShowsAndHidesTheLegend()
    {
        QFETCH(QString, window);
        QFETCH(QString, charButton);
        QFETCH(QString, legend);
        QFETCH(QString, legendText);
        Form* exercise = testing::openWindow(window);
        auto* button = control<QPushButton>(exercise, charButton);
        auto* label = control<QLabel>(exercise, legend);
        QCOMPARE(button->text(), QStringLiteral("&Char"));
        QCOMPARE(label->text(), legendText);
        QVERIFY(label->isHidden());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(label->isVisible());
        QTest::keyClick(exercise, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(label->isHidden()); // an access key presses its button with a short animation
    }

    void everyControlHasAnAccessibleName_data() { windows_data(); }
    void everyControlHasAnAccessibleName()
    {
        // What a screen reader says: the caption without "&", or what the box is for; a piece of
        // a text, which takes no typing, is read by its text alone, which a name would repeat.
        QFETCH(QString, window);
        Form* exercise = testing::openWindow(window);
        const auto controls = exercise->client()->findChildren<QWidget*>();
        int checked = 0;
        for (QWidget* widget : controls) {
            // Labels and plain containers are passed over; only buttons, lists to choose from and
            // text boxes need a name.
            if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QComboBox*>(widget) &&
                !qobject_cast<QTextEdit*>(widget))
                continue;
            ++checked;
            const QString name = testing::spokenName(widget);
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            const auto* box = qobject_cast<QTextEdit*>(widget);
            // All the conditions count: a read-only box with neither a name nor any visible text
            // would say nothing, and so it fails.
            const bool readByText = box && box->isReadOnly() && name.isEmpty() &&
                                    !box->toPlainText().trimmed().isEmpty();
            // A button's name may say more than its caption but must contain it: "&Char" needs
            // "Char" somewhere. Another control needs a name that isn't just its object name.
            const bool said = button
                                  ? name.contains(QString(button->text()).remove(u'&'))
                                  : readByText || (!name.isEmpty() && name != widget->objectName());
            QVERIFY2(said && !name.contains(u'&'),
                     qPrintable(widget->objectName() + QStringLiteral(": ") + name));
        }
        // Keeps the loop from passing because it found hardly any controls.
        QVERIFY(checked >= 8);
    }

    void exitAndClosingThroughTheFrame_data() { windows_data(); }
    // Two ways out with different ends: Exit leads back to the menu, closing by the frame leads
    // nowhere.
    void exitAndClosingThroughTheFrame()
    {
        QFETCH(QString, window);
        Form* exercise = testing::openWindow(window);
        QTest::keyClick(exercise, Qt::Key_E, Qt::AltModifier);
        // Waits, since the access key presses Exit with a short animation and the window goes only
        // after it.
        QTRY_VERIFY(!forms().find(window));
        QVERIFY(forms().find(menuWindow));
        // The menu that Exit opened must go, or the check below that closing opens no menu could
        // not hold.
        forms().unload(menuWindow);
        // Closing through the frame opens no other window.
        forms().show(backgroundWindow);
        // The first window is gone, so the pointer is set to a newly opened one.
        exercise = testing::openWindow(window);
        exercise->close();
        QVERIFY(!forms().find(window));
        QVERIFY(!forms().find(menuWindow));
        // Still the value from init(): neither way out has asked the program to end.
        QCOMPARE(quitStatus, -1);
    }

    // Escape brings the keyboard back to the answer box from any control while a run goes on,
    // as the window's run says, and leaves it where it is while none does.
    void escapeReturnsToTheAnswerWhileARunGoesOn_data()
    {
        // Where Exit (Command3) is expected after Escape, the key must have changed nothing; where
        // Text1 is, a run goes on.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("clicks"); // before the focus goes to Exit
        QTest::addColumn<QString>("focused");    // after Escape on Exit
        QTest::newRow("d1 before Start") << u"d1"_s << QStringList{} << u"Command3"_s;
        QTest::newRow("d1 in a run") << u"d1"_s << QStringList{u"Command1"_s} << u"Text1"_s;
        // The order of the clicks counts: Command9 chooses the extended run, then Command1 starts
        // it.
        QTest::newRow("d1 in an extended run")
            << u"d1"_s << QStringList{u"Command9"_s, u"Command1"_s} << u"Text1"_s;
        QTest::newRow("d1 a choice ends the run")
            << u"d1"_s << QStringList{u"Command1"_s, u"Command10"_s} << u"Command3"_s;
        QTest::newRow("d4 before Start") << u"d4"_s << QStringList{} << u"Command3"_s;
        QTest::newRow("d4 in a run") << u"d4"_s << QStringList{u"Command1"_s} << u"Text1"_s;
        QTest::newRow("d4 Plus ends the run")
            << u"d4"_s << QStringList{u"Command1"_s, u"Plus"_s} << u"Command3"_s;
    }
    void escapeReturnsToTheAnswerWhileARunGoesOn()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, clicks);
        QFETCH(QString, focused);
        Form* exercise = testing::openWindow(window);
        for (const QString& name : clicks) {
            QTest::mouseClick(control<QAbstractButton>(exercise, name), Qt::LeftButton);
            testing::settle();
        }
        QWidget* exit = control(exercise, u"Command3"_s);
        // Focus is set without a click, which would leave the window.
        exit->setFocus();
        testing::settle();
        // Makes sure that Exit really has the focus; without this the rows that expect it there
        // after Escape would prove little.
        QCOMPARE(QApplication::focusWidget(), exit);
        QTest::keyClick(exit, Qt::Key_Escape);
        testing::settle();
        // Checked first because the next line reads the name through the pointer.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    }

    void noButtonHasTheFocusFromABoxBackToTheAnswer_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key"); // with Alt: the access key of the button that opens a box
        for (const QString& window : {u"d1"_s, u"d2"_s, u"d3"_s, u"d4"_s}) {
            QTest::addRow("%s Help", qPrintable(window)) << window << int(Qt::Key_H);
            // The solution is on Alt+L in exercise 4 and on Alt+O in the other three.
            QTest::addRow("%s Solution", qPrintable(window))
                << window << int(window == u"d4" ? Qt::Key_L : Qt::Key_O);
        }
    }
    void noButtonHasTheFocusFromABoxBackToTheAnswer()
    {
        // The access key gives its button the focus and opens the real box; once the box has
        // closed, the focus goes back to the answer and comes to no button on its way, where a
        // screen reader would read it.
        QFETCH(QString, window);
        QFETCH(int, key);
        Form* exercise = testing::openWindow(window);
        // With no message service set, the program opens a real QMessageBox, which the timer below
        // looks for.
        setMessageService(nullptr);
        // Starts the run, which puts the focus in the answer box; that widget is the one the focus
        // must come back to.
        QTest::mouseClick(control<QAbstractButton>(exercise, u"Command1"_s), Qt::LeftButton);
        testing::settle();
        QWidget* answer = QApplication::focusWidget();
        QVERIFY(qobject_cast<QTextEdit*>(answer));
        // Empty until the box has been seen; this also switches on the recording of focus changes.
        QString shown;
        // Guarded pointers: a widget destroyed before the check reads as null instead of dangling.
        QList<QPointer<QWidget>> focusedAfterBox;
        const QMetaObject::Connection follow =
            connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* now) {
                // The button does get the focus from its access key before the box opens, and that
                // is allowed, so only changes after the box was seen count. The new widget is null
                // when the program loses the focus, and widgets of the box itself belong to
                // another window.
                if (!shown.isEmpty() && now && now->window() == exercise)
                    focusedAfterBox << now;
            });
        // A modal box can run its own event loop inside the key press below, which then doesn't
        // return until the box closes. A timer still fires in that loop and can answer; a tick
        // that finds no box does nothing and the next comes 50 ms later.
        QTimer answerBox;
        answerBox.setInterval(50);
        connect(&answerBox, &QTimer::timeout, this, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // Saved before Return is sent: closing the box moves the focus, and the recorder
                // must already find the text there.
                shown = box->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        answerBox.start();
        QTest::keyClick(answer, Qt::Key(key), Qt::AltModifier);
        QTRY_VERIFY(!shown.isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), answer);
        testing::settle();
        // The recorder holds references to local variables, so it is cut off once the focus has
        // settled.
        disconnect(follow);
        // Compared again after settling, since the focus must also stay in the answer box.
        QCOMPARE(QApplication::focusWidget(), answer);
        // Without a recorded change the loop below would have nothing to check and would pass.
        QVERIFY(!focusedAfterBox.isEmpty());
        for (const QPointer<QWidget>& focused : focusedAfterBox)
            QVERIFY2(focused && !qobject_cast<QAbstractButton*>(focused.data()),
                     qPrintable(focused ? focused->objectName() : u"(gone)"_s));
    }

private:
    // Written by the quit handler set in initTestCase(), reset by init() for each row.
    int quitStatus = -1;
};

// Supplies main() with a QApplication and runs the private slots. The moc file is included after
// it because the class with Q_OBJECT is declared in this source file, not in a header.
QTEST_MAIN(ExerciseFrameTest)

#include "test_exercise_frame.moc"
