// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "board_cursor.h"

#include <algorithm>

// Moves a copy of the cell, holding single steps within columns 1 to kColumns and rows 1 to kRows,
// then reports whether the copy differs: Left in column 1 gives max(1, 0) = 1, so false.
bool BoardCursor::Go(Move move) {
    drupo::CellPos to = cell_;
    switch (move) {
    case Move::Left:
        to.column = std::max(1, to.column - 1);
        break;
    case Move::Right:
        to.column = std::min(drupo::kColumns, to.column + 1);
        break;
    case Move::Up:
        to.row = std::max(1, to.row - 1);
        break;
    case Move::Down:
        to.row = std::min(drupo::kRows, to.row + 1);
        break;
    case Move::RowStart:
        to.column = 1;
        break;
    case Move::RowEnd:
        to.column = drupo::kColumns;
        break;
    case Move::ColumnTop:
        to.row = 1;
        break;
    case Move::ColumnBottom:
        to.row = drupo::kRows;
        break;
    }
    // Must come before the assignment, after which both are equal.
    const bool moved = !(to == cell_);
    cell_ = to;
    return moved;
}
