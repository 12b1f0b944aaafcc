// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible.h"

#include "bridge_warnings.h"
#include "dispatch.h"
#include "shown_controls.h"
#include "spoken_controls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace zelmo {
namespace {

QAccessible::Role roleOf(const QWidget* widget)
{
    if (const auto* itself = dynamic_cast<const SpokenByItself*>(widget))
        return itself->spokenRole();
    if (const auto* roled = qobject_cast<const RoledFrame*>(widget))
        return roled->spokenRole();
    return QAccessible::StaticText; // a counter
}

// A control spoken by what it shows now, asked again each time a screen reader asks.
class SpokenControl final : public ShownChildrenInterface {
public:
    explicit SpokenControl(QWidget* widget)
        : ShownChildrenInterface(widget, roleOf(widget))
    {
    }

    QAccessible::Role role() const override { return roleOf(widget()); }

    QString text(QAccessible::Text kind) const override
    {
        const QWidget* shown = widget();
        if (!shown->accessibleName().isEmpty() && kind == QAccessible::Name)
            return shown->accessibleName();
        if (const auto* itself = dynamic_cast<const SpokenByItself*>(shown)) {
            if (kind == QAccessible::Name)
                return itself->spokenName();
        } else if (const auto* counter = qobject_cast<const CounterLabel*>(shown)) {
            const QLabel* caption = counter->caption();
            if (kind == QAccessible::Name)
                return caption ? (caption->text() + QLatin1Char(' ') + counter->text()).trimmed()
                               : counter->text();
            if (kind == QAccessible::Value && caption)
                return counter->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        const auto* itself = dynamic_cast<const SpokenByItself*>(widget());
        QStringList names = QAccessibleWidget::actionNames();
        if (itself && itself->pressable())
            names.prepend(pressAction());
        return names;
    }

    // A press answers at once and acts after the reply, as Qt's buttons do: what it opens (a
    // message box, a window) never holds the screen reader's call.
    void doAction(const QString& action) override
    {
        auto* itself = dynamic_cast<SpokenByItself*>(widget());
        if (itself && itself->pressable() && action == pressAction()) {
            QMetaObject::invokeMethod(
                widget(),
                [control = QPointer<QWidget>(widget())] {
                    if (auto* pressed = dynamic_cast<SpokenByItself*>(control.data());
                        pressed && pressed->pressable())
                        pressed->press();
                },
                Qt::QueuedConnection);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

// A drop-down list named by what it chooses, with the chosen item as its value and as its text,
// where a screen reader reads the value of a list that drops down. Qt's own interface names a
// list on Linux by its current item, so that a screen reader never says what the list is for;
// this one has Qt's children (the list that drops down) and its actions otherwise.
class SpokenList final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SpokenList(SpokenDropDown* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    SpokenDropDown* list() const { return static_cast<SpokenDropDown*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return list()->currentText();
        if (kind == QAccessible::Name && list()->accessibleName().isEmpty())
            return list()->currentText();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction()) {
            // Behind an open message box the list does not drop down.
            if (messageBoxOpen())
                return;
            if (list()->view()->isVisible())
                list()->hidePopup();
            else
                list()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    // The text: the chosen item, read only, without a caret or a selection.
    QString text(int startOffset, int endOffset) const override
    {
        return list()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(list()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // Where the chosen item stands, each character an equal share of the list's face, so that a
    // review of the window reads the item at the list's place.
    QRect characterRect(int offset) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset >= count)
            return {};
        const QRect face(list()->mapToGlobal(QPoint(0, 0)), list()->size());
        const int left = face.left() + face.width() * offset / count;
        const int right = face.left() + face.width() * (offset + 1) / count;
        return QRect(left, face.top(), std::max(1, right - left), face.height());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QRect face(list()->mapToGlobal(QPoint(0, 0)), list()->size());
        const int count = characterCount();
        if (!face.contains(point) || count == 0)
            return -1;
        return std::min(count - 1, (point.x() - face.left()) * count / std::max(1, face.width()));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

// A menu item that can be checked. A screen reader says "checked" of a checked item, but of an
// unchecked one nothing (Qt does not tell it that the item can be checked): that one says so in
// its name.
class SpokenCheckItem final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit SpokenCheckItem(CheckItem* item)
        : item_(item)
    {
    }

    bool isValid() const override { return item_ && menu(); }
    QObject* object() const override { return item_; }
    QWindow* window() const override { return menu() ? menu()->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return menu() ? QAccessible::queryAccessibleInterface(menu()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (!item_)
            return {};
        if (kind == QAccessible::Name)
            return item_->spokenName();
        if (kind == QAccessible::Accelerator)
            return QKeySequence::mnemonic(item_->text()).toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const QMenu* shown = menu();
        if (!shown || !item_)
            return {};
        const QRect place = shown->actionGeometry(item_);
        return QRect(shown->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QMenu* shown = menu();
        if (!item_ || !shown)
            return state;
        state.checkable = true;
        state.checked = item_->isChecked();
        state.disabled = !item_->isEnabled();
        state.focusable = true;
        state.focused = shown->activeAction() == item_;
        state.invisible = !item_->isVisible() || !shown->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString& action) override
    {
        // Behind an open message box nothing is pressed.
        if (item_ && item_->isEnabled() && !messageBoxOpen() &&
            (action == pressAction() || action == toggleAction()))
            QMetaObject::invokeMethod(
                item_,
                [item = item_] {
                    if (item)
                        item->trigger();
                },
                Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* menu() const
    {
        if (!item_)
            return nullptr;
        for (QObject* shown : item_->associatedObjects())
            if (auto* list = qobject_cast<QMenu*>(shown))
                return list;
        return nullptr;
    }

    QPointer<CheckItem> item_;
};

QAccessibleInterface* spokenControlFactory(const QString&, QObject* object)
{
    if (auto* item = qobject_cast<CheckItem*>(object))
        return new SpokenCheckItem(item);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (ShownChildrenPane::isPane(widget))
        return new ShownChildrenInterface(widget, QAccessible::Client);
    if (auto* list = qobject_cast<SpokenDropDown*>(widget); list && !list->isEditable())
        return new SpokenList(list);
    if (dynamic_cast<SpokenByItself*>(widget) || qobject_cast<RoledFrame*>(widget) ||
        qobject_cast<CounterLabel*>(widget))
        return new SpokenControl(widget);
    return nullptr;
}

// The interface Qt may have made for the control while it was being built, before its class was
// whole, gives way to the toolkit's one.
void respeak(QWidget* control)
{
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(control);
    if (current && !dynamic_cast<ShownChildrenInterface*>(current) &&
        !dynamic_cast<SpokenList*>(current)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
        QAccessible::queryAccessibleInterface(control);
    }
}

} // namespace

void useSpokenNames()
{
    static const bool installed = [] {
        QAccessible::installFactory(spokenControlFactory);
        quietenExpectedBridgeWarnings();
        watchShownControls();
        return true;
    }();
    (void)installed;
}

void speakAsBuilt(QWidget* control)
{
    useSpokenNames();
    respeak(control);
}

} // namespace zelmo
