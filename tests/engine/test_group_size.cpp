// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The group size read without marks, against hand-made boards and against the
// marks the game's own group search leaves.
#include "board_fixture.h"
#include "group_size.h"

#include <gtest/gtest.h>

#include <random>

using namespace drupo;
using namespace drupo::test;

TEST(GroupSize, CountsTilesJoinedAcrossEdgesOnly) {
    TGameState state;
    state.Board = ParseBoard({
        "1.2",   // row 9
        "11.2",  // row 10: the 2s of rows 9 and 10 touch only at a corner
        "3112",  // row 11
        "33422", // row 12
    });
    struct Case {
        int column, row, size;
    } cases[] = {
        {1, 9, 5},  {2, 11, 5},             // one group of 1s, from either end
        {3, 9, 1},                          // alone: its 2s touch it at a corner only
        {4, 10, 4}, {4, 11, 4}, {5, 12, 4}, // the other 2s, down and along the bottom
        {1, 11, 3}, {3, 12, 1},             // the 3s, and the lone 4
        {2, 9, 0},  {1, 1, 0},              // empty cells
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupSize(state, c.column, c.row), c.size)
            << "column " << c.column << ", row " << c.row;
}

TEST(GroupSize, AgreesWithTheMarksOfTheGroupSearch) {
    std::mt19937 random(12);
    for (int board = 0; board < 30; ++board) {
        const int colours = 4 + board % 3;
        BoardColours colours_of{};
        for (auto& column : colours_of)
            for (auto& cell : column)
                cell = std::uniform_int_distribution<int>(0, colours)(random); // 0: a gap
        TGameState state;
        state.Board = colours_of;
        for (int column = 1; column <= kColumns; ++column)
            for (int row = 1; row <= kRows; ++row) {
                GameRig rig; // marks start clear
                rig.game.DealBoard(colours_of);
                rig.game.VerificaVizinhos(column, row, true);
                int marked = 0;
                for (int c = 1; c <= kColumns; ++c)
                    for (int r = 1; r <= kRows; ++r)
                        marked += rig.game.Marked(c, r);
                const int expected = colours_of[column - 1][row - 1] == 0 ? 0
                                     : rig.game.FoundPair()               ? marked
                                                                          : 1;
                ASSERT_EQ(GroupSize(state, column, row), expected)
                    << "column " << column << ", row " << row << "\n"
                    << RenderBoard(colours_of);
            }
    }
}
