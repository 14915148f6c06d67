// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The size of a tile's group, read from a state without touching a game's marks.
#pragma once

#include "game_state.h"

namespace drupo {

// The number of tiles of one colour joined to (column, row) across edges, the
// tile itself counted: 1 for a tile that touches none of its colour (a click
// on it removes nothing), 0 for an empty cell.
int GroupSize(const TGameState& state, int column, int row);

} // namespace drupo
