// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window_system_x11_stacking.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <optional>

namespace zelmo::x11 {

// Which of the program's windows are out of sight: covered whole, or hidden by the window manager
// (_NET_WM_STATE_HIDDEN, or on a desktop other than the current one). An unmapped window is
// unexposed for Qt itself. Covered whole is told by the visibility notifications that the server
// sends for the windows that asked for them, and worked out from the stacking (Stacking).
class SightWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    // What runs for a window that went out of sight or came back.
    using Changed = std::function<void(QWidget* window)>;

    SightWatch(xcb_connection_t* connection, Changed changed);

    bool isOutOfSight(const QWidget* window) const;
    void watchSight(QWidget* window);

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override;

private:
    struct Sight {
        QPointer<QWidget> widget;
        bool covered = false; // fully obscured, as the server says
        bool buried = false;  // covered whole by the windows stacked above it
        bool hidden = false;
        std::optional<uint32_t> desktop;
    };
    static constexpr uint32_t allDesktops = 0xffffffff;

    bool outOfSight(const Sight& sight) const;
    void watch(xcb_window_t window, QWidget* widget);
    void resolveAtoms();
    std::optional<uint32_t> cardinal(xcb_window_t window, xcb_atom_t property) const;
    std::vector<xcb_window_t> windowList(xcb_window_t window, xcb_atom_t property) const;
    bool hasHiddenState(xcb_window_t window) const;
    void propertyChanged(const xcb_property_notify_event_t& property);
    void restackSoon();
    void restackIfRelevant(xcb_window_t window);
    void restack();
    // Runs `change` on the window's sight and tells if the window went out of sight or came back.
    template <typename Change> void update(Sight& sight, Change change);
    // Runs `change` over every window's sight (adding or removing none), then tells of those
    // that went out of sight or came back.
    template <typename Change> void updateAll(Change change);
    bool eventFilter(QObject* watched, QEvent* event) override;

    xcb_connection_t* connection_;
    xcb_window_t root_;
    Changed changed_;
    std::vector<xcb_intern_atom_cookie_t> atomCookies_;
    xcb_atom_t wmState_ = 0, hiddenState_ = 0, wmDesktop_ = 0, currentDesktopAtom_ = 0;
    xcb_atom_t clientListStacking_ = 0, windowOpacity_ = 0;
    std::optional<uint32_t> currentDesktop_;
    std::map<xcb_window_t, Sight> watched_;
    Stacking stacking_;
    bool restackPosted_ = false;
};

} // namespace zelmo::x11
