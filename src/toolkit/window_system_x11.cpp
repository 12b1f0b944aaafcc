// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_system_platforms.h"
#include "window_system_x11_focus.h"
#include "window_system_x11_p.h"
#include "window_system_x11_sight.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

// The window system on X11, talking to the server through Qt's own xcb connection for what Qt
// does not offer: which windows are out of sight (window_system_x11_sight.cpp), a window filled
// by its background pixel, animation frames kept as pixmaps on the server
// (window_system_x11_frames.cpp), and windows that pass the focus on (window_system_x11_focus.cpp).
namespace zelmo {
namespace x11 {

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t hostWindow(const QWidget* widget)
{
    const QWindow* handle = widget->window()->windowHandle();
    return handle && handle->handle() ? xcb_window_t(handle->winId()) : 0;
}

xcb_window_t rootWindow(xcb_connection_t* connection)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : 0;
}

void addEvents(xcb_connection_t* connection, xcb_window_t window, uint32_t events)
{
    const auto cookie = xcb_get_window_attributes(connection, window);
    if (const auto reply = owned(xcb_get_window_attributes_reply(connection, cookie, nullptr))) {
        if ((reply->your_event_mask & events) == events)
            return;
        const uint32_t mask = reply->your_event_mask | events;
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }
}

const xcb_query_extension_reply_t* shapeExtension(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection, &xcb_shape_id);
    return shape && shape->present ? shape : nullptr;
}

namespace {

class X11WindowSystem final : public WindowSystem {
public:
    explicit X11WindowSystem(xcb_connection_t* connection)
        : connection_(connection)
        , sight_(connection, [this](QWidget* window) { sightChanged(window); })
        , focus_(connection)
    {
    }

    bool isOutOfSight(const QWidget* window) const override { return sight_.isOutOfSight(window); }
    void watchSight(QWidget* window) override { sight_.watchSight(window); }
    bool paintFlat(QWidget* window, const QColor& color) override;
    std::unique_ptr<WindowSystemFrames> framesFor(QWidget* host) override
    {
        return serverFrames(connection_, host);
    }
    void passFocusOn(QWidget* window, std::function<QWidget*()> instead) override
    {
        focus_.add(window, std::move(instead));
    }

private:
    xcb_connection_t* connection_;
    SightWatch sight_;
    FocusPassing focus_;
};

bool X11WindowSystem::paintFlat(QWidget* window, const QColor& color)
{
    if (x11Connection() != connection_)
        return false;
    const auto id = xcb_window_t(window->winId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    if (!screen)
        return false;
    const auto cookie =
        xcb_alloc_color(connection_, screen->default_colormap, uint16_t(color.red() * 257),
                        uint16_t(color.green() * 257), uint16_t(color.blue() * 257));
    const auto reply = owned(xcb_alloc_color_reply(connection_, cookie, nullptr));
    if (!reply)
        return false;
    const uint32_t pixel = reply->pixel;
    xcb_change_window_attributes(connection_, id, XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(connection_, 0, id, 0, 0, 0, 0);
    xcb_flush(connection_);
    // Nothing of the window is painted by the program from now on; the widgets' buffer is never
    // drawn into.
    window->setUpdatesEnabled(false);
    return true;
}

} // namespace
} // namespace x11

std::unique_ptr<WindowSystem> x11WindowSystem()
{
    xcb_connection_t* connection = x11::x11Connection();
    if (!connection)
        return nullptr;
    return std::make_unique<x11::X11WindowSystem>(connection);
}

} // namespace zelmo
