// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gap_text_window.h"

// d2: exercise 2, the verbs of a gap text for a chosen subject. Its window is the gap window
// with the layout, the look and the text that this gives.
namespace zelmo::gap_text {

GapWindowData verbGapWindow();

} // namespace zelmo::gap_text
