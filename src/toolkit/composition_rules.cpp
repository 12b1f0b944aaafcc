// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "composition_rules.h"

#include "text_keys.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace zelmo {
namespace {

// The bound is exclusive: a matching commit 999 ms after the wait began is swallowed, one at 1000
// ms goes through.
constexpr qint64 lateCommitWithinMs = 1000;

// The control that a press at `position` in `window` gives the focus to, other than the box
// that has it; null when the focus stays.
QWidget* takesFocusOnPress(QWindow* window, QPointF position, const QWidget* box)
{
    QWidget* top = nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets())
        if (candidate->windowHandle() == window)
            top = candidate;
    if (!top)
        return nullptr;
    QWidget* under = top->childAt(position.toPoint());
    // A press on a child of the box, such as the viewport of a scrolling text box, counts as a
    // press on the box itself.
    if (!under || under == box || box->isAncestorOf(under))
        return nullptr;
    // A child that takes no click focus leaves it to the nearest enabled ancestor that does. The
    // window is itself tested before the walk stops, so focus is never sought in a parent window.
    for (QWidget* widget = under; widget; widget = widget->parentWidget()) {
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus))
            return widget;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

} // namespace

bool isWaitingMark(const QString& composition)
{
    if (composition.isEmpty())
        return false;
    // Only the first UTF-16 unit decides: "^" (a modifier symbol) gives true, "e" gives false, and
    // "^e" still gives true.
    const QChar first = composition.at(0);
    switch (first.category()) {
    case QChar::Symbol_Modifier:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return first == u'\u00B7' || first == u'\u2384'; // middle dot, composition symbol
    }
}

QPointer<CompositionRules>& CompositionRules::installed()
{
    // The application owns the rules, so this pointer turns null when they are destroyed, and the
    // static calls then do nothing.
    static QPointer<CompositionRules> rules;
    return rules;
}

void CompositionRules::install(FocusedBox focusedBox)
{
    QPointer<CompositionRules>& rules = installed();
    if (rules || !qApp)
        return;
    rules = new CompositionRules(qApp, focusedBox);
    qApp->installEventFilter(rules);
}

void CompositionRules::expectLateCommit(const QString& text)
{
    if (CompositionRules* rules = installed()) {
        rules->lateCommit_ = text;
        rules->lateCommitSince_.start();
    }
}

void CompositionRules::forgetLateCommit()
{
    if (CompositionRules* rules = installed())
        rules->lateCommit_.clear();
}

bool CompositionRules::isLateCommit(const QInputMethodEvent* event)
{
    // An event without any text neither matches nor ends the wait.
    if (lateCommit_.isEmpty() ||
        (event->commitString().isEmpty() && event->preeditString().isEmpty()))
        return false;
    const bool late = event->preeditString().isEmpty() && event->replacementLength() == 0 &&
                      event->commitString() == lateCommit_ &&
                      lateCommitSince_.elapsed() < lateCommitWithinMs;
    // Cleared only after the comparison, and on a mismatch too. With "é" expected, a plain commit
    // of "é" after 300 ms is swallowed, but a second "é" is typed as usual.
    lateCommit_.clear();
    return late;
}

bool CompositionRules::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::InputMethod:
        // Returning true keeps the event from its receiver; the other cases settle first and then
        // let their event continue.
        return isLateCommit(static_cast<QInputMethodEvent*>(event));
    case QEvent::KeyPress:
        if (isEnterOrTab(static_cast<QKeyEvent*>(event)->key()))
            settleFocused();
        break;
    case QEvent::Shortcut:
        settleFocused();
        break;
    case QEvent::MouseButtonPress:
        // The window receives the press before Qt passes it to a widget, so the box is settled
        // while it still has the focus.
        if (watched->isWindowType())
            settleBeforePress(static_cast<QWindow*>(watched),
                              static_cast<QMouseEvent*>(event)->position());
        break;
    default:
        break;
    }
    return false;
}

void CompositionRules::settleFocused()
{
    if (QWidget* box = focusedBox_.find())
        focusedBox_.settle(box);
}

void CompositionRules::settleBeforePress(QWindow* window, QPointF position)
{
    QWidget* box = focusedBox_.find();
    // Unlike settleFocused, this settles only a box that is composing, and only if the press moves
    // the focus away.
    if (box && focusedBox_.composing(box) && takesFocusOnPress(window, position, box))
        focusedBox_.settle(box);
}

} // namespace zelmo
