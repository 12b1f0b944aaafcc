// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture.h"

// The background of exercise 4, drawn at whatever size the window has: the window's teal shading
// into a deeper tone, and in the free corner at the lower left an arrow flying into a target, the
// action of the verb reaching its object.
namespace zelmo::direct_object {

const Picture& d4Background();

} // namespace zelmo::direct_object
