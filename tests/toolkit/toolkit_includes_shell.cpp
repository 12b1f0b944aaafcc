// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file of the toolkit's layer that reaches for a header of the shell, one layer up. It sees
// the toolkit's include root alone, so this must not compile (test layering_toolkit_sees_no_shell).
#include "exercise_frame.h"
