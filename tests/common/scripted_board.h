// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// A board written as rows of colour digits, '.' for an empty cell; the rows
// given are the bottom ones of the board.
#pragma once

#include "game_state.h"

#include <string>
#include <vector>

inline drupo::BoardColours ScriptedBoard(const std::vector<std::string>& rows) {
    drupo::BoardColours board{};
    const int first = drupo::kRows - static_cast<int>(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            board[c][first + r] = rows[r][c] == '.' ? 0 : rows[r][c] - '0';
    return board;
}
