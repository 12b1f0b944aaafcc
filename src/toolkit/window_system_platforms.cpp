// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_system_platforms.h"

namespace zelmo {

WindowSystem& windowSystem()
{
    // Chosen once, when the application's platform is known.
    static const std::unique_ptr<WindowSystem> system = [] {
#if ZELMO_WINDOW_SYSTEM_X11
        if (std::unique_ptr<WindowSystem> x11 = x11WindowSystem())
            return x11;
#endif
        return plainWindowSystem();
    }();
    return *system;
}

} // namespace zelmo
