// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_system_platforms.h"

// The window system as plain Qt gives it (Wayland, offscreen, and X11 in a build without libxcb):
// Qt's own states tell when a window is out of sight, and every window paints itself.
namespace zelmo {
namespace {

class PlainWindowSystem final : public WindowSystem {
public:
    bool isOutOfSight(const QWidget*) const override { return false; }
    void watchSight(QWidget*) override {}
    bool paintFlat(QWidget*, const QColor&) override { return false; }
    std::unique_ptr<WindowSystemFrames> framesFor(QWidget*) override { return nullptr; }
    void passFocusOn(QWidget*, std::function<QWidget*()>) override {}
};

} // namespace

std::unique_ptr<WindowSystem> plainWindowSystem() { return std::make_unique<PlainWindowSystem>(); }

} // namespace zelmo
