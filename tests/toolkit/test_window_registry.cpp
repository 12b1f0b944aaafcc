// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window registry: show loads once, unload destroys, the next show builds anew, closing
// through the frame unloads, the last window ends the program, and topmost keeps the place.
#include "controls.h"
#include "dispatch.h"
#include "forms.h"
#include "recording_messages.h"
#include "spoken_events.h"
#include "units.h"
#include "window_events.h"
#include "window_system.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

using namespace zelmo;

namespace {

// The log shared by all forms in these tests, in the order things happen. Each entry is a step and
// a form name, such as "build:one", so a test can check both how often a step ran and what came
// before it.
QStringList events;

// A form that logs its construction, its load and its unload handler, which lets the tests tell a
// window that is merely built from one that is loaded.
class CountingForm : public Form {
public:
    explicit CountingForm(const QString& name, bool controlBox = true)
        : Form(name, {.widthTwips = 4500, .heightTwips = 3000, .controlBox = controlBox})
    {
        // The handover test looks this button up by its object name, so the name must stay in step
        // with it.
        makeButton(client(), QStringLiteral("Command1"), QStringLiteral("&OK"),
                   twips(120, 120, 1200, 495), font());
        events << QStringLiteral("build:") + name;
    }
    void load() override
    {
        events << QStringLiteral("load:") + objectName();
        // Set here and not in the constructor: 7 proves that the load ran on this instance, while
        // a form that is only built still holds 0.
        value = 7;
    }
    void unloadHandler() override { events << QStringLiteral("unload:") + objectName(); }
    int value = 0;
};

} // namespace

class WindowRegistryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, so the factories registered here have to outlast the registry reset that follows
    // each test. The third form is built without a control box.
    void initTestCase()
    {
        installFontSubstitutes();
        forms().registerForm(QStringLiteral("one"),
                             [] { return new CountingForm(QStringLiteral("one")); });
        forms().registerForm(QStringLiteral("two"),
                             [] { return new CountingForm(QStringLiteral("two")); });
        forms().registerForm(QStringLiteral("fixed"),
                             [] { return new CountingForm(QStringLiteral("fixed"), false); });
        // Records the exit status instead of quitting, so the test process lives on when the
        // registry ends the program.
        forms().setQuit([this](int status) { quitStatus = status; });
    }
    void init()
    {
        events.clear();
        // -1 means that no quit was asked for; a normal end reports 0.
        quitStatus = -1;
    }
    // Several tests end the program, after which show() gives null. The reset makes the registry
    // usable again for the next test.
    void cleanup() { testing::resetRegistry(); }

    void showLoadsOnceAndThenOnlyBringsForward()
    {
        Form* first = forms().show(QStringLiteral("one"));
        QVERIFY(first && first->isVisible());
        // The second show returns the same form and adds nothing to the log; a name that was never
        // registered gives null.
        QCOMPARE(forms().show(QStringLiteral("one")), first);
        QCOMPARE(events, (QStringList{QStringLiteral("build:one"), QStringLiteral("load:one")}));
        QCOMPARE(forms().show(QStringLiteral("nowhere")), nullptr);
    }

    void aPreparedWindowLoadsOnlyWhenShown()
    {
        forms().prepare(QStringLiteral("one"));
        forms().prepare(QStringLiteral("one")); // built once
        QCOMPARE(events, QStringList{QStringLiteral("build:one")});
        QVERIFY(forms().isPrepared(QStringLiteral("one")));
        // find() knows loaded windows only, so a prepared one is reported by isPrepared() alone.
        QVERIFY(!forms().find(QStringLiteral("one")));

        // Unloading the only loaded window ends the program: a prepared one does not count.
        forms().show(QStringLiteral("two"));
        forms().unload(QStringLiteral("two"));
        QCOMPARE(quitStatus, 0);
        // The unload above ended the program, so the registry must be reset before anything can be
        // shown again.
        testing::resetRegistry();
        events.clear();

        forms().prepare(QStringLiteral("one"));
        auto* shown = static_cast<CountingForm*>(forms().show(QStringLiteral("one")));
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->value, 7);
        // The build comes from prepare() and the load from show(): the prepared instance is used,
        // not a second one.
        QCOMPARE(events, (QStringList{QStringLiteral("build:one"), QStringLiteral("load:one")}));
        QVERIFY(!forms().isPrepared(QStringLiteral("one")));
        forms().prepare(QStringLiteral("one")); // loaded already: nothing to build
        QCOMPARE(events.size(), 2);

        // A window unloaded after its prepared show is built anew next time.
        forms().show(QStringLiteral("two"));
        forms().unload(QStringLiteral("one"));
        events.clear();
        forms().show(QStringLiteral("one"));
        QCOMPARE(events, (QStringList{QStringLiteral("build:one"), QStringLiteral("load:one")}));
    }

    void endingTheProgramDestroysPreparedWindows()
    {
        forms().show(QStringLiteral("one"));
        forms().prepare(QStringLiteral("two"));
        QVERIFY(forms().isPrepared(QStringLiteral("two")));
        forms().endProgram();
        QVERIFY(!forms().isPrepared(QStringLiteral("two")));
        QCOMPARE(forms().show(QStringLiteral("two")), nullptr);
    }

    void unloadDestroysAndTheNextShowBuildsAnew()
    {
        // Stays loaded throughout, so that unloading the second window leaves the program running,
        // as the last check confirms.
        forms().show(QStringLiteral("one"));
        auto* first = static_cast<CountingForm*>(forms().show(QStringLiteral("two")));
        // A mark that differs from both the initial 0 and the loaded 7, so state carried over to
        // the next instance would show.
        first->value = 99;
        QPointer<Form> gone = first;
        forms().unload(QStringLiteral("two"));
        // The form is deleted through a deferred delete event. No event loop runs here, so the
        // event is delivered by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
        QVERIFY(!forms().find(QStringLiteral("two")));
        auto* again = static_cast<CountingForm*>(forms().show(QStringLiteral("two")));
        QCOMPARE(again->value, 7); // what the load sets, nothing kept from the last visit
        QCOMPARE(events.count(QStringLiteral("build:two")), 2);
        QCOMPARE(events.count(QStringLiteral("unload:two")), 1);
        QCOMPARE(quitStatus, -1);
    }

    // While a screen reader listens, an unloaded window stays, hidden and answering, until the
    // next one goes; without one it goes at once.
    void anUnloadedWindowStaysWhileAScreenReaderListens_data()
    {
        QTest::addColumn<bool>("heard");
        QTest::newRow("a screen reader listens") << true;
        QTest::newRow("none listens") << false;
    }
    void anUnloadedWindowStaysWhileAScreenReaderListens()
    {
        QFETCH(bool, heard);
        // Held in an optional so that the listener exists only in the row that needs it, and then
        // until the test returns.
        std::optional<testing::SpokenEvents> reader;
        if (heard)
            reader.emplace();
        forms().show(QStringLiteral("one"));
        QPointer<Form> first = forms().show(QStringLiteral("two"));
        const QAccessibleInterface* asked = QAccessible::queryAccessibleInterface(first);
        // The id is kept rather than the interface pointer, because looking up an id is still
        // valid after the interface has gone, when it yields null.
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(asked));
        forms().unload(QStringLiteral("two"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(!first.isNull(), heard);
        QCOMPARE(QAccessible::accessibleInterface(id) != nullptr, heard);
        if (heard) {
            QVERIFY(!first->isVisible());
            QVERIFY(isRetired(first));
        }
        // The retired window is not brought back: the name gets a new form even while the old one
        // still exists.
        QPointer<Form> second = forms().show(QStringLiteral("two"));
        QVERIFY(second != first);
        forms().unload(QStringLiteral("two"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // With a reader, the first window lasted until this second unload, which released it and
        // kept the second in its place. Without one, both went at their own unload.
        QVERIFY(first.isNull());
        QCOMPARE(!second.isNull(), heard);
        // Ending the program releases the last retired window too, so none outlives it.
        forms().endProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(second.isNull());
    }

    void closingThroughTheFrameUnloadsJustThatWindow()
    {
        forms().show(QStringLiteral("one"));
        Form* two = forms().show(QStringLiteral("two"));
        QVERIFY(QTest::qWaitForWindowExposed(two));
        two->close();
        // The window is out of the registry as soon as close() returns, without a turn of the
        // event loop.
        QVERIFY(!forms().find(QStringLiteral("two")));
        QVERIFY(forms().find(QStringLiteral("one")));
        QVERIFY(events.contains(QStringLiteral("unload:two")));
        QCOMPARE(quitStatus, -1);
    }

    void aWindowWithoutControlBoxCannotBeClosedByTheUser()
    {
        Form* fixed = forms().show(QStringLiteral("fixed"));
        // The close is refused: the form stays loaded and visible.
        fixed->close();
        QVERIFY(forms().find(QStringLiteral("fixed")));
        QVERIFY(fixed->isVisible());
    }

    void theLastWindowGoneEndsTheProgram()
    {
        forms().show(QStringLiteral("one"));
        forms().show(QStringLiteral("two"))->close();
        QCOMPARE(quitStatus, -1);
        // The name is still loaded, so show() hands back the existing window. Closing it leaves
        // none loaded, and the status goes from -1 to 0.
        forms().show(QStringLiteral("one"))->close();
        QCOMPARE(quitStatus, 0);
        QVERIFY(forms().ended());
    }

    void endProgramClosesEveryWindowWithoutUnloadHandlers()
    {
        Form* one = forms().show(QStringLiteral("one"));
        Form* two = forms().show(QStringLiteral("two"));
        forms().endProgram();
        QCOMPARE(quitStatus, 0);
        // The raw pointers are read after the program has ended, which relies on the forms being
        // hidden at once but destroyed later.
        QVERIFY(!one->isVisible() && !two->isVisible());
        QVERIFY(!events.contains(QStringLiteral("unload:one")));
        QVERIFY(!events.contains(QStringLiteral("unload:two")));
        QCOMPARE(forms().show(QStringLiteral("one")), nullptr); // nothing runs after the end
    }

    void aWindowThatHandedOverTakesNoFurtherAction()
    {
        Form* one = forms().show(QStringLiteral("one"));
        QPushButton* button = one->findChild<QPushButton*>(QStringLiteral("Command1"));
        QAction* item =
            makeMenuItem(makeMenu(one, QStringLiteral("mnuFile"), QStringLiteral("&File")),
                         QStringLiteral("mnuOpen"), QStringLiteral("&Open"));
        QStringList acted;
        onClick(button, [&acted] { acted << QStringLiteral("click"); });
        onClick(item, [&acted] { acted << QStringLiteral("menu item"); });
        // With an interval of 0 the timer fires at every turn of the event loop, so a tick that
        // slipped through after the handover would soon be seen.
        QTimer* timer = makeTimer(one, QStringLiteral("Timer1"), 0);
        onTick(timer, [&acted] { acted << QStringLiteral("tick"); });
        timer->start();
        // Proves that the timer works beforehand; otherwise the absence of ticks later would mean
        // nothing.
        QTRY_VERIFY(acted.contains(QStringLiteral("tick")));
        // Handed over by a handler: the window goes at the next turn of the event loop, and until
        // then nothing that reaches it acts, its timer's tick neither.
        const QPointer<Form> handedOver = one;
        runHandler([&] {
            Form* two = forms().handOver(one, QStringLiteral("two"));
            QVERIFY(two && two == forms().find(QStringLiteral("two")));
            // Drops the ticks gathered so far, so whatever is in the list at the end came after
            // the handover.
            acted.clear();
            button->click();
            item->trigger();
            deferGotFocus(button, [&acted] { acted << QStringLiteral("got focus"); });
            // A window can hand over once only. The second attempt gives null and builds nothing,
            // as the log below shows.
            QCOMPARE(forms().handOver(one, QStringLiteral("fixed")), nullptr);
        });
        // Once the handler has returned the window is hidden but not yet destroyed.
        QVERIFY(handedOver && !handedOver->isVisible());
        // Runs the event loop long enough for the pending destruction, and for any stray tick or
        // focus call to show itself.
        QTest::qWait(30);
        QVERIFY(handedOver.isNull());
        QCOMPARE(acted, QStringList{});
        // The new window loads before the old one unloads, so the handover never leaves the
        // registry without a loaded window.
        QCOMPARE(events, (QStringList{QStringLiteral("build:one"), QStringLiteral("load:one"),
                                      QStringLiteral("build:two"), QStringLiteral("load:two"),
                                      QStringLiteral("unload:one")}));
        QVERIFY(!forms().find(QStringLiteral("one")));
    }

    void topmostNeitherMovesResizesNorHides()
    {
        Form* one = forms().show(QStringLiteral("one"));
        QVERIFY(QTest::qWaitForWindowExposed(one));
        one->move(40, 50);
        const QRect before = one->geometry();
        setTopmost(one, true);
        QVERIFY(isTopmost(one));
        // Changing window flags through QWidget hides the widget, so visibility is checked after
        // each switch, and the geometry once both are done.
        QVERIFY(one->isVisible());
        setTopmost(one, false);
        QVERIFY(!isTopmost(one));
        QVERIFY(one->isVisible());
        QCOMPARE(one->geometry(), before);
    }

    void centringUsesTheOuterSize()
    {
        Form* one = forms().show(QStringLiteral("one"));
        centerForm(one);
        const QRect screen = one->screen()->geometry();
        const QSize outer = one->outerSize();
        // Centring goes by the size with the frame. On a screen 1280 wide at x 0, an outer width
        // of 310 gives (1280 - 310) / 2 = 485.
        QCOMPARE(one->frameGeometry().x(), screen.x() + (screen.width() - outer.width()) / 2);
        QCOMPARE(one->frameGeometry().y(), screen.y() + (screen.height() - outer.height()) / 2);
    }

    void unitsAndColours_data()
    {
        QTest::addColumn<quint32>("stored");
        QTest::addColumn<QColor>("shown");
        QTest::newRow("teal &H00808000&") << quint32(0x00808000) << QColor(0, 128, 128);
        // The lowest byte is red, then green, then blue: FF, C0 and BB give 255, 192 and 187.
        QTest::newRow("light pink &H00BBC0FF&") << quint32(0x00BBC0FF) << QColor(255, 192, 187);
        QTest::newRow("dark red &H00000080&") << quint32(0x00000080) << QColor(128, 0, 0);
    }
    void unitsAndColours()
    {
        QFETCH(quint32, stored);
        QFETCH(QColor, shown);
        QCOMPARE(vbColor(stored), shown);
        // One pixel is 15 twips, so 120, 1440, 1215 and 630 become 8, 96, 81 and 42.
        QCOMPARE(twips(120, 1440, 1215, 630), QRect(8, 96, 81, 42));
    }

private:
    int quitStatus = -1;
};

QTEST_MAIN(WindowRegistryTest)

#include "test_window_registry.moc"
