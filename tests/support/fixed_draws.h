// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "random_source.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zelmo::testing {

// The fake random source: replaces the program's random generator while it lives and hands out
// the given values in turn, the last one for ever after.
class FixedDraws {
public:
    explicit FixedDraws(std::vector<double> values)
        : values_(std::move(values))
    {
        zelmo::setRandomGenerator([this] {
            const double value = values_[std::min(next_, values_.size() - 1)];
            ++next_;
            return value;
        });
    }
    ~FixedDraws() { zelmo::setRandomGenerator({}); }
    FixedDraws(const FixedDraws&) = delete;
    FixedDraws& operator=(const FixedDraws&) = delete;

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

} // namespace zelmo::testing
