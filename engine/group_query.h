// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The group a click on a cell would take, and what taking it would score now,
// read without touching a game's marks: asked on every pointer move.
#pragma once

#include "game_state.h"

#include <bitset>
#include <cstdint>

namespace drupo {

struct GroupUnder {
    std::bitset<kCells> cells; // by linear index
    // Two or more; 0 over a lone tile, an empty cell or off the board.
    int size = 0;
    // The cube of the size and the tiles-left bonus the board would then
    // earn; a click's time bonus is not known before the click.
    std::int32_t points = 0;
    friend bool operator==(const GroupUnder&, const GroupUnder&) = default;
};

// The group of the tile at the cell with this linear index (any value: off
// the board gives no group), on a state of a game at `level`.
GroupUnder GroupAt(const TGameState& state, int level, int index);

} // namespace drupo
