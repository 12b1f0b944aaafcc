// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shown_controls.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace zelmo {

void renewNode(QWidget* control)
{
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(control);
    if (!current)
        return;
    QAccessibleEvent gone(control, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    QAccessibleEvent made(control, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&made);
}

namespace {

// A screen reader keeps what it has asked of a control, and learns of its showing but not of
// its becoming visible: a control it saw hidden (hidden until a step shows it) stays invisible
// to a review of the window. A control shown later in a shown window is therefore spoken through
// a new interface, which the reader asks afresh. A window's controls get their show before the
// window its own, and a reader meets them as the window appears: they keep their nodes.
class ShownControls final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType() ||
            (event->type() != QEvent::Show && event->type() != QEvent::Hide))
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow())
            widget->setProperty(shownProperty,
                                event->type() == QEvent::Show ? QVariant(true) : QVariant());
        else if (event->type() == QEvent::Show &&
                 widget->window()->property(shownProperty).isValid())
            renew(widget);
        return false;
    }

private:
    static constexpr char shownProperty[] = "zelmoShownWhole";

    static void renew(QWidget* control)
    {
        if (!control->parentWidget())
            return;
        QAccessibleInterface* current = QAccessible::queryAccessibleInterface(control);
        // A notification is read from its showing, and what drops down from a list is the
        // list's own. Qt internal: the drop-down's private class name (test_qt_class_names).
        if (!current || current->role() == QAccessible::Notification ||
            control->inherits("QComboBoxPrivateContainer"))
            return;
        renewNode(control);
    }
};

// The watch on shown controls looks at every event of the application: it runs only while a
// screen reader listens.
class ShownControlsWhileHeard final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active && !watch_) {
            watch_ = new ShownControls(qApp);
            qApp->installEventFilter(watch_);
        } else if (!active && watch_) {
            delete watch_;
        }
    }

private:
    QPointer<ShownControls> watch_;
};

} // namespace

void watchShownControls()
{
    static ShownControlsWhileHeard watch;
    static const bool installed = [] {
        QAccessible::installActivationObserver(&watch);
        watch.accessibilityActiveChanged(QAccessible::isActive());
        return true;
    }();
    (void)installed;
}

} // namespace zelmo
