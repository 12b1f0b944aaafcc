// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_system_x11_focus.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace zelmo::x11 {
namespace {

// Passes on the keyboard focus that the window manager offers to listed windows. add() clears a
// window's input hint and lists it; nativeEventFilter() picks the WM_TAKE_FOCUS messages out of
// Qt's xcb events and hands each one meant for a listed window to offered(). The atoms are fetched
// before the filter is installed, because it matches messages against them.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    const auto reply = owned(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : 0;
}

} // namespace

FocusPassing::FocusPassing(xcb_connection_t* connection)
    : connection_(connection)
{
}

FocusPassing::~FocusPassing()
{
    if (!passing_.empty() && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void FocusPassing::add(QWidget* window, std::function<QWidget*()> instead)
{
    if (passing_.empty()) {
        protocols_ = atom(connection_, "WM_PROTOCOLS");
        takeFocus_ = atom(connection_, "WM_TAKE_FOCUS");
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    // The input hint goes false; Qt keeps offering WM_TAKE_FOCUS among the window's protocols.
    // Changed on the QWindow in place: through the widget it would be made again.
    window->overrideWindowFlags(window->windowFlags() | Qt::WindowDoesNotAcceptFocus);
    if (QWindow* handle = window->windowHandle())
        handle->setFlag(Qt::WindowDoesNotAcceptFocus, true);
    passing_.push_back({window, std::move(instead)});
}

void FocusPassing::offered(const Passing& passing, xcb_window_t id, xcb_timestamp_t time)
{
    // Asked at each offer, so the answer fits the windows as they are then.
    QWidget* other = passing.instead ? passing.instead() : nullptr;
    if (other && other != passing.window && other->isVisible()) {
        other->activateWindow();
        return;
    }
    // The offer's own timestamp lets the server ignore this request if the focus has changed more
    // recently.
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, id, time);
    xcb_flush(connection_);
}

bool FocusPassing::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t" || !takeFocus_)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by a client: 0xa1 & 0x7f gives 0x21, that is 33,
    // XCB_CLIENT_MESSAGE.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->type != protocols_ || client->format != 32 || client->data.data32[0] != takeFocus_)
        return false;
    // The pointer of a destroyed widget is null; its entry must go before hostWindow()
    // dereferences it.
    passing_.erase(std::remove_if(passing_.begin(), passing_.end(),
                                  [](const Passing& passing) { return !passing.window; }),
                   passing_.end());
    for (const Passing& passing : passing_) {
        if (hostWindow(passing.window) == client->window) {
            offered(passing, client->window, client->data.data32[1]);
            // True keeps the message from Qt, which would otherwise handle the offer too.
            return true;
        }
    }
    return false;
}

} // namespace zelmo::x11
