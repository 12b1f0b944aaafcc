// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window_system.h"

#include <cstdlib>
#include <memory>
#include <xcb/shape.h>
#include <xcb/xcb.h>

// What the parts of the window system on X11 share (window_system_x11.cpp): Qt's own xcb
// connection, the X windows behind the widgets, and the shape extension.
namespace zelmo::x11 {

// A reply of libxcb, which the caller frees with free().
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> owned(T* reply) { return Reply<T>(reply, &std::free); }

// Qt's connection to the X server; none when the application does not run on X11.
xcb_connection_t* x11Connection();

// The X window that the widget's window has now. QWidget::winId() can be one that is gone: it
// is not told when the QWindow's platform window is made again.
xcb_window_t hostWindow(const QWidget* widget);

xcb_window_t rootWindow(xcb_connection_t* connection);

// Adds events to those that Qt chose to hear of a window.
void addEvents(xcb_connection_t* connection, xcb_window_t window, uint32_t events);

// The shape extension, where the server has it: windows that take no pointer input (an input
// shape), and the shapes of the windows that cover ours. Null where it is not there.
const xcb_query_extension_reply_t* shapeExtension(xcb_connection_t* connection);

// The frames of an animated picture on `host`, kept as pixmaps on the server
// (window_system_x11_frames.cpp).
std::unique_ptr<WindowSystemFrames> serverFrames(xcb_connection_t* connection, QWidget* host);

} // namespace zelmo::x11
