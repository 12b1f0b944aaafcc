// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages.h"

#include "dispatch.h"
#include "units.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <memory>
#include <utility>

namespace zelmo {
namespace {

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
        box->deleteLater(); // it is still emitting its finished signal
}

// Calls `then` once `window` is active again. The window system grants the activation a while
// after the box has gone, and a focus move in an inactive window runs no got-focus handler; a
// window that goes, or an application that loses the keyboard meanwhile, waits no longer.
class WhenActiveAgain final : public QObject {
public:
    WhenActiveAgain(QWidget* window, std::function<void()> then)
        : QObject(window)
        , window_(window)
        , then_(std::move(then))
    {
        window->installEventFilter(this);
        connect(qApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state != Qt::ApplicationActive)
                        finish();
                });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Hide)
            finish();
        return false;
    }

private:
    void finish()
    {
        if (!then_)
            return;
        window_->removeEventFilter(this);
        // After the activation has given the window's focus back to its control, and before
        // anything that reaches the window then.
        runBeforeNextHandler(window_, std::exchange(then_, {}));
        deleteLater();
    }

    QWidget* window_;
    std::function<void()> then_;
};

// The box has closed: its window is given back, active, and then the program goes on.
void giveBack(QWidget* owner, const AfterBox& after)
{
    if (!owner || !owner->isVisible()) {
        after.then();
        return;
    }
    // Where the window moves the focus on, the button that opened the box gives the focus to the
    // window itself while the window is inactive: nothing is told of that move.
    if (after.movesFocus && !owner->isActiveWindow() &&
        qobject_cast<QAbstractButton*>(owner->focusWidget()))
        owner->setFocus();
    if (owner->isActiveWindow()) {
        after.then();
        return;
    }
    owner->activateWindow();
    new WhenActiveAgain(owner, after.then);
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

void DesktopMessages::message(const QString& caption, const QString& text, MessageStyle style,
                              AfterBox after)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QPointer<QWidget> owner = QApplication::activeWindow();
    auto* box = new QMessageBox(iconFor(style), caption, shown, QMessageBox::Ok, owner);
    box->setObjectName(QStringLiteral("messageBox"));
    // The exercise windows stay above other windows; their messages must not fall behind them.
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Modal to the whole application, not only to its window (as open() would make it): no other
    // window of the program takes a key or a click while the box is open.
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
    QObject::connect(box, &QDialog::finished, box, [box, owner, after = std::move(after)] {
        retire(box);
        giveBack(owner, after);
    });
    box->show();
}

void DesktopMessages::beep() { QApplication::beep(); }

MessageService& messages() { return *current(); }

void setMessageService(MessageService* service)
{
    static DesktopMessages desktop;
    current() = service ? service : &desktop;
}

void msgBox(const QString& text, MessageStyle style, const QString& caption, AfterBox after)
{
    ensureProportionalInterfaceFont();
    // Held until the box has closed, or until its continuation is dropped uncalled.
    auto open =
        std::make_shared<std::unique_ptr<OpenMessageBox>>(std::make_unique<OpenMessageBox>());
    const bool owned = !after.window.isNull();
    AfterBox closed{after.window,
                    [open, owned, window = after.window, then = std::move(after.then)] {
                        open->reset();
                        if (!then || (owned && !window))
                            return;
                        if (owned)
                            runHandler(window.data(), then);
                        else
                            runHandler(then);
                    },
                    after.movesFocus};
    messages().message(caption, text, style, std::move(closed));
}

void beep() { messages().beep(); }

void deleteWindowAfterItsBox(QWidget* window)
{
    for (QMessageBox* box : window->findChildren<QMessageBox*>(Qt::FindDirectChildrenOnly))
        if (box->isVisible()) {
            QObject::connect(box, &QDialog::finished, window, &QObject::deleteLater);
            return;
        }
    window->deleteLater();
}

} // namespace zelmo
