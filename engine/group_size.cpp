// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "group_size.h"

#include <array>

namespace drupo {

int GroupSize(const TGameState& state, int column, int row) {
    const int colour = state.at(column, row);
    if (colour == 0)
        return 0;
    std::array<bool, kCells> seen{};
    std::array<CellPos, kCells> pending{};
    int count = 0;
    int size = 0;
    pending[count++] = {column, row};
    seen[IndicePeca(column, row)] = true;
    while (count > 0) {
        const CellPos p = pending[--count];
        ++size;
        const CellPos neighbours[] = {{p.column - 1, p.row},
                                      {p.column + 1, p.row},
                                      {p.column, p.row - 1},
                                      {p.column, p.row + 1}};
        for (const CellPos n : neighbours) {
            if (n.column < 1 || n.column > kColumns || n.row < 1 || n.row > kRows)
                continue;
            const int index = IndicePeca(n.column, n.row);
            if (!seen[index] && state.at(n.column, n.row) == colour) {
                seen[index] = true;
                pending[count++] = n;
            }
        }
    }
    return size;
}

} // namespace drupo
