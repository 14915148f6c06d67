// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The keyboard's cursor on the board: a cell that the arrow keys and their kin
// move, and that never leaves the board.
#pragma once

#include "board.h"

class BoardCursor final {
public:
    enum class Move { Left, Right, Up, Down, RowStart, RowEnd, ColumnTop, ColumnBottom };

    drupo::CellPos Cell() const { return cell_; }
    int Index() const { return drupo::IndicePeca(cell_.column, cell_.row); }

    // Moves one cell, or to an end of the row or column; at an edge the cursor
    // stays where it is. Returns whether it moved.
    bool Go(Move move);

private:
    drupo::CellPos cell_{1, 1};
};
