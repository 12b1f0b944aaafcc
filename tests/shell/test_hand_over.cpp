// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One window in charge: a window that has handed over to another takes no further action,
// whatever still reaches it before it is gone.
#include "fixed_windows.h"
#include "forms.h"
#include "spoken_events.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

using namespace zelmo;
using namespace zelmo::testing;
using namespace Qt::StringLiterals;

namespace {

const QStringList allWindows{aboutWindow, backgroundWindow, menuWindow, u"d1"_s,
                             u"d2"_s,     u"d3"_s,          u"d4"_s};

QAbstractButton* buttonWithCaption(QWidget* window, const QString& caption)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

// What a screen reader or a switch device does to press a button.
void pressAction(QAbstractButton* button)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(button);
    QVERIFY(node && node->actionInterface());
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

QStringList loadedWindows()
{
    QStringList loaded;
    for (const QString& name : allWindows)
        if (forms().find(name))
            loaded << name;
    return loaded;
}

} // namespace

class HandOverTest : public WindowTestCase {
    Q_OBJECT

private Q_SLOTS:
    void buttonsPressedBackToBack_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<bool>("programEnded");
        const QStringList menu{backgroundWindow, menuWindow};
        QTest::newRow("menu: 1, then 4")
            << menuWindow << u"&1"_s << u"&4"_s << QStringList{backgroundWindow, u"d1"_s} << false;
        QTest::newRow("menu: 2, then End") << menuWindow << u"&2"_s << u"&End"_s
                                           << QStringList{backgroundWindow, u"d2"_s} << false;
        QTest::newRow("menu: End, then 3")
            << menuWindow << u"&End"_s << u"&3"_s << QStringList{} << true;
        QTest::newRow("exercise 1: 2, then 3")
            << u"d1"_s << u"&2"_s << u"&3"_s << QStringList{u"d2"_s} << false;
        QTest::newRow("exercise 3: 4, then Exit")
            << u"d3"_s << u"&4"_s << u"&Exit"_s << QStringList{u"d4"_s} << false;
        QTest::newRow("exercise 2: Exit, then 3")
            << u"d2"_s << u"&Exit"_s << u"&3"_s << menu << false;
        QTest::newRow("exercise 4: Exit, then 1")
            << u"d4"_s << u"&Exit"_s << u"&1"_s << menu << false;
    }
    void buttonsPressedBackToBack()
    {
        QFETCH(QString, window);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, loaded);
        QFETCH(bool, programEnded);
        ended = false;
        forms().setQuit([this](int) { ended = true; });
        SpokenEvents screenReader; // accessibility on, as when a screen reader runs
        Form* shown = openWindow(window);
        QVERIFY(shown);
        QAbstractButton* firstButton = buttonWithCaption(shown, first);
        QAbstractButton* secondButton = buttonWithCaption(shown, second);
        QVERIFY(firstButton && secondButton && secondButton->isEnabled());
        pressAction(firstButton);
        pressAction(secondButton);
        // Both presses fall due before the event loop turns again: the second one reaches a
        // window that the first has handed over but that is not destroyed yet.
        QTest::qSleep(150); // a press is a click 100 ms later
        settle();
        QCOMPARE(loadedWindows(), loaded);
        QCOMPARE(ended, programEnded);
    }

    void aKeyQueuedBehindAClickIsDropped_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void aKeyQueuedBehindAClickIsDropped()
    {
        QFETCH(int, key);
        Form* d1 = openWindow(u"d1"_s);
        QAbstractButton* three = buttonWithCaption(d1, u"&3"_s);
        three->setFocus();
        settle();
        // Exit clicked, and the key on the focused "3" behind it, before the program has run.
        QAbstractButton* exit = buttonWithCaption(d1, u"&Exit"_s);
        const QPointF centre = QRectF(exit->rect()).center();
        const QPointF onScreen = exit->mapToGlobal(centre);
        QCoreApplication::postEvent(exit, new QMouseEvent(QEvent::MouseButtonPress, centre,
                                                          onScreen, Qt::LeftButton, Qt::LeftButton,
                                                          Qt::NoModifier));
        QCoreApplication::postEvent(exit,
                                    new QMouseEvent(QEvent::MouseButtonRelease, centre, onScreen,
                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        const QString text = key == Qt::Key_Space ? u" "_s : u"\r"_s;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(three, new QKeyEvent(type, key, Qt::NoModifier, text));
        settle();
        QCOMPARE(loadedWindows(), (QStringList{backgroundWindow, menuWindow}));
    }

private:
    bool ended = false;
};

QTEST_MAIN(HandOverTest)
#include "test_hand_over.moc"
