// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_source.h"

#include <chrono>
#include <random>

namespace zelmo {
namespace {

std::mt19937_64& engine()
{
    // Built and seeded on the first draw that needs it, then kept for later draws.
    static std::mt19937_64 generator(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

std::function<double()>& replacement()
{
    static std::function<double()> generator;
    return generator;
}

} // namespace

double nextRandom()
{
    if (replacement())
        return replacement()();
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine());
}

int randomIndex(int count)
{
    // Returns without drawing, so the generator's sequence does not advance.
    if (count <= 1)
        return 0;
    const int index = static_cast<int>(nextRandom() * count);
    // A replacement generator may return values outside the range of nextRandom: with count 6, a
    // draw of 1.0 gives index 6, which is brought back to 5.
    return index < 0 ? 0 : (index >= count ? count - 1 : index);
}

void setRandomGenerator(std::function<double()> generator) { replacement() = std::move(generator); }

} // namespace zelmo
