// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Zelmo as a whole: every window known to the registry, and the start of the program.
namespace zelmo {

void registerWindows();

// Application-wide settings the windows rely on: the font faces and the program's identity.
void prepareApplication();

// The first and only thing the program does on its own: show the splash.
void startProgram();

} // namespace zelmo
