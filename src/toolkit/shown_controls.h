// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QWidget>

namespace zelmo {

// A window's client area. A screen reader is shown its controls while they are not hidden: one
// shown later is a child that comes, one hidden a child that goes, so that no reader keeps what
// it asked of a control while it was hidden, and no node is replaced under it.
class ShownChildrenPane final : public QWidget {
public:
    // The pane of `window`, spoken through its own interface from the first: Qt 6.11 asks for a
    // widget's interface while the widget is being built, before it is a pane.
    static ShownChildrenPane* make(QWidget* window);
    // Whether `widget` is a pane, or the one being built.
    static bool isPane(const QWidget* widget);

private:
    explicit ShownChildrenPane(QWidget* window)
        : QWidget(window)
    {
    }
};

// The interface of a widget whose children a screen reader meets only while they are not
// hidden: the client area, and the toolkit's controls that hold controls (a picture frame).
class ShownChildrenInterface : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
};

// `control` is spoken through a new node, which a screen reader asks afresh: one it has read
// before keeps, at the reader, the states it had then.
void renewNode(QWidget* control);

// While a screen reader listens, a control shown or hidden later in a shown window comes to or
// goes from the screen reader's tree (under a ShownChildrenInterface), or else is spoken through a
// new node. Installed once; useSpokenNames calls it.
void watchShownControls();

} // namespace zelmo
