// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_system.h"

#include <QRegion>
#include <QWindow>

namespace zelmo {

void setTopmost(QWidget* window, bool topmost)
{
    // Changing the flag through QWidget would hide the window; the QWindow changes it in place,
    // and on X11 this becomes the _NET_WM_STATE_ABOVE state of the window. A window that has no
    // native window yet takes the flag when it is created: changing it on a native window that
    // is not shown yet makes Qt's X11 backend destroy and create that window again at its show.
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

void WindowSystem::onSightChanged(std::function<void(QWidget* window)> handler)
{
    sightHandlers_.push_back(std::move(handler));
}

void WindowSystem::sightChanged(QWidget* window) const
{
    for (const auto& handler : sightHandlers_)
        handler(window);
}

bool coveredWhole(const QRect& window, const QRect& screen, const std::vector<QRect>& above)
{
    QRegion shown(window.intersected(screen));
    for (auto other = above.begin(); other != above.end() && !shown.isEmpty(); ++other)
        shown -= *other;
    return shown.isEmpty();
}

} // namespace zelmo
