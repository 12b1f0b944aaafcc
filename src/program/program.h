// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Zelmo as a whole: every window known to the registry, and the start of the program.
#include "exercise_table.h"

#include <vector>

namespace zelmo {

// The four exercises, in the order of their numbers: the one table that the menu, the registry,
// the go-to rows, the captions and the help texts read.
std::vector<Exercise> exerciseTable();

void registerWindows();

// Application-wide settings the windows rely on: the font faces and the program's identity.
void prepareApplication();

// The first and only thing the program does on its own: show the splash.
void startProgram();

} // namespace zelmo
