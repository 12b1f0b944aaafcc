// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "event_rules.h"

#include "dispatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace zelmo {
namespace {

// A single event filter on the application sees each event before its receiver does. It swallows
// user input for retired widgets and notes every widget's FocusOut, whatever the window; Enter is
// routed only in windows that hold a WindowRules child. followEventRules creates that child, so it
// must come before setDefaultButtonOf, which otherwise does nothing.
QPointer<QWidget> focusLost;

// What the rules know of a window that follows them, kept as a child of the window.
class WindowRules final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    QPointer<QPushButton> defaultButton;
};

// Looks at direct children only, so the rules of a window nested under this one are not mistaken
// for its own.
WindowRules* rulesOf(const QWidget* window)
{
    return window ? window->findChild<WindowRules*>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

bool isUserInput(const QEvent* event)
{
    // QInputMethodEvent and QShortcutEvent do not derive from QInputEvent, so isInputEvent() alone
    // would miss them.
    return event->isInputEvent() || event->type() == QEvent::InputMethod ||
           event->type() == QEvent::Shortcut || event->type() == QEvent::ShortcutOverride;
}

class EventRules final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (isUserInput(event) && isRetired(watched))
            return true; // queued for a window that has handed over since
        if (event->type() == QEvent::FocusOut && watched->isWidgetType()) {
            focusLost = static_cast<QWidget*>(watched);
        } else if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (isEnter(key))
                return routeEnter(static_cast<QWidget*>(watched));
        }
        return false;
    }

private:
    static bool routeEnter(QWidget* receiver)
    {
        if (qobject_cast<QMenuBar*>(receiver) || qobject_cast<QMenu*>(receiver))
            return false;
        const WindowRules* rules = rulesOf(receiver->window());
        if (!rules)
            return false;
        // A focused button uses up Enter even when disabled: the press does not fall through to
        // the default button.
        if (auto* button = qobject_cast<QAbstractButton*>(receiver)) {
            if (button->isEnabled())
                button->click();
            return true;
        }
        // click() may run a handler that destroys widgets. Afterwards `target` is only compared
        // with null, and `receiver` is touched only when there was no target, hence no click.
        QPushButton* target = rules->defaultButton;
        if (target && target->isEnabled() && target->isVisible())
            target->click();
        // With or without a default button, Enter is no key of a text box.
        return target != nullptr || receiver->inherits("zelmo::TextBox");
    }
};

} // namespace

void followEventRules(QWidget* window)
{
    static EventRules* rules = nullptr;
    if (!rules && qApp) {
        rules = new EventRules(qApp);
        qApp->installEventFilter(rules);
    }
    // A repeated call keeps the existing rules, and with them the default button already set.
    if (!rulesOf(window))
        new WindowRules(window);
}

void setDefaultButtonOf(QWidget* window, QPushButton* button)
{
    if (WindowRules* rules = rulesOf(window))
        rules->defaultButton = button;
}

QPushButton* defaultButtonOf(const QWidget* window)
{
    const WindowRules* rules = rulesOf(window);
    return rules ? rules->defaultButton.data() : nullptr;
}

QWidget* lastFocusLost() { return focusLost.data(); }

} // namespace zelmo

#include "event_rules.moc"
