// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture.h"

#include <QIcon>

// The pictures the program draws: the window icon, the three frames of the about box's
// animation, its small information picture, and the frames of the menu's animated buttons.
namespace zelmo {

const Picture& zelmoPicture();
QIcon zelmoIcon();

inline constexpr int aboutFrameCount = 3;
const Picture& aboutFrame(int index);
const Picture& infoPicture();

inline constexpr int buttonFrameCount = 4;
const Picture& buttonFrame(int index);

} // namespace zelmo
