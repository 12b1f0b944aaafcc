// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One window in charge: while a message box is open, what reaches the window behind it through
// the accessibility interfaces (a screen reader's activate command, a switch device, an
// on-screen keyboard) acts no more than a real key or click would: every button, menu item,
// picture, the subject list and the text boxes are tried, and the window stays as it was, with
// the one box open. Once the box is closed they act again.
#include "answering.h"
#include "d1_window.h"
#include "d4_window.h"
#include "fixed_draws.h"
#include "forms.h"
#include "gap_text_window.h"
#include "keys.h"
#include "picture.h"
#include "textbox.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

using namespace zelmo;
using zelmo::conjugation::D1Window;
using zelmo::direct_object::D4Window;
using namespace zelmo::gap_text;
using namespace zelmo::testing;
using namespace Qt::StringLiterals;

namespace {

void click(Form* window, const QString& button)
{
    QTest::mouseClick(control<QAbstractButton>(window, button), Qt::LeftButton);
    settle();
}

// The names of Solution and Help in each exercise.
QString solutionOf(Form* window)
{
    return qobject_cast<D4Window*>(window) ? u"Command8"_s : u"Command4"_s;
}
QString helpOf(Form* window)
{
    if (qobject_cast<D1Window*>(window))
        return u"Command12"_s;
    return qobject_cast<D4Window*>(window) ? u"Command4"_s : u"Command9"_s;
}

// Opens a box of this kind in the window, as the learner does, from a started run.
void openBox(Form* window, const QString& kind)
{
    click(window, u"Command1"_s); // Start
    if (kind == u"wrong") {
        answerWith(u"xyz"_s);
    } else if (kind == u"help") {
        click(window, helpOf(window));
    } else if (kind == u"solution") {
        click(window, solutionOf(window));
    } else if (kind == u"complete") {
        for (int asked = 0; running(window) && asked < 200; ++asked)
            answerWith(rightAnswer(window));
    } else if (kind == u"capitals") {
        // Right answers up to a sentence that begins with the gap, answered in small letters.
        auto* d4 = qobject_cast<D4Window*>(window);
        while (!direct_object::items[std::size_t(d4->run().itemIndex())].start.isEmpty())
            answerWith(rightAnswer(window));
        answerWith(rightAnswer(window).toLower());
    }
}

// Everything the window shows and the windows there are, in one text.
QString stateOf(Form* window)
{
    QStringList parts;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty())
            continue;
        QString part = widget->objectName() + u'=';
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            part += button->text() + (button->isEnabled() ? u""_s : u" off"_s);
        else if (const auto* label = qobject_cast<const QLabel*>(widget))
            part += label->text();
        else if (const auto* box = qobject_cast<const TextBox*>(widget))
            part += box->text() + (box->locked() ? u" locked"_s : u""_s) + box->backColor().name();
        else if (const auto* list = qobject_cast<const QComboBox*>(widget))
            part += list->currentText() + (list->view()->isVisible() ? u" open"_s : u""_s);
        else
            continue;
        parts << part + (widget->isVisibleTo(window) ? u""_s : u" hidden"_s);
    }
    for (const QAction* item : window->findChildren<QAction*>())
        if (item->isCheckable())
            parts << item->objectName() + (item->isChecked() ? u" checked"_s : u""_s);
    for (const char* name : {"alap", "sobre", "d1", "d2", "d3", "d4"})
        if (Form* form = forms().find(QLatin1String(name)); form && form->isVisible())
            parts << u"shown "_s + QLatin1String(name);
    return parts.join(u'\n');
}

// Every accessibility action the window offers: each action of every control with one, an edit
// of every text box, each item of its menus.
struct Reach {
    QString what;
    std::function<void()> act;
};

QList<Reach> everyReach(Form* window)
{
    QList<Reach> reach;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || !widget->isVisibleTo(window))
            continue;
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
        if (!node)
            continue;
        const QPointer<QWidget> target = widget;
        if (QAccessibleActionInterface* actions = node->actionInterface())
            for (const QString& action : actions->actionNames())
                reach.append({widget->objectName() + u' ' + action, [target, action] {
                                  if (QAccessibleInterface* now =
                                          QAccessible::queryAccessibleInterface(target))
                                      now->actionInterface()->doAction(action);
                              }});
        if (node->editableTextInterface())
            reach.append({widget->objectName() + u" text"_s, [target] {
                              if (QAccessibleInterface* now =
                                      QAccessible::queryAccessibleInterface(target)) {
                                  now->editableTextInterface()->insertText(0, u"x"_s);
                                  now->setText(QAccessible::Value, u"lakom"_s);
                              }
                          }});
    }
    // The menu bar's menus, as a screen reader opens them.
    if (QMenuBar* bar = window->findChild<QMenuBar*>()) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(bar);
        for (int i = 0; node && i < node->childCount(); ++i) {
            QAccessibleInterface* item = node->child(i);
            if (!item || !item->actionInterface())
                continue;
            for (const QString& name : item->actionInterface()->actionNames())
                reach.append({u"menu bar "_s + item->text(QAccessible::Name) + u' ' + name,
                              [bar = QPointer<QMenuBar>(bar), i, name] {
                                  QAccessibleInterface* now =
                                      QAccessible::queryAccessibleInterface(bar);
                                  if (now && now->child(i) && now->child(i)->actionInterface())
                                      now->child(i)->actionInterface()->doAction(name);
                              }});
        }
    }
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; node && i < node->childCount(); ++i) {
            QAccessibleInterface* item = node->child(i);
            if (!item || !item->actionInterface())
                continue;
            const QPointer<QObject> action = item->object();
            for (const QString& name : item->actionInterface()->actionNames())
                reach.append(
                    {menu->objectName() + u' ' + item->text(QAccessible::Name) + u' ' + name,
                     [menu = QPointer<QMenu>(menu), i, name] {
                         QAccessibleInterface* now = QAccessible::queryAccessibleInterface(menu);
                         if (now && now->child(i) && now->child(i)->actionInterface())
                             now->child(i)->actionInterface()->doAction(name);
                     }});
            (void)action;
        }
    }
    return reach;
}

