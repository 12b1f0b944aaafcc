// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window_system.h"

#include <memory>

// The implementations of the window system, one file each; the build compiles those that the
// machine it builds on has the libraries for, and windowSystem() (window_system_platforms.cpp)
// picks the one for the platform the application runs on.
namespace zelmo {

// Plain Qt: nothing beyond what Qt itself offers (window_system_qt.cpp).
std::unique_ptr<WindowSystem> plainWindowSystem();

// X11 through xcb (window_system_x11.cpp); null when the application does not run on X11.
std::unique_ptr<WindowSystem> x11WindowSystem();

} // namespace zelmo
