// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

// What goes through the window system: centring a window, keeping it above the others, whether
// other windows cover it, and letting the window system paint a flat window.
namespace zelmo {

// Moves the window so that it is centred on its screen, keeping its size.
void centerForm(QWidget* window);

// Makes the window topmost or releases it, without moving, resizing or hiding it.
void setTopmost(QWidget* window, bool topmost);
bool isTopmost(const QWidget* window);

// Whether other windows cover the whole of the window, as far as the window system tells (on X11
// through visibility notifications; elsewhere a window never counts as covered). The handler runs
// when that changes for a window.
bool isCovered(const QWidget* window);
void onCoveredChanged(std::function<void(QWidget* window)> handler);
// Asks the window system to tell when the window (created now if need be) is covered.
void watchCovered(QWidget* window);

// Lets the window system fill the window with one colour (on X11 the window's background pixel)
// and keeps the program from painting it, so that no buffer of the window's size is kept in the
// program. Returns false where that is not available; the window then paints itself as before.
bool paintByWindowSystem(QWidget* window, const QColor& color);

} // namespace zelmo
