// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_system.h"

#include "form.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cstdlib>
#include <set>
#include <vector>

#if ZELMO_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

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

namespace {

std::vector<std::function<void(QWidget*)>>& coveredHandlers()
{
    static std::vector<std::function<void(QWidget*)>> handlers;
    return handlers;
}

#if ZELMO_HAVE_XCB

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The X11 windows that other windows cover whole, from the visibility notifications the server
// sends for the windows that asked for them.
class CoverWatch final : public QAbstractNativeEventFilter {
public:
    static CoverWatch& instance()
    {
        static auto* watch = new CoverWatch; // lives as long as the application
        return *watch;
    }

    void watch(xcb_connection_t* connection, xcb_window_t window)
    {
        if (!watched_.insert(window).second)
            return;
        // Qt chose the window's event mask; visibility changes are added to it.
        const auto cookie = xcb_get_window_attributes(connection, window);
        if (xcb_get_window_attributes_reply_t* reply =
                xcb_get_window_attributes_reply(connection, cookie, nullptr)) {
            const uint32_t mask = reply->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
            std::free(reply);
            xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(connection);
        }
    }

    bool covered(xcb_window_t window) const { return covered_.contains(window); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_VISIBILITY_NOTIFY) {
            const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
            const bool now = visibility->state == XCB_VISIBILITY_FULLY_OBSCURED;
            const bool before = covered_.contains(visibility->window);
            if (now != before) {
                if (now)
                    covered_.insert(visibility->window);
                else
                    covered_.erase(visibility->window);
                if (QWidget* window = QWidget::find(WId(visibility->window))) {
                    for (const auto& handler : coveredHandlers())
                        handler(window);
                }
            }
        } else if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY) {
            const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
            watched_.erase(destroyed->window);
            covered_.erase(destroyed->window);
        }
        return false;
    }

private:
    CoverWatch() { QCoreApplication::instance()->installNativeEventFilter(this); }

    std::set<xcb_window_t> watched_;
    std::set<xcb_window_t> covered_;
};

#endif

} // namespace

bool isCovered(const QWidget* window)
{
#if ZELMO_HAVE_XCB
    if (window->testAttribute(Qt::WA_WState_Created) && x11Connection())
        return CoverWatch::instance().covered(xcb_window_t(window->internalWinId()));
#else
    Q_UNUSED(window);
#endif
    return false;
}

void onCoveredChanged(std::function<void(QWidget* window)> handler)
{
    coveredHandlers().push_back(std::move(handler));
}

void watchCovered(QWidget* window)
{
#if ZELMO_HAVE_XCB
    if (xcb_connection_t* connection = x11Connection())
        CoverWatch::instance().watch(connection, xcb_window_t(window->winId()));
#else
    Q_UNUSED(window);
#endif
}

bool paintByWindowSystem(QWidget* window, const QColor& color)
{
#if ZELMO_HAVE_XCB
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return false;
    const auto id = xcb_window_t(window->winId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    const auto cookie =
        xcb_alloc_color(connection, screen->default_colormap, uint16_t(color.red() * 257),
                        uint16_t(color.green() * 257), uint16_t(color.blue() * 257));
    xcb_alloc_color_reply_t* reply = xcb_alloc_color_reply(connection, cookie, nullptr);
    if (!reply)
        return false;
    const uint32_t pixel = reply->pixel;
    std::free(reply);
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(connection, 0, id, 0, 0, 0, 0);
    xcb_flush(connection);
    // Nothing of the window is painted by the program from now on; the widgets' buffer is never
    // drawn into.
    window->setUpdatesEnabled(false);
    return true;
#else
    Q_UNUSED(window);
    Q_UNUSED(color);
    return false;
#endif
}

} // namespace zelmo
