// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include "dispatch.h"
#include "form.h"
#include "spoken_controls.h"
#include "units.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcutEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <utility>

namespace zelmo {
namespace {

// The enabled, visible buttons of a window whose access key is this key sequence.
QList<QAbstractButton*> buttonsWithAccessKey(QWidget* window, const QKeySequence& key)
{
    QList<QAbstractButton*> found;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isEnabled() && button->isVisible() &&
            QKeySequence::mnemonic(button->text()) == key)
            found << button;
    }
    return found;
}

constexpr char inPlaceProperty[] = "zelmoPressedInPlace";

void press(QAbstractButton* button)
{
    const bool inPlace = button->property(inPlaceProperty).toBool();
    if (button->focusPolicy() != Qt::NoFocus && !inPlace)
        button->setFocus(Qt::ShortcutFocusReason);
    if (inPlace) {
        // The menu bar takes an Alt released after a key that moved no focus for Alt pressed
        // alone, and would open; a change of activation, which every application event filter
        // sees, tells it that the Alt was part of an access key.
        QEvent seen(QEvent::ActivationChange);
        QCoreApplication::sendEvent(button, &seen);
    }
    button->click();
}

class AccessKeyRule final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
            if (shortcut->key() != QKeySequence::mnemonic(button->text()))
                return false;
            if (shortcut->isAmbiguous() &&
                buttonsWithAccessKey(button->window(), shortcut->key()).size() > 1)
                return false; // several buttons: the key moves the focus among them
            if (button->isEnabled())
                press(button);
            return true;
        }
        if (auto* bar = qobject_cast<QMenuBar*>(watched); bar && shortcut->isAmbiguous()) {
            const auto buttons = buttonsWithAccessKey(bar->window(), shortcut->key());
            if (buttons.size() == 1) {
                press(buttons.front());
                return true;
            }
        }
        return false;
    }
};

AccessKeyRule* accessKeyRule()
{
    static AccessKeyRule* rule = new AccessKeyRule(qApp);
    return rule;
}

constexpr char opensWindowProperty[] = "zelmoOpensWindow";

// The item of an open menu that this key or mouse event chooses, as the menu takes it: the item
// under the mouse as a button goes up; the current item for Return, Enter or Select (Space where
// the style has it choose); the one item whose access key the key is.
QAction* chosenBy(const QMenu* menu, const QEvent* event)
{
    QAction* chosen = nullptr;
    if (event->type() == QEvent::MouseButtonRelease) {
        chosen = menu->actionAt(static_cast<const QMouseEvent*>(event)->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<const QKeyEvent*>(event);
        const int key = press->key();
        const bool spaceChooses =
            key == Qt::Key_Space &&
            menu->style()->styleHint(QStyle::SH_Menu_SpaceActivatesItem, nullptr, menu);
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select ||
            spaceChooses) {
            chosen = menu->activeAction();
        } else if (press->modifiers() == Qt::NoModifier && !press->text().isEmpty()) {
            const QKeySequence accessKey(press->text().front().toUpper());
            for (QAction* item : menu->actions()) {
                if (!item->isVisible() || QKeySequence::mnemonic(item->text()) != accessKey)
                    continue;
                if (chosen)
                    return nullptr; // several: the key moves among them
                chosen = item;
            }
        }
    }
    if (!chosen || !chosen->isEnabled() || chosen->isSeparator() || chosen->menu())
        return nullptr;
    return chosen;
}

// As an item that opens a window is chosen, the menu bar, which holds the focus while its menu is
// open, would give it back to the control it came from before the item's handler runs. That
// control passes the focus to the menu bar until its window is left, so that the focus stays on
// the menu bar, which a screen reader has heard already, until the opened window takes it; as the
// window is left, the control takes it back unheard, for when the window is active again.
class OpenedWindowRule final : public QObject {
public:
    explicit OpenedWindowRule(QObject* parent)
        : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (auto* bar = qobject_cast<QMenuBar*>(now)) {
                bar_ = bar;
                cameFrom_ = old && old->window() == bar->window() ? old : nullptr;
            }
        });
    }

    // The handler of the chosen item has run.
    void chosen()
    {
        if (held_)
            held_->setFocusProxy(nullptr);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowDeactivate) {
            if (held_ && watched == held_->window()) {
                watched->removeEventFilter(this);
                held_->setFocusProxy(nullptr);
                std::exchange(held_, nullptr)->setFocus(Qt::ActiveWindowFocusReason);
            }
            return false;
        }
        const auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || !menu->isVisible())
            return false;
        const QAction* chosen = chosenBy(menu, event);
        if (!chosen || !chosen->property(opensWindowProperty).toBool())
            return false;
        if (bar_ && cameFrom_ && QApplication::focusWidget() == bar_ && !cameFrom_->focusProxy()) {
            held_ = cameFrom_;
            held_->setFocusProxy(bar_);
            held_->window()->installEventFilter(this);
        }
        return false;
    }

