// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The snapshot of one game (board, score, tiles left, visibility), copied
// whole into the Back history, and the model of the 216 cell images.
#pragma once

#include "board.h"

#include <array>
#include <cstdint>

namespace drupo {

struct TGameState {
    // Colour index of each cell, column by column: Board[column - 1][row - 1].
    std::array<std::array<std::int32_t, kRows>, kColumns> Board{};
    std::int32_t Score = 0;
    std::int32_t TilesLeft = 0;
    // Visible flag of each cell image, by linear index (row by row).
    std::array<bool, kCells> Shown{};

    std::int32_t& at(int column, int row) { return Board[column - 1][row - 1]; }
    std::int32_t at(int column, int row) const { return Board[column - 1][row - 1]; }

    friend bool operator==(const TGameState&, const TGameState&) = default;
};

using BoardColours = decltype(TGameState::Board);

// A windowless cell image: whether it shows, and the colour of the picture it
// last received (0 when it never received one).
struct CellImage {
    bool visible = false;
    int picture = 0;
    friend bool operator==(const CellImage&, const CellImage&) = default;
};

} // namespace drupo
