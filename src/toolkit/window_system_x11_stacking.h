// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window_system_x11_p.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace zelmo::x11 {

// Which of the program's windows are covered whole, worked out from the window manager's stacking
// order and the places and shapes of the windows above them: under a compositing manager the
// server reports every window as unobscured, so there only the stacking tells.
class Stacking {
public:
    Stacking(xcb_connection_t* connection, xcb_window_t root)
        : connection_(connection)
        , root_(root)
    {
    }

    // For each of ours (`ours` tells which) in `stacking`, the clients bottom to top, that is
    // viewable on the screen: whether the windows stacked above it cover it whole. The windows
    // that can cover one of ours are heard of from now on; `opacity` is the atom of their
    // opacity.
    std::map<xcb_window_t, bool> buried(const std::vector<xcb_window_t>& stacking,
                                        const std::function<bool(xcb_window_t)>& ours,
                                        xcb_atom_t opacity);
    // Whether the window could cover one of ours at the last reckoning (stacked above it, or
    // one of ours).
    bool canCover(xcb_window_t window) const { return relevant_.contains(window); }
    // The window is gone.
    void forget(xcb_window_t window) { heard_.erase(window); }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
    // The top-level windows whose moves, mapping and opacity this program hears of, and those
    // among them that can cover one of its watched windows now.
    std::set<xcb_window_t> heard_;
    std::set<xcb_window_t> relevant_;
};

} // namespace zelmo::x11
