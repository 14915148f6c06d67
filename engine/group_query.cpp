// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "group_query.h"

#include "scoring.h"

#include <array>

namespace drupo {

// Flood-fills from the given cell across edges to tiles of its colour, then scores the group
// found. The state is only read, and the fill's working data is local.
GroupUnder GroupAt(const TGameState& state, int level, int index) {
    GroupUnder group;
    if (index < 0 || index >= kCells)
        return group;
    const CellPos start = CellOfIndex(index);
    const std::int32_t colour = state.at(start.column, start.row);
    // Without this, neighbouring empty cells would count as a group of colour 0.
    if (colour == 0)
        return group;
    // A flood fill over a fixed stack: no allocation on a pointer move.
    std::array<CellPos, kCells> pending;
    int count = 0;
    pending[count++] = start;
    group.cells.set(index);
    int size = 0;
    while (count > 0) {
        const CellPos p = pending[--count];
        ++size;
        const auto visit = [&](int column, int row) {
            const int i = IndicePeca(column, row);
            if (!group.cells[i] && state.at(column, row) == colour) {
                // Set when pushed, not when popped: each cell enters the stack at most once, so
                // kCells entries suffice.
                group.cells.set(i);
                pending[count++] = {column, row};
            }
        };
        if (p.column > 1)
            visit(p.column - 1, p.row);
        if (p.column < kColumns)
            visit(p.column + 1, p.row);
        if (p.row > 1)
            visit(p.column, p.row - 1);
        if (p.row < kRows)
            visit(p.column, p.row + 1);
    }
    // A lone tile has already set its own bit, which must be cleared.
    if (size < 2) {
        group.cells.reset();
        return group;
    }
    group.size = size;
    // At level 4, taking 5 of 15 tiles gives 125 + 4000 = 4125.
    group.points = size * size * size + TilesLeftBonus(level, state.TilesLeft - size);
    return group;
}

} // namespace drupo
