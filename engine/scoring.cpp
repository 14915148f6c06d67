// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Click scoring.
#include "scoring.h"

#include <array>
#include <cmath>

namespace drupo {

std::int32_t ElapsedUnits(double now, double lastClickTime) {
    double elapsed = now - lastClickTime;
    if (elapsed < 0.0)
        elapsed += 1.0; // midnight fell between the two clicks
    // Rounded to the nearest, halves to even (the default rounding mode).
    return static_cast<std::int32_t>(std::nearbyint(elapsed * 1000000.0));
}

std::int32_t TimeBonus(std::int32_t elapsedUnits) {
    return elapsedUnits < 40 ? 40 - elapsedUnits : 0;
}

std::int32_t TilesLeftBonus(int level, std::int32_t tilesLeft) {
    struct Row {
        std::int32_t upTo;                 // last tiles-left count of the row
        std::array<std::int32_t, 3> bonus; // 4, 5 and 6 colours
    };
    static constexpr Row kTable[] = {
        {0, {15000, 30000, 50000}}, {1, {10000, 25000, 40000}}, {2, {8000, 20000, 30000}},
        {3, {6000, 15000, 20000}},  {4, {5000, 10000, 15000}},  {10, {4000, 8000, 10000}},
        {15, {3500, 7000, 9000}},   {20, {3000, 6000, 7000}},   {25, {2500, 5000, 6000}},
        {30, {2000, 4000, 5000}},   {35, {1500, 3000, 4000}},   {40, {1000, 2000, 3000}},
        {45, {0, 1500, 2500}},      {50, {0, 1000, 2000}},      {55, {0, 0, 1500}},
        {60, {0, 0, 1000}},
    };
    if (level < 4 || level > 6 || tilesLeft < 0)
        return 0;
    for (const Row& row : kTable)
        if (tilesLeft <= row.upTo)
            return row.bonus[level - 4];
    return 0;
}

std::int32_t ClickScore(int level, std::int32_t tilesLeft, std::int32_t removed,
                        std::int32_t elapsedUnits) {
    return TilesLeftBonus(level, tilesLeft) + removed * removed * removed +
           3 * TimeBonus(elapsedUnits);
}

} // namespace drupo
