// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shown_controls.h"

#include "accessible.h"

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

// The window whose pane is being built, while it is.
const QWidget* paneBuiltIn = nullptr;

} // namespace

ShownChildrenPane* ShownChildrenPane::make(QWidget* window)
{
    useSpokenNames();
    paneBuiltIn = window;
    auto* pane = new ShownChildrenPane(window);
    paneBuiltIn = nullptr;
    return pane;
}

bool ShownChildrenPane::isPane(const QWidget* widget)
{
    return dynamic_cast<const ShownChildrenPane*>(widget) ||
           (paneBuiltIn && widget->parentWidget() == paneBuiltIn);
}

namespace {

// What Qt's own interfaces count as a widget's children, less the hidden ones.
QWidgetList shownChildren(const QWidget* parent)
{
    QWidgetList shown;
    for (QObject* child : parent->children())
        if (auto* control = qobject_cast<QWidget*>(child);
            control && !control->isWindow() && !control->isHidden())
            shown.append(control);
    return shown;
}

} // namespace

int ShownChildrenInterface::childCount() const { return int(shownChildren(widget()).size()); }

QAccessibleInterface* ShownChildrenInterface::child(int index) const
{
    const QWidgetList shown = shownChildren(widget());
    if (index < 0 || index >= shown.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(shown.at(index));
}

int ShownChildrenInterface::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    return int(shownChildren(widget()).indexOf(static_cast<QWidget*>(child->object())));
}

namespace {

// A screen reader keeps what it has asked of a control, and learns of its showing but not of
// its becoming visible: a control it saw hidden (hidden until a step shows it) stays invisible
// to a review of the window. Under a ShownChildrenInterface a reader never meets a hidden
// control: one shown later comes as a new child, one hidden goes, and its node stays valid for
// the reader's late questions. Elsewhere a control shown later is spoken through a new interface,
// which the reader asks afresh. A window's controls get their show before the window its own,
// and a reader meets them as the window appears: nothing comes or goes then.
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
        const bool shown = event->type() == QEvent::Show;
        if (!widget->isWindow() && widget->window()->property(shownProperty).isValid())
            shownOrHidden(widget, shown);
        widget->setProperty(shownProperty, shown ? QVariant(true) : QVariant());
        return false;
    }

private:
    // Set on a widget from its show to its hiding.
    static constexpr char shownProperty[] = "zelmoShown";

    static bool comesWithItsPane(const QWidget* control)
    {
        for (const QWidget* pane = control->parentWidget(); pane && !pane->isWindow();
             pane = pane->parentWidget())
            if (!pane->property(shownProperty).isValid())
                return true;
        return false;
    }

    static void shownOrHidden(QWidget* control, bool shown)
    {
        if (!control->parentWidget())
            return;
        if (dynamic_cast<ShownChildrenInterface*>(
                QAccessible::queryAccessibleInterface(control->parentWidget()))) {
            // Still hidden from the screen reader (its pane hidden too): nothing comes or goes.
            if (control->parentWidget()->isHidden())
                return;
            if (shown) {
                // A reader may have asked of the hidden control when it said something: it comes
                // as a new node, which no reader has asked before. A control whose pane is being
                // shown with it (a pane gets its show after its controls) comes with the pane.
                if (QAccessibleInterface* before = QAccessible::queryAccessibleInterface(control))
                    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
                if (!comesWithItsPane(control)) {
                    QAccessibleEvent came(control, QAccessible::ObjectCreated);
                    QAccessible::updateAccessibility(&came);
                }
            } else {
                QAccessibleEvent went(control, QAccessible::ObjectDestroyed);
                QAccessible::updateAccessibility(&went);
            }
            return;
        }
        if (!shown)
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
