// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The three terms of a click's score: time bonus, group size, tiles left.
#pragma once

#include <cstdint>
#include <limits>

namespace drupo {

// Millionths of a day between two times of day. A click after midnight is
// timed across it, so the result is never negative.
std::int32_t ElapsedUnits(double now, double lastClickTime);

// 40 for an immediate click, down to 0 at 40 units (3.456 s) or more.
std::int32_t TimeBonus(std::int32_t elapsedUnits);

// The bonus for the tiles left after a click, by level (4..6).
std::int32_t TilesLeftBonus(int level, std::int32_t tilesLeft);

// Score of one click that removed `removed` tiles (0 when it removed none).
std::int32_t ClickScore(int level, std::int32_t tilesLeft, std::int32_t removed,
                        std::int32_t elapsedUnits);

// 32-bit addition that stops at the type's ends: a score that wrapped to a
// negative value could never enter a best-players table.
inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    if (sum > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

} // namespace drupo