// Long enough for what Qt's buttons do after a press (an animated click) to happen.
void letActionsHappen()
{
    QTest::qWait(150);
    settle();
}

} // namespace

class BehindABoxTest : public WindowTestCase {
    Q_OBJECT

private Q_SLOTS:
    void nothingActsBehindABox_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("kind");
        for (const char* window : {"d1", "d2", "d3", "d4"})
            for (const char* kind : {"wrong", "help", "solution", "complete"})
                QTest::addRow("%s %s", window, kind)
                    << QString::fromLatin1(window) << QString::fromLatin1(kind);
        QTest::newRow("d4 capitals") << u"d4"_s << u"capitals"_s;
    }
    void nothingActsBehindABox()
    {
        QFETCH(QString, window);
        QFETCH(QString, kind);
        const FixedDraws draws({0.0});
        Form* shown = openWindow(window);
        QVERIFY(shown);
        QStringList faults;
        int triedCount = 0;
        bool opened = false;
        messages->whileOpen = [&](const RecordedMessage&) {
            if (opened)
                return;
            opened = true;
            const std::size_t boxes = messages->boxes.size();
            const QString before = stateOf(shown);
            QStringList tried;
            for (const Reach& reach : everyReach(shown)) {
                reach.act();
                tried << reach.what;
                settle();
                if (QApplication::activePopupWidget()) {
                    faults << reach.what + u": opened a popup"_s;
                    QApplication::activePopupWidget()->close();
                }
            }
            letActionsHappen();
            triedCount = int(tried.size());
            if (messages->boxes.size() != boxes)
                faults << u"another box opened: "_s + messages->boxes.back().text;
            const QStringList was = before.split(u'\n');
            for (const QString& line : stateOf(shown).split(u'\n'))
                if (!was.contains(line))
                    faults << u"changed: "_s + line;
        };
        openBox(shown, kind);
        messages->whileOpen = nullptr;
        QVERIFY2(opened, "no box opened");
        QVERIFY2(triedCount > 10, qPrintable(QString::number(triedCount)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        // The box closed, the same actions act again: Help opens its box, an edit reaches a box,
        // the subject list drops down.
        if (forms().find(window) == nullptr)
            return;
        messages->clear();
        QAccessible::queryAccessibleInterface(control(shown, helpOf(shown)))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        letActionsHappen();
        QCOMPARE(messages->boxes.size(), std::size_t(1));
        if (auto* list = shown->findChild<QComboBox*>(u"Combo1"_s)) {
            QAccessible::queryAccessibleInterface(list)->actionInterface()->doAction(
                QAccessibleActionInterface::showMenuAction());
            QTRY_VERIFY(list->view()->isVisible());
            list->hidePopup();
        }
    }

    // An edit through accessibility reaches an open box once no message box is open, and is
    // taken back where it came while one was.
    void editsBehindABoxAreTakenBack()
    {
        Form* d1 = openWindow(u"d1"_s);
        click(d1, u"Command1"_s);
        auto* answer = control<TextBox>(d1, u"Text1"_s);
        QAccessibleEditableTextInterface* edit =
            QAccessible::queryAccessibleInterface(answer)->editableTextInterface();
        QVERIFY(edit);
        const QString before = answer->text();
        messages->whileOpen = [&](const RecordedMessage&) {
            edit->insertText(0, u"x"_s);
            settle();
        };
        click(d1, u"Command12"_s); // Help
        messages->whileOpen = nullptr;
        QCOMPARE(answer->text(), before);
        edit->insertText(0, u"x"_s);
        settle();
        QCOMPARE(answer->text(), u"x"_s + before);
    }

    // A locked box (material, a log) takes no edit through accessibility either, while the
    // program still writes into it.
    void lockedBoxesTakeNoEdit_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::newRow("d1 log") << u"d1"_s << u"Text3"_s;
        QTest::newRow("d2 piece") << u"d2"_s << u"Text2(1)"_s;
        QTest::newRow("d4 beginning") << u"d4"_s << u"Text2"_s;
    }
    void lockedBoxesTakeNoEdit()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        Form* shown = openWindow(window);
        click(shown, u"Command1"_s);
        auto* locked = control<TextBox>(shown, box);
        QVERIFY(locked->locked());
        const QString before = locked->text();
        QAccessibleEditableTextInterface* edit =
            QAccessible::queryAccessibleInterface(locked)->editableTextInterface();
        QVERIFY(edit);
        edit->insertText(0, u"x"_s);
        edit->deleteText(0, 1);
        settle();
        QCOMPARE(locked->text(), before);
        locked->setSelText(u"y"_s);
        settle();
        QVERIFY(locked->text().contains(u'y'));
    }

    // A press on the about box's picture answers at once; the information box opens after.
    void aPressOnAPictureAnswersAtOnce()
    {
        Form* about = openWindow(u"sobre"_s);
        auto* picture = control<PictureBox>(about, u"Image2"_s);
        QVERIFY(picture && picture->pressable());
        QAccessible::queryAccessibleInterface(picture)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QVERIFY(messages->boxes.empty());
        settle();
        QCOMPARE(messages->boxes.size(), std::size_t(1));
    }
};

QTEST_MAIN(BehindABoxTest)
#include "test_behind_a_box.moc"
