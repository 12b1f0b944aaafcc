// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hatter.h"

#include "fixed_windows.h"
#include "pictures.h"
#include "units.h"
#include "window_system.h"

#include <QScreen>

namespace zelmo {
namespace {

constexpr quint32 backColor = 0x00E0E0E0;

} // namespace

Hatter::Hatter()
    : Form(backgroundWindow, {.widthTwips = 0,
                              .heightTwips = 0,
                              .border = Border::Sizable,
                              .controlBox = true,
                              .inTaskBar = true,
                              .backColor = backColor,
                              .maximised = true})
{
    setWindowTitle(QStringLiteral("   Z E L M O  !"));
    setWindowIcon(zelmoIcon());
    // The X server fills the whole screen with the grey; the program keeps no picture of it.
    windowSystem().paintFlat(this, vbColor(backColor));
    // Nothing here takes keys: a window manager that gives the background the focus as the
    // window in front goes (before it has given it to the window that comes next) is sent on to
    // the window in front, and the background takes the focus only when it is left alone.
    windowSystem().passFocusOn(this, [] { return windowInFront(); });
    // Without a window manager (a kiosk, a bare X session) nothing maximises the window: it
    // starts on the screen's available area, where a window manager would maximise it.
    setGeometry(screen()->availableGeometry());
}

} // namespace zelmo
