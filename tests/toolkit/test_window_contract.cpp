// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The event rules the windows depend on, through real Qt events: the queued got-focus handler,
// Enter on the default button, Tab, the key press by reference, locked boxes.
#include "controls.h"
#include "dispatch.h"
#include "form.h"
#include "messages.h"
#include "pasted_text.h"
#include "recording_messages.h"
#include "spoken_events.h"
#include "textbox.h"
#include "units.h"
#include "window_events.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <optional>

using namespace zelmo;
using namespace Qt::StringLiterals;

namespace {

// A window with two text boxes, a default button and another button; it logs its events.
class ContractForm : public Form {
public:
    // Builds the window and wires each event to a line in log. Entries look like "gotfocus:Text2",
    // "keydown:Text1:65" or "next", so a test can compare a whole sequence of events in one check.
    explicit ContractForm(const QString& name = QStringLiteral("contract"))
        : Form(name, {.widthTwips = 6000, .heightTwips = 4000})
    {
        // Creation order counts: Text1 is made before Text2, and tests without a chain of their
        // own expect Tab in Text1 to land in Text2.
        first = new TextBox(client(), QStringLiteral("Text1"), twips(120, 120, 2000, 400),
                            historicFont(QStringLiteral("MS Sans Serif"), 12));
        second = new TextBox(client(), QStringLiteral("Text2"), twips(120, 720, 2000, 400),
                             historicFont(QStringLiteral("MS Sans Serif"), 12));
        next = makeButton(client(), QStringLiteral("Command2"), QStringLiteral("&Next"),
                          twips(120, 1320, 1200, 495), font());
        other = makeButton(client(), QStringLiteral("Command1"), QStringLiteral("&Start"),
                           twips(1500, 1320, 1200, 495), font());
        solution = makeButton(client(), QStringLiteral("Command4"), QStringLiteral("S&olution"),
                              twips(2900, 1320, 1200, 495), font());
        // With this, Enter in a text box logs "next"; the Enter tests and the message box test
        // depend on it.
        setDefaultButton(next);
        for (TextBox* box : {first, second}) {
            // The name is copied into each handler, because the handlers run long after this loop
            // has ended.
            const QString name = box->objectName();
            box->onGotFocus([this, name] { log << QStringLiteral("gotfocus:") + name; });
            // The key is logged as its Qt key number, not as the typed character: A gives
            // "keydown:Text1:65", with or without Shift.
            box->onKeyDown([this, name](int key, Qt::KeyboardModifiers) {
                log << QStringLiteral("keydown:%1:%2").arg(name).arg(key);
            });
        }
        // A test that calls onClick on the same button later adds a handler after this one: the
        // expected logs there start with "start" or "next" and then show the test's own entry. A
        // later onGotFocus on a box takes the place of the one above instead.
        onClick(next, [this] { log << QStringLiteral("next"); });
        onClick(other, [this] { log << QStringLiteral("start"); });
        onClick(solution, [this] { log << QStringLiteral("solution"); });
        // The O of "&Options" is also the access key of "S&olution". The clash is intended: the
        // test with Alt+O needs both.
        QMenu* menu = makeMenu(this, QStringLiteral("mnuOptions"), QStringLiteral("&Options"));
        item = makeMenuItem(menu, QStringLiteral("mnuOntop"), QStringLiteral("On&Top"));
    }

    // The handlers append here in the order they run. Tests clear it just before the action they
    // examine, so that entries from their own setup don't count.
    QStringList log;
    TextBox* first;
    TextBox* second;
    QPushButton* next;
    QPushButton* other;
    QPushButton* solution;
    QAction* item;
};

// What a screen reader reads of an alert as it opens, besides its caption: its description, or
// else the texts in it that take no focus (a focusable one is passed over as a control).
QStringList readAsAlert(QAccessibleInterface* alert)
{
    if (!alert || alert->role() != QAccessible::AlertMessage)
        return {};
    if (const QString described = alert->text(QAccessible::Description); !described.isEmpty())
        return {described};
    QStringList read;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (!child || child->role() == QAccessible::PushButton)
                continue;
            const QString name = child->text(QAccessible::Name);
            if (child->role() == QAccessible::StaticText && !name.isEmpty() &&
                !child->state().focusable)
                read << name;
            walk(child);
        }
    };
    walk(alert);
    return read;
}

void waitActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

class WindowContractTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first init(), so the substitutes are installed before a form asks for
    // "MS Sans Serif".
    void initTestCase() { installFontSubstitutes(); }
    void init()
    {
        form = new ContractForm;
        form->showWindow();
        waitActive(form);
        // Tests start with the focus in Text1 and an empty log. The order matters: setting the
        // focus queues a got-focus, settle() lets it run, and clear() then drops its entry.
        // Cleared any earlier, the log would begin with a stray "gotfocus:Text1".
        form->first->setFocus();
        testing::settle();
        form->log.clear();
    }
    void cleanup()
    {
        // Also runs after a failed test. Events still queued are worked off by settle() once the
        // form is gone, before the next init() builds a new one.
        delete form;
        form = nullptr;
        testing::settle();
    }

    void gotFocusWaitsForTheHandlerThatMovedTheFocus()
    {
        QStringList seenInsideHandler;
        // Runs after the constructor's handler for the same button, which is why "start" comes
        // before "handler-end" in the expected log.
        onClick(form->other, [this, &seenInsideHandler] {
            form->second->setFocus();
            // The focus has moved at once ...
            seenInsideHandler << QString::number(QApplication::focusWidget() == form->second);
            form->log << QStringLiteral("handler-end");
        });
        QTest::mouseClick(form->other, Qt::LeftButton);
        testing::settle();
        QCOMPARE(seenInsideHandler, QStringList{QStringLiteral("1")});
        // ... but its got-focus handler ran only after the click handler returned.
        QCOMPARE(form->log, (QStringList{QStringLiteral("start"), QStringLiteral("handler-end"),
                                         QStringLiteral("gotfocus:Text2")}));
    }

    // Tab queues the handler of Text2; that handler moves the focus back, which queues the one of
    // Text1. If got-focus ran directly from setFocus(), "gotfocus:Text1" would stand before
    // "Text2-end".
    void gotFocusWaitsForTheCallersOfTheMovingHandlerToo()
    {
        // The box's own got-focus moves the focus on: the next got-focus runs after it returned.
        form->second->onGotFocus([this] {
            form->log << QStringLiteral("gotfocus:Text2");
            form->first->setFocus();
            form->log << QStringLiteral("Text2-end");
        });
        QTest::keyClick(form->first, Qt::Key_Tab);
        testing::settle();
        QCOMPARE(form->log,
                 (QStringList{QStringLiteral("gotfocus:Text2"), QStringLiteral("Text2-end"),
                              QStringLiteral("gotfocus:Text1")}));
    }

    void gotFocusOnClickComesBeforeTheClick()
    {
        form->second->onClick([this] { form->log << QStringLiteral("click:Text2"); });
        // The click goes to the viewport because a scrolling text widget receives its mouse events
        // there, not on its outer frame.
        QTest::mouseClick(form->second->viewport(), Qt::LeftButton);
        testing::settle();
        QCOMPARE(form->log,
                 (QStringList{QStringLiteral("gotfocus:Text2"), QStringLiteral("click:Text2")}));
    }

    void noGotFocusWhenTheWindowBecomesActiveAgain()
    {
        // As when a message box opens over the window and closes again.
        QWidget box;
        // Any other top-level window will do here: what matters is that the form loses its
        // activation and gets it back.
        box.resize(200, 100);
        waitActive(&box);
        testing::settle();
        waitActive(form);
        testing::settle();
        // Shows that the focus really returned to Text1; without this check an empty log could
        // also mean that no focus event came at all.
        QCOMPARE(QApplication::focusWidget(), form->first);
        QVERIFY2(form->log.isEmpty(), qPrintable(form->log.join(u',')));
    }

    void noGotFocusWhenAnInactiveWindowIsActivated()
    {
        // Taking the activation away from the fixture's form is the whole purpose of this second
        // window.
        ContractForm otherWindow(QStringLiteral("other"));
        otherWindow.showWindow();
        waitActive(&otherWindow);
        otherWindow.first->setFocus();
        testing::settle();
        form->log.clear();
        // Focus set directly into the inactive first window, then that window is activated.
        form->second->setFocus();
        waitActive(form);
        testing::settle();
        QCOMPARE(QApplication::focusWidget(), form->second);
        QVERIFY2(form->log.isEmpty(), qPrintable(form->log.join(u',')));
    }

    void noGotFocusAfterAMenuCloses()
    {
        QMenu* menu = form->menuBar()->findChild<QMenu*>();
        QVERIFY(menu);
        // The timer has to be started first, since exec() runs its own event loop and returns only
        // when the menu has closed. Tying it to the menu drops the timer should the menu be
        // destroyed earlier.
        QTimer::singleShot(50, menu, [menu] { menu->close(); });
        menu->exec(form->mapToGlobal(QPoint(10, 10)));
        testing::settle();
        // Only the got-focus of Text1 is ruled out; other entries in the log would not fail this
        // test.
        QVERIFY2(!form->log.contains(QStringLiteral("gotfocus:Text1")),
                 qPrintable(form->log.join(u',')));
    }

    void theDesktopBoxIsModalWithOneOkButton_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("icon");
        QTest::newRow("16 stop") << 16 << int(QMessageBox::Critical);
        QTest::newRow("48 exclamation") << 48 << int(QMessageBox::Warning);
        QTest::newRow("64 information") << 64 << int(QMessageBox::Information);
    }
    void theDesktopBoxIsModalWithOneOkButton()
    {
        // The real box, answered by a timer as a user would click OK; it must not leave a
        // got-focus behind when the window becomes active again.
        QFETCH(int, style);
        QFETCH(int, icon);
        testing::SpokenEvents heard;
        QString seen;
        QStringList read;
        QTimer::singleShot(100, [&seen, &read] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(box->windowTitle(), box->text())
                       .arg(int(box->icon()))
                       .arg(box->buttons().size())
                       .arg(box->isModal());
            read = readAsAlert(QAccessible::queryAccessibleInterface(box));
            QTest::keyClick(box, Qt::Key_Return);
        });
        onClick(form->next, [this, style] {
            DesktopMessages().message(
                QStringLiteral("  Zelmo!"), QStringLiteral("a\r\nb"), MessageStyle(style),
                {.window = form, .then = [this] { form->log << QStringLiteral("closed"); }});
            form->log << QStringLiteral("shown");
        });
        QTest::keyClick(form->first, Qt::Key_Return); // the focus stays in the box
        // The box runs no event loop of its own: the handler has returned while it is open, and
        // what follows the box runs once it has closed.
        QCOMPARE(form->log.join(u','), QStringLiteral("next,shown"));
        QTRY_COMPARE(form->log.join(u','), QStringLiteral("next,shown,closed"));
        QCOMPARE(seen, QStringLiteral("  Zelmo!|a\nb|%1|1|1").arg(icon));
        // The text is read as the box opens, by every screen reader that reads an alert.
        QCOMPARE(read, QStringList{QStringLiteral("a\nb")});
        testing::settle();
        QCOMPARE(QApplication::focusWidget(), form->first);
        QCOMPARE(form->log.join(u','), QStringLiteral("next,shown,closed"));
        // A screen reader is alerted to the box and told its caption as its name.
        QVERIFY(std::any_of(heard.events.begin(), heard.events.end(), [](const auto& event) {
            return event.type == QAccessible::Alert && event.name == u"  Zelmo!";
        }));
    }

    // What follows a box runs once the box has closed, as a handler of its window, with the real
    // box as with the tests' recorder: a focus move it makes from the button that opened the box
    // runs the got-focus handler after it. While the real box is open, a click behind it acts not.
    void whatFollowsABoxIsAHandlerOfItsWindow_data()
    {
        QTest::addColumn<bool>("real");
        QTest::newRow("the desktop's box") << true;
        QTest::newRow("the recorder") << false;
    }
    void whatFollowsABoxIsAHandlerOfItsWindow()
    {
        QFETCH(bool, real);
        std::optional<testing::RecordingMessages> recorder;
        if (!real)
            recorder.emplace();
        QTimer answer;
        answer.setInterval(50);
        connect(&answer, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                QTest::mouseClick(form->other, Qt::LeftButton);
                form->log << QStringLiteral("answered");
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        answer.start();
        onClick(form->solution, [this] {
            msgBox(QStringLiteral("a"), MessageStyle::Information, QStringLiteral("  Zelmo!"),
                   {.window = form,
                    .then =
                        [this] {
                            form->log << QStringLiteral("after");
                            form->second->setFocus();
                            form->log << QStringLiteral("moved");
                        },
                    .movesFocus = true});
        });
        QTest::mouseClick(form->solution, Qt::LeftButton);
        const QString answered = real ? QStringLiteral("answered,") : QString();
        QTRY_COMPARE(form->log.join(u','),
                     QStringLiteral("solution,%1after,moved,gotfocus:Text2").arg(answered));
        testing::settle();
        QCOMPARE(QApplication::focusWidget(), form->second);
        QCOMPARE(form->log.join(u','),
                 QStringLiteral("solution,%1after,moved,gotfocus:Text2").arg(answered));
    }

    // A screen reader asks about a box's closing a moment after it has closed: while one listens,
    // the closed box stays, hidden, until the next box closes; with none, it goes at once.
    void aClosedBoxStaysWhileAScreenReaderListens_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("a screen reader listens") << true;
        QTest::newRow("none listens") << false;
    }
    void aClosedBoxStaysWhileAScreenReaderListens()
    {
        QFETCH(bool, listening);
        std::optional<testing::SpokenEvents> heard;
        if (listening)
            heard.emplace();
        QList<QPointer<QMessageBox>> boxes;
        const auto showBox = [&boxes] {
            QTimer::singleShot(100, [&boxes] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    boxes << box;
                    QTest::keyClick(box, Qt::Key_Return);
                }
            });
            bool closed = false;
            DesktopMessages().message(QStringLiteral("  Zelmo!"), QStringLiteral("a"),
                                      MessageStyle::Information,
                                      {.window = {}, .then = [&closed] { closed = true; }});
            QTRY_VERIFY(closed);
            testing::settle();
        };
        showBox();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(!boxes[0].isNull(), listening);
        if (listening)
            QVERIFY(!boxes[0]->isVisible());
        showBox();
        QCOMPARE(boxes.size(), 2);
        QVERIFY(boxes[0].isNull());
        QCOMPARE(!boxes[1].isNull(), listening);
    }

    void enterPressesTheDefaultButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void enterPressesTheDefaultButton()
    {
        QFETCH(int, key);
        // Some text has to be there first, so that a line break or a lost character would show.
        // The two key-downs of the typing are then cleared from the log.
        QTest::keyClicks(form->first, QStringLiteral("ab"));
        form->log.clear();
        // A real keypad Enter carries KeypadModifier, so the simulated one does too.
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(form->first, Qt::Key(key), modifiers);
        testing::settle();
        // The log holds "next" and nothing else: Enter is not reported as a key-down of the box
        // either.
        QCOMPARE(form->log, QStringList{QStringLiteral("next")});
        QCOMPARE(form->first->text(), QStringLiteral("ab")); // no line break
    }

    void enterOnAFocusedButtonPressesThatButton()
    {
        form->other->setFocus();
        testing::settle();
        form->log.clear();
        // A focused button takes precedence over the default one: "start" is logged, not "next".
        QTest::keyClick(form->other, Qt::Key_Return);
        QCOMPARE(form->log, QStringList{QStringLiteral("start")});
    }

    void enterWithTheDefaultButtonDisabledDoesNothing()
    {
        // Enter is still consumed when there is no enabled button to press: no key-down, no text,
        // and no other button stepping in.
        form->next->setEnabled(false);
        QTest::keyClick(form->first, Qt::Key_Return);
        testing::settle();
        QVERIFY(form->log.isEmpty());
        QCOMPARE(form->first->text(), QString());
        // An empty document has exactly one block; a line break slipping through would make it
        // two.
        QCOMPARE(form->first->document()->blockCount(), 1);
    }

    void tabMovesTheFocusAndIsNoKeyOfTheBox()
    {
        QTest::keyClick(form->first, Qt::Key_Tab);
        testing::settle();
        QCOMPARE(QApplication::focusWidget(), form->second);
        QCOMPARE(form->first->text(), QString());
        // No "keydown:Text1" entry appears, so Tab is taken before the box's key-down handler.
        QCOMPARE(form->log, QStringList{QStringLiteral("gotfocus:Text2")});
    }

    // The tab chain follows the controls in the order given, against the order they were made in,
    // and wraps from the last to the first.
    void theTabChainFollowsTheControlsGiven()
    {
        // Starting from solution, five Tabs visit second, next, first, other and then solution
        // again, which proves the wrap as well as the order.
        setTabChain({form->solution, form->second, form->next, form->first, form->other});
        form->solution->setFocus();
        testing::settle();
        QList<QWidget*> visited;
        for (int step = 0; step < 5; ++step) {
            // The key goes to whichever widget has the focus now, because QTest delivers it to the
            // widget given rather than to the focused one.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            testing::settle();
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, (QList<QWidget*>{form->second, form->next, form->first, form->other,
                                           form->solution}));
    }

    void anAccessKeyFocusesAndPressesItsButtonAtOnce()
    {
        // As a click: the focus leaves the box, and a handler that gives it back makes the box's
        // got-focus run.
        onClick(form->other, [this] { form->first->setFocus(); });
        QTest::keyClick(form->first, Qt::Key_S, Qt::AltModifier);
        // Compared without settle(): both the press and the got-focus it caused must be over by
        // the time the key click returns.
        QCOMPARE(form->log.join(u','), QStringLiteral("start,gotfocus:Text1"));
        QCOMPARE(QApplication::focusWidget(), form->first);
    }

    void aButtonWinsOverTheMenuWithTheSameAccessKey()
    {
        // "S&olution" and the menu "&Options" share Alt+O: every press is the button's.
        for (int press = 0; press < 3; ++press) {
            // One press would not prove much, since Qt can hand an ambiguous shortcut to its
            // owners in turn. After the first press the focus may have moved, hence the key goes
            // to the current focus widget.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
            testing::settle();
            QVERIFY(!QApplication::activePopupWidget());
        }
        QCOMPARE(form->log.count(QStringLiteral("solution")), 3);
    }

    void modifierKeysAloneAreNoKeyDown()
    {
        for (Qt::Key key : {Qt::Key_Alt, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Meta}) {
            // Sent directly as bare key presses, as when someone presses a modifier and nothing
            // else. None may reach the key-down handler, while Shift+A below is reported once, as
            // A.
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(form->first, &down);
        }
        QVERIFY2(form->log.isEmpty(), qPrintable(form->log.join(u',')));
        QTest::keyClick(form->first, Qt::Key_A, Qt::ShiftModifier);
        QCOMPARE(form->log, QStringList{QStringLiteral("keydown:Text1:%1").arg(int(Qt::Key_A))});
    }

    void keyPressGetsTheCharacterByReference()
    {
        // The handler changes the character in place before it is inserted, and 0 means insert
        // nothing. So "a'xb" becomes a, á, nothing, b.
        form->first->onKeyPress([](char16_t& key) {
            if (key == u'\'')
                key = u'á';
            else if (key == u'x')
                key = 0; // swallowed
        });
        QTest::keyClicks(form->first, QStringLiteral("a'xb"));
        QCOMPARE(form->first->text(), QStringLiteral("aáb"));
    }

    void whatTheBoxInsertsGoesThroughKeyPress_data()
    {
        // The modifiers are stored as an int and turned back into flags in the test. An empty
        // "inserted" means that the combination must type nothing.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("plain") << int(Qt::NoModifier) << QStringLiteral("á");
        QTest::newRow("Shift") << int(Qt::ShiftModifier) << QStringLiteral("á");
        // AltGr is no Alt: what it types is typed.
        QTest::newRow("AltGr") << int(Qt::GroupSwitchModifier) << QStringLiteral("á");
        // A chord that no control takes types nothing.
        QTest::newRow("Alt is a chord") << int(Qt::AltModifier) << QString();
        QTest::newRow("Meta is a chord") << int(Qt::MetaModifier) << QString();
        QTest::newRow("Meta+Ctrl is a chord")
            << int(Qt::MetaModifier | Qt::ControlModifier) << QString();
#ifdef Q_OS_WIN
        // Windows reports AltGr as Ctrl and Alt together, so the same combination types a
        // character there and is a chord elsewhere.
        QTest::newRow("Ctrl+Alt is AltGr on Windows")
            << int(Qt::ControlModifier | Qt::AltModifier) << QStringLiteral("á");
#else
        QTest::newRow("Ctrl+Alt is a chord")
            << int(Qt::ControlModifier | Qt::AltModifier) << QString();
#endif
        QTest::newRow("Ctrl is a shortcut") << int(Qt::ControlModifier) << QString();
        QTest::newRow("Ctrl+Shift is a shortcut")
            << int(Qt::ControlModifier | Qt::ShiftModifier) << QString();
    }
    void whatTheBoxInsertsGoesThroughKeyPress()
    {
        // Whatever modifiers are held, a character the box inserts is one the handler saw.
        QFETCH(int, modifiers);
        QFETCH(QString, inserted);
        // Mapping the apostrophe makes a bypass visible: a character inserted without passing the
        // handler would show up as ' instead of á.
        form->first->onKeyPress([](char16_t& key) {
            if (key == u'\'')
                key = u'á';
        });
        QTest::keyClick(form->first, '\'', Qt::KeyboardModifiers(modifiers));
        QCOMPARE(form->first->text(), inserted);
    }

    void anInputMethodCommitIsTypedLikeAKey()
    {
        form->first->onKeyPress([](char16_t& key) {
            if (key == u';')
                key = u'é';
        });
        // An input method delivers finished text without any key event, so the box itself has to
        // produce the key-down and key-press that a typed character would cause.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral(";"));
        QApplication::sendEvent(form->first, &commit);
        // A longer commit is typed character by character; no line break enters a box, it is
        // typed as a space.
        QInputMethodEvent word;
        // Traced: ; becomes é, the line break becomes a space and ő stays, which after the é of
        // the first commit makes "éé ő".
        word.setCommitString(QStringLiteral(";\nő"));
        QApplication::sendEvent(form->first, &word);
        QCOMPARE(form->first->text(), QStringLiteral("éé ő"));
        const QString down = QStringLiteral("keydown:Text1:%1");
        // Each committed character reports a key-down with a matching key number: 59 for ;, 32 for
        // the space standing in for the line break, and 0x150, the capital Ő, for ő, as Qt numbers
        // letter keys by their capitals.
        QCOMPARE(form->log,
                 (QStringList{down.arg(int(Qt::Key_Semicolon)), down.arg(int(Qt::Key_Semicolon)),
                              down.arg(int(Qt::Key_Space)), down.arg(0x150)}));
    }

    void noSelectionIsShownWithoutTheFocus()
    {
        TextBox* box = form->first;
        box->setText(QStringLiteral("kérem"));
        box->setSelStart(0);
        box->setSelLength(5);
        // Taken while the box has the focus and the selection shows, as the counterpart for the
        // check that the later pictures differ from it.
        const QImage focused = box->grab().toImage();
        form->second->setFocus();
        testing::settle();
        QCOMPARE(box->selLength(), 5); // kept, only not shown
        const QImage selected = box->grab().toImage();
        box->setSelLength(0);
        // The picture with a hidden selection must match, pixel for pixel, one with no selection
        // at all.
        QCOMPARE(selected, box->grab().toImage());
        QVERIFY(selected != focused); // the focused box showed it
        // Also in colours of its own.
        box->setBackColor(Qt::yellow);
        box->setForeColor(Qt::blue);
        box->setSelLength(5);
        const QImage coloured = box->grab().toImage();
        box->setSelLength(0);
        QCOMPARE(coloured, box->grab().toImage());
    }

    void pastedTextKeepsItsCharacters()
    {
        form->first->onKeyPress([](char16_t& key) {
            if (key == u'\'')
                key = u'á';
        });
        // If pasted characters went through the key-press handler, this would arrive as "itás
        // [0]".
        QApplication::clipboard()->setText(QStringLiteral("it's [0]"));
        QTest::keyClick(form->first, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->first->text(), QStringLiteral("it's [0]"));
    }

    // What a paste through the clipboard leaves in a box: one line, no control characters, up
    // to the bound; it beeps when something did not fit.
    void aPasteIsOneLineUpToTheBound_data()
    {
        // Rows come in two kinds. With an empty format the text in "pasted" is offered through
        // setText; otherwise "bytes" is offered under the name in "format" and "pasted" is left
        // empty.
        QTest::addColumn<QString>("before"); // what the box holds, the caret at its end
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("beeped");
        QTest::addColumn<QString>("format"); // the name the text is offered under; none: setText
        QTest::addColumn<QByteArray>("bytes");
        const QString bound(textBoxBound, u'x');
        // Ten million characters are offered and 200 times "alma " is held, which is 1000
        // characters. This row therefore fixes textBoxBound at 1000 and must change along with it.
        QTest::newRow("10 MB of text")
            << QString() << u"alma "_s.repeated(2000000) << u"alma "_s.repeated(200) << true
            << QString() << QByteArray();
        QTest::newRow("just over the bound")
            << QString() << bound + u"y"_s << bound << true << QString() << QByteArray();
        QTest::newRow("the bound exactly")
            << QString() << bound << bound << false << QString() << QByteArray();
        // The bound covers the whole content, not the paste alone: with 4 characters already held,
        // there is room for textBoxBound - 4 more.
        QTest::newRow("after what the box holds")
            << u"alma"_s << bound << u"alma"_s + bound.left(textBoxBound - 4) << true << QString()
            << QByteArray();
        QTest::newRow("into a full box")
            << bound << u"a"_s << bound << true << QString() << QByteArray();
        QTest::newRow("LF") << QString() << u"az\nalma"_s << u"az alma"_s << false << QString()
                            << QByteArray();
        QTest::newRow("CR") << QString() << u"az\ralma"_s << u"az alma"_s << false << QString()
                            << QByteArray();
        // A CR LF pair counts as one break and gives one space, also at the very end, whereas two
        // LFs in a row give two spaces.
        QTest::newRow("CR LF") << QString() << u"az\r\nalma\r\n"_s << u"az alma "_s << false
                               << QString() << QByteArray();
        QTest::newRow("an empty line")
            << QString() << u"az\n\nalma"_s << u"az  alma"_s << false << QString() << QByteArray();
        QTest::newRow("line and paragraph separators")
            << QString() << u"az\u2028alma\u2029"_s << u"az alma "_s << false << QString()
            << QByteArray();
        QTest::newRow("VT, FF and NEL") << QString() << u"a\vb\fc\u0085d"_s << u"a b c d"_s << false
                                        << QString() << QByteArray();
        QTest::newRow("tab") << QString() << u"az\talma"_s << u"az alma"_s << false << QString()
                             << QByteArray();
        // Control characters that are no breaks vanish without a space. Dropping them causes no
        // beep, since a beep is for text that found no room.
        QTest::newRow("control characters") << QString() << u"a\u0001l\u001Bm\u007Fa\u0080!\u009F"_s
                                            << u"alma!"_s << false << QString() << QByteArray();
        // The _s literal takes its length from the array, so the embedded NULs really are part of
        // the string.
        QTest::newRow("NUL") << QString() << u"\0al\0ma\0"_s << u"alma"_s << false << QString()
                             << QByteArray();
        // What is filtered out needs no room, so even a full box stays silent here.
        QTest::newRow("only NUL into a full box")
            << bound << u"\0"_s << bound << false << QString() << QByteArray();
        QTest::newRow("right to left")
            << QString() << u"שלום, مرحبا\u200F"_s << u"שלום, مرحبا\u200F"_s << false << QString()
            << QByteArray();
        QTest::newRow("astral characters")
            << QString() << u"😀 𝔸 🇭🇺"_s << u"😀 𝔸 🇭🇺"_s << false << QString() << QByteArray();
        // The emoji takes two UTF-16 units and just one is free. It is left out whole rather than
        // cut into half a surrogate pair, so the box ends one short of the bound.
        QTest::newRow("an astral character across the bound")
            << QString() << bound.left(textBoxBound - 1) + u"😀"_s << bound.left(textBoxBound - 1)
            << true << QString() << QByteArray();
        // The e and its combining accent stay two units; the paste must not compose them into é.
        QTest::newRow("combining marks as pasted")
            << QString() << u"be\u0301relek"_s << u"be\u0301relek"_s << false << QString()
            << QByteArray();
        // Every name a clipboard offers plain text under, read as Qt reads it.
        QTest::newRow("text/plain;charset=utf-8 alone")
            << QString() << QString() << u"az almák"_s << false << u"text/plain;charset=utf-8"_s
            << u"az\r\nalmák"_s.toUtf8();
        QTest::newRow("text/plain") << QString() << QString() << u"bérel ők"_s << false
                                    << u"text/plain"_s << u"bérel\tők"_s.toUtf8();
        QTest::newRow("UTF8_STRING") << QString() << QString() << u"tanuljátok őt"_s << false
                                     << u"UTF8_STRING"_s << u"tanuljátok\nőt"_s.toUtf8();
        // The byte E1 is á in Latin-1; read as UTF-8 it would be invalid.
        QTest::newRow("STRING, in Latin-1") << QString() << QString() << u"lakás"_s << false
                                            << u"STRING"_s << QByteArray("lak\xe1s");
        QTest::newRow("TEXT, in Latin-1") << QString() << QString() << u"ismer é"_s << false
                                          << u"TEXT"_s << QByteArray("ismer\n\xe9\0");
        // The bound counts characters, not bytes: each ő is two bytes in UTF-8, yet textBoxBound -
        // 4 of them still fit after "alma".
        QTest::newRow("a charset past the bound")
            << u"alma"_s << QString() << u"alma"_s + QString(textBoxBound - 4, u'ő') << true
            << u"text/plain;charset=utf-8"_s << QString(textBoxBound, u'ő').toUtf8();
    }
    void aPasteIsOneLineUpToTheBound()
    {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, held);
        QFETCH(bool, beeped);
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        testing::RecordingMessages messages;
        TextBox* box = form->first;
        box->setText(before);
        box->moveCaretToEnd();
        // Builds new data for each offer, because the clipboard takes ownership of the object
        // passed to setMimeData().
        const auto offer = [&] {
            auto* data = new QMimeData;
            if (format.isEmpty())
                data->setText(pasted);
            else
                data->setData(format, bytes);
            QApplication::clipboard()->setMimeData(data);
        };
        offer();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), held);
        QCOMPARE(messages.beeps, beeped ? 1 : 0);
        // Rows under a text/plain name are also checked against Qt's own reading: whatever a plain
        // QTextEdit pastes, passed through pastedLine() with the same room, must equal what the
        // box took.
        if (format.startsWith(u"text/plain")) {
            // What a bare editor takes from the same offer, in one line and up to the bound.
            QTextEdit bare;
            offer();
            bare.paste();
            // Guards the comparison below, which would prove little if the bare editor had pasted
            // nothing.
            QVERIFY(!bare.toPlainText().isEmpty());
            QCOMPARE(box->text(),
                     before + pastedLine(bare.toPlainText(), textBoxBound - before.size()).text);
        }
    }

    void aKeyTypedIntoAFullBoxInsertsNothingAndBeeps_data()
    {
        QTest::addColumn<bool>("mapped");    // into the box whose key-press handler maps the key
        QTest::addColumn<bool>("committed"); // by an input method rather than a key
        QTest::addColumn<QString>("inserted");
        QTest::newRow("mapped key") << true << false << u"á"_s;
        QTest::newRow("key") << false << false << u"'"_s;
        QTest::newRow("input-method commit") << true << true << u"á"_s;
    }
    void aKeyTypedIntoAFullBoxInsertsNothingAndBeeps()
    {
        QFETCH(bool, mapped);
        QFETCH(bool, committed);
        QFETCH(QString, inserted);
        testing::RecordingMessages messages;
        // Text1 gets the key-press handler below, Text2 has none, so both paths to a full box are
        // covered.
        TextBox* box = mapped ? form->first : form->second;
        QStringList handled;
        form->first->onKeyPress([&handled](char16_t& key) {
            handled << QString(QChar(key));
            if (key == u'\'')
                key = u'á';
        });
        // Shares the list with the key-press handler, so a change of text would be seen next to
        // the key that caused it.
        form->first->onChange([&handled] { handled << u"change"_s; });
        box->setFocus();
        testing::settle();
        const QString full(textBoxBound, u'x');
        box->setText(full);
        box->moveCaretToEnd();
        const auto type = [box, committed] {
            if (committed) {
                QInputMethodEvent commit;
                commit.setCommitString(u"'"_s);
                QApplication::sendEvent(box, &commit);
            } else {
                QTest::keyClick(box, '\'');
            }
        };
        // Filling the box has itself run the change handler, and moving the focus may have logged
        // a got-focus; both lists start empty for the key under test.
        handled.clear();
        form->log.clear();
        type();
        // Nothing inserted and one beep; the key went through key-down and key-press all the same.
        QCOMPARE(box->text(), full);
        QCOMPARE(messages.beeps, 1);
        // The handler sees the apostrophe as typed, and no "change" follows, since the text stayed
        // the same. In the unmapped row the handler belongs to the other box and records nothing.
        QCOMPARE(handled, mapped ? QStringList{u"'"_s} : QStringList());
        QCOMPARE(form->log,
                 QStringList{u"keydown:%1:%2"_s.arg(box->objectName()).arg(Qt::Key_Apostrophe)});
        // A key that replaces the selection keeps the box within the bound and is typed.
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        type();
        QCOMPARE(box->text(), full.left(textBoxBound - 1) + inserted);
        QCOMPARE(messages.beeps, 1);
        // Room made again takes the next key.
        QTest::keyClick(box, Qt::Key_Backspace);
        type();
        QCOMPARE(box->text(), full.left(textBoxBound - 1) + inserted);
        QCOMPARE(messages.beeps, 1);
    }

    void aLongerCommitStopsAtTheBound()
    {
        // Each character committed is a key: those that find no room insert nothing, with one
        // beep for the commit; a character beyond the first plane goes in whole or not at all.
        testing::RecordingMessages messages;
        TextBox* box = form->first;
        box->onKeyPress([](char16_t& key) { key = key == u';' ? u'é' : key; });
        // Leaves room for two units. The first ; goes in as é, and the emoji needs two units where
        // one is left.
        const QString almostFull(textBoxBound - 2, u'x');
        box->setText(almostFull);
        box->moveCaretToEnd();
        form->log.clear();
        QInputMethodEvent commit;
        commit.setCommitString(u";😀;"_s);
        QApplication::sendEvent(box, &commit);
        // The last ; would fit into the one free unit, yet it is not inserted: once a character of
        // a commit finds no room, those after it stay out too.
        QCOMPARE(box->text(), almostFull + u"é"_s);
        QCOMPARE(messages.beeps, 1);
        // Three key-downs for four UTF-16 units: the emoji counts as one key, and the characters
        // that found no room are still reported.
        QCOMPARE(form->log.size(), 3);
    }

    void theProgramsOwnTextsAreNeverCut()
    {
        testing::RecordingMessages messages;
        TextBox* box = form->first;
        // 400 times 9 characters is 3600, well past the bound that applies to typing and pasting.
        // Neither setText() nor setSelText() may cut or beep.
        const QString log = u"ismerem; "_s.repeated(400);
        box->setText(log);
        QCOMPARE(box->text(), log);
        box->moveCaretToEnd();
        box->setSelText(u"kérem; "_s.repeated(100));
        QCOMPARE(box->text(), log + u"kérem; "_s.repeated(100));
        QCOMPARE(messages.beeps, 0);
        // The learner cannot add to it, but can take from it.
        QTest::keyClick(box, Qt::Key_A);
        // The 700 are the 100 repeats of 7 characters added above. The typed A is refused with a
        // beep, while Backspace still works on a text longer than the bound.
        QCOMPARE(box->text().size(), log.size() + 700);
        QCOMPARE(messages.beeps, 1);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text().size(), log.size() + 699);
    }

    void aLockedBoxTakesTheFocusAndReportsKeyDown()
    {
        form->second->setLocked(true);
        // Locking stops the user's keys, not the program: text set from code still appears in a
        // locked box.
        form->second->setText(QStringLiteral("kész"));
        QTest::keyClick(form->first, Qt::Key_Tab);
        testing::settle();
        QCOMPARE(QApplication::focusWidget(), form->second);
        // Drops the got-focus entry that the Tab caused, leaving the key-down alone to be
        // compared.
        form->log.clear();
        QTest::keyClick(form->second, Qt::Key_A);
        QCOMPARE(form->log, QStringList{QStringLiteral("keydown:Text2:%1").arg(int(Qt::Key_A))});
        QCOMPARE(form->second->text(), QStringLiteral("kész"));
    }

    void changeRunsOnlyWhenTheTextChanges()
    {
        int changes = 0;
        form->first->onChange([&changes] { ++changes; });
        form->first->setText(QStringLiteral("alma"));
        // The same text again is no change, nor are colour and font size, so the count stays at 1
        // until a key is typed.
        form->first->setText(QStringLiteral("alma"));
        form->first->setForeColor(Qt::red);
        form->first->setFontSize(14);
        QCOMPARE(changes, 1);
        QTest::keyClick(form->first, Qt::Key_B);
        QCOMPARE(changes, 2);
    }

    void theTextAndTheWrapFollowEveryEdit()
    {
        // The box keeps its text and its wrap mode change by change; after every kind of edit
        // both agree with what the document holds.
        TextBox* box = form->first;
        int changes = 0;
        box->onChange([&changes] { ++changes; });
        // States the wrap rule from the document itself: a run of 201 or more x means
        // WrapAnywhere, otherwise words stay whole where they can. The box's own text() is
        // compared with the document's at the same time.
        const auto agrees = [box] {
            const bool longWord = box->toPlainText().contains(QString(201, QLatin1Char('x')));
            return box->text() == box->toPlainText() &&
                   box->wordWrapMode() == (longWord ? QTextOption::WrapAnywhere
                                                    : QTextOption::WrapAtWordBoundaryOrAnywhere);
        };
        QTest::keyClicks(box, u"alma fa"_s);
        QVERIFY(agrees());
        // Typing runs the change handler once for each character, and "alma fa" has seven.
        QCOMPARE(changes, 7);
        // Selects three characters from position 2 in "alma fa", so z replaces "ma " and leaves
        // "alzfa".
        box->setSelStart(2);
        box->setSelLength(3); // "ma " typed over
        QTest::keyClick(box, Qt::Key_Z);
        QVERIFY(agrees());
        QCOMPARE(box->text(), u"alzfa"_s);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier); // undo
        QVERIFY(agrees());
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);
        QVERIFY(agrees());

        // Two halves of a long word, joined by deleting the space between them, and split again.
        box->setText(QString(150, QLatin1Char('x')) + u' ' + QString(150, QLatin1Char('x')));
        QVERIFY(agrees());
        box->setSelStart(151);
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY(agrees());
        QCOMPARE(box->wordWrapMode(), QTextOption::WrapAnywhere);
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(agrees());
        QCOMPARE(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

        // A paste and the keys at the far end of the text.
        QApplication::clipboard()->setText(QString(250, QLatin1Char('x')));
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(agrees());
        // Emptying the box also has to bring back the normal wrap after the long pasted run.
        box->setText(QString());
        QVERIFY(agrees());
        QCOMPARE(box->text(), QString());
    }

    void everyKeyInEveryBoxNeverCrashes()
    {
        // Maps 0 to ö, so the check for a missing 0 at the end shows that the handler stayed in
        // force through all the keys.
        form->first->onKeyPress([](char16_t& key) { key = key == u'0' ? u'ö' : key; });
        // Types the printable ASCII characters in turn, from the space to the tilde.
        for (char typed = ' '; typed <= '~'; ++typed)
            QTest::keyClick(form->first, typed);
        for (int key : {Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,
                        Qt::Key_End, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                        Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Insert, Qt::Key_F1, Qt::Key_F10})
            QTest::keyClick(form->first, Qt::Key(key));
        QVERIFY(!form->first->text().contains(u'0'));
        const QString huge(100000, QLatin1Char('x'));
        QApplication::clipboard()->setText(huge);
        QTest::keyClick(form->second, Qt::Key_V, Qt::ControlModifier);
        // Pasting 100000 characters must leave exactly the bound, even when they form a single
        // unbroken word.
        QCOMPARE(form->second->text().size(), textBoxBound);
    }

private:
    // Set by init() and deleted by cleanup(), so it is valid only while a test runs. Handlers that
    // capture this reach the current form through it.
    ContractForm* form = nullptr;
};

// Generates main(), which creates the QApplication and runs the private slots above as tests. The
// moc include after it is needed because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_MAIN(WindowContractTest)

#include "test_window_contract.moc"