private:
    QPointer<QMenuBar> bar_;
    QPointer<QWidget> cameFrom_;
    QPointer<QWidget> held_;
};

OpenedWindowRule* openedWindowRule()
{
    static OpenedWindowRule* rule = new OpenedWindowRule(qApp);
    return rule;
}

} // namespace

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& geometry, const QFont& font)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(font);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    useAccessKeyRule(button);
    return button;
}

void useAccessKeyRule(QAbstractButton* button) { button->installEventFilter(accessKeyRule()); }

void pressInPlaceByAccessKey(QAbstractButton* button)
{
    button->setProperty(inPlaceProperty, true);
}

void setButtonColor(QAbstractButton* button, const QColor& color)
{
    QPalette colors = button->palette();
    colors.setColor(QPalette::Button, color);
    button->setPalette(colors);
}

void setLabelColors(QLabel* label, quint32 foreColor, quint32 backColor, bool transparent)
{
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, vbColor(foreColor));
    colors.setColor(QPalette::Window, vbColor(backColor));
    label->setPalette(colors);
    label->setAutoFillBackground(!transparent);
}

namespace {

// A label's name, place, font and look as stored.
void setUpLabel(QLabel* label, const QString& name, const QRect& geometry, const QFont& font,
                const LabelLook& look)
{
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(look.alignment);
    label->setWordWrap(look.wordWrap);
    if (look.border) {
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
    }
    setLabelColors(label, look.foreColor, look.backColor, look.transparent);
}

} // namespace

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption,
                  const QRect& geometry, const QFont& font, const LabelLook& look)
{
    auto* label = new QLabel(caption, parent);
    setUpLabel(label, name, geometry, font, look);
    return label;
}

CounterLabel* makeCounter(QWidget* parent, const QString& name, const QLabel* caption,
                          const QRect& geometry, const QFont& font, const LabelLook& look)
{
    auto* counter = new CounterLabel(parent, caption);
    setUpLabel(counter, name, geometry, font, look);
    return counter;
}

QComboBox* makeDropDown(QWidget* parent, const QString& name, const QString& chooses,
                        const QRect& geometry, const QFont& font, quint32 backColor)
{
    auto* list = new SpokenDropDown(parent);
    list->setObjectName(name);
    list->setAccessibleName(chooses);
    list->setEditable(false);
    list->setGeometry(geometry);
    list->setFont(font);
    QPalette colors = list->palette();
    colors.setColor(QPalette::Button, vbColor(backColor));
    colors.setColor(QPalette::Base, vbColor(backColor));
    list->setPalette(colors);
    return list;
}

QMenu* makeMenu(Form* form, const QString& name, const QString& caption)
{
    // Menus are drawn in the desktop's menu font, whatever font the window's controls use.
    ensureProportionalInterfaceFont();
    QMenuBar* bar = form->menuBar();
    bar->setFont(QApplication::font(bar));
    bar->installEventFilter(accessKeyRule());
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    // Behind a message box the menu does not stay open (an accessibility action may open it).
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        if (messageBoxOpen())
            QMetaObject::invokeMethod(menu, &QMenu::close, Qt::QueuedConnection);
    });
    return menu;
}

QAction* makeMenuItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

CheckItem* makeCheckItem(QMenu* menu, const QString& name, const QString& caption,
                         const QString& notChecked)
{
    auto* item = new CheckItem(caption, notChecked, menu);
    item->setObjectName(name);
    menu->addAction(item);
    return item;
}

void leaveFocusToOpenedWindow(QAction* item)
{
    item->setProperty(opensWindowProperty, true);
    QObject::connect(item, &QAction::triggered, openedWindowRule(), &OpenedWindowRule::chosen,
                     Qt::UniqueConnection);
    for (QObject* menu : item->associatedObjects()) {
        if (qobject_cast<QMenu*>(menu))
            menu->installEventFilter(openedWindowRule());
    }
}

void onClick(QAbstractButton* button, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button, handler = std::move(handler)] { runHandler(button, handler); });
}

void onClick(QAction* item, std::function<void()> handler)
{
    QObject::connect(item, &QAction::triggered, item, [item, handler = std::move(handler)] {
        // Behind a message box the item does nothing, and a check mark it set is taken back.
        if (messageBoxOpen() && item->isCheckable()) {
            const QSignalBlocker quiet(item);
            item->setChecked(!item->isChecked());
        }
        runHandler(item, handler);
    });
}

void onChoose(QComboBox* list, std::function<void()> handler)
{
    QObject::connect(list, &QComboBox::activated, list,
                     [list, handler = std::move(handler)](int) { runHandler(list, handler); });
}

void onTick(QTimer* timer, std::function<void()> handler)
{
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, handler = std::move(handler)] { runHandler(timer, handler); });
}

QTimer* makeTimer(QObject* parent, const QString& name, int intervalMs)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setInterval(intervalMs);
    return timer;
}

void setTabChain(const std::vector<QWidget*>& controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        Q_ASSERT_X(control, "setTabChain", "a control of the tab chain is missing");
        if (!control)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace zelmo
