// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages.h"

#include "dispatch.h"
#include "units.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

namespace zelmo {
namespace {

int focusMovesAfterBox = 0;

// A screen reader handles a box's closing events a moment after the box has closed, and asks the
// box about them: while one listens, a closed box is kept, hidden, until the next box closes (or
// its window goes), so that those questions find it.
void retire(QMessageBox* box)
{
    static QPointer<QMessageBox> lastClosed;
    delete lastClosed.data();
    if (QAccessible::isActive() && box->parentWidget())
        lastClosed = box;
    else
        delete box;
}

MessageService*& current()
{
    static DesktopMessages desktop;
    static MessageService* service = &desktop;
    return service;
}

QMessageBox::Icon iconFor(MessageStyle style)
{
    switch (style) {
    case MessageStyle::Critical:
        return QMessageBox::Critical;
    case MessageStyle::Exclamation:
        return QMessageBox::Warning;
    case MessageStyle::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

void DesktopMessages::message(const QString& caption, const QString& text, MessageStyle style)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QPointer<QWidget> owner = QApplication::activeWindow();
    auto* box = new QMessageBox(iconFor(style), caption, shown, QMessageBox::Ok, owner);
    box->setObjectName(QStringLiteral("messageBox"));
    // The exercise windows stay above other windows; their messages must not fall behind them.
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box->setWindowModality(Qt::ApplicationModal);
    // A screen reader reads an alert by the labels in it that take no focus (Orca 51 passes over
    // one that reports itself focusable, as the box's text label does for its links): the box's
    // labels never take the focus, and every Orca reads the text as the box opens.
    // Nor is their text selectable: a selectable label keeps its text in a text document, whose
    // changes Qt tells a screen reader as text events that the label's own interface cannot
    // serve (the bridge warns "Received text event for invalid interface" for every box).
    for (QLabel* label : box->findChildren<QLabel*>()) {
        label->setFocusPolicy(Qt::NoFocus);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    box->exec();
    retire(box);
    // The window the box belonged to is active again, with the focus where it was. The window
    // system grants the activation later; the application takes it at once, so that a handler
    // that moves the focus after the box moves it between controls of an active window and the
    // got-focus of the control it gives the focus to runs.
    if (owner && owner->isVisible()) {
        // Where the window moves the focus on, the button that opened the box gives the focus to
        // the window itself while the window is inactive: nothing is told of that move.
        if (focusMovesAfterBox > 0 && qobject_cast<QAbstractButton*>(owner->focusWidget()))
            owner->setFocus();
        owner->activateWindow();
        // Qt 6.5 deprecated the one call that takes the activation at once, for activateWindow()
        // alone, which waits for the window system. While a box blocks its handler, the handler
        // goes on as soon as the box closes and needs the window active by then: this is the one
        // place that calls it.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(owner);
        QT_WARNING_POP
    }
}

FocusMovesAfterBox::FocusMovesAfterBox() { ++focusMovesAfterBox; }

FocusMovesAfterBox::~FocusMovesAfterBox() { --focusMovesAfterBox; }

void DesktopMessages::beep() { QApplication::beep(); }

MessageService& messages() { return *current(); }

void setMessageService(MessageService* service)
{
    static DesktopMessages desktop;
    current() = service ? service : &desktop;
}

void msgBox(const QString& text, MessageStyle style, const QString& caption)
{
    ensureProportionalInterfaceFont();
    const OpenMessageBox open;
    messages().message(caption, text, style);
}

void beep() { messages().beep(); }

} // namespace zelmo
