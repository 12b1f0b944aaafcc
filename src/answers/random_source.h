// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// The one pseudo-random generator of the process: seeded once from the clock, replaceable in
// tests. Every draw is uniform and takes bounded time.
namespace zelmo {

// A value r with 0 <= r < 1.
double nextRandom();

// One of 0 .. count-1, uniformly; count must be at least 1.
int randomIndex(int count);

// Replaces the generator (for tests); an empty function restores the clock-seeded one.
void setRandomGenerator(std::function<double()> generator);

} // namespace zelmo
