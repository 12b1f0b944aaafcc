// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window_system_x11_p.h"

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <functional>
#include <vector>

// Windows that take the keyboard focus only when nothing else of the program can
// (WindowSystem::passFocusOn). Such a window tells the window manager that it takes no input
// itself and asks to be offered the focus (WM_TAKE_FOCUS); offered it, it passes it on.
namespace zelmo::x11 {

class FocusPassing final : public QAbstractNativeEventFilter {
public:
    explicit FocusPassing(xcb_connection_t* connection);
    ~FocusPassing() override;

    void add(QWidget* window, std::function<QWidget*()> instead);

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override;

private:
    struct Passing {
        QPointer<QWidget> window;
        std::function<QWidget*()> instead;
    };

    void offered(const Passing& passing, xcb_window_t id, xcb_timestamp_t time);

    xcb_connection_t* connection_;
    xcb_atom_t protocols_ = 0;
    xcb_atom_t takeFocus_ = 0;
    std::vector<Passing> passing_;
};

} // namespace zelmo::x11
