// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Board geometry: 18 columns by 12 rows, and the mapping between a cell's
// (column, row) and its linear index, which numbers the cells row by row.
#pragma once

namespace drupo {

inline constexpr int kColumns = 18;
inline constexpr int kRows = 12;
inline constexpr int kCells = kColumns * kRows;

inline constexpr int kMinLevel = 4;
inline constexpr int kMaxLevel = 6;
inline constexpr int kColourCount = 6; // 1 blue .. 6 silver; 0 is an empty cell

struct CellPos {
    int column; // 1..18, left to right
    int row;    // 1..12, top to bottom
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

// Linear index of the cell at (column, row), 0..215.
constexpr int IndicePeca(int column, int row) {
    return (row - 1) * kColumns + (column - 1);
}

constexpr CellPos CellOfIndex(int index) {
    return {index % kColumns + 1, index / kColumns + 1};
}

} // namespace drupo
