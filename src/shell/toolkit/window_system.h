// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// Placement through the window system: centring and keeping a window above the others.
namespace zelmo {

// Moves the window so that it is centred on its screen, keeping its size.
void centerForm(QWidget* window);

// Makes the window topmost or releases it, without moving, resizing or hiding it.
void setTopmost(QWidget* window, bool topmost);
bool isTopmost(const QWidget* window);

} // namespace zelmo
