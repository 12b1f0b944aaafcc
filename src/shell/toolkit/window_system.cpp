// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_system.h"

#include "form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace zelmo {

void centerForm(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    QSize outer = window->frameGeometry().size();
    if (Form* form = qobject_cast<Form*>(window)) {
        outer = form->outerSize();
        form->keepCentred();
    }
    window->move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 2);
}

void setTopmost(QWidget* window, bool topmost)
{
    // Changing the flag through QWidget would hide the window; the QWindow changes it in place,
    // and on X11 this becomes the _NET_WM_STATE_ABOVE state of the window.
    window->winId();
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, topmost);
}

bool isTopmost(const QWidget* window)
{
    if (const QWindow* handle = window->windowHandle())
        return handle->flags().testFlag(Qt::WindowStaysOnTopHint);
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace zelmo
