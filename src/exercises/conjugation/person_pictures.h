// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture.h"

// The pictures of the six persons, 32 x 32 at their stored size: the digit 1, 2 or 3 with one
// stick figure under it for én, te, ő, and with two figures for mi, ti, ők.
namespace zelmo::conjugation {

const Picture& personPicture(int person); // 1 én ... 6 ők

} // namespace zelmo::conjugation
