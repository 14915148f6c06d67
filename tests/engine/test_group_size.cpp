// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The group under a cell, its size and its points, read without marks:
// against hand-made boards, the marks the game's own group search leaves and
// what a click scores.
#include "board_fixture.h"
#include "group_query.h"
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
                const GroupUnder group = GroupAt(state, 4, IndicePeca(column, row));
                ASSERT_EQ(group.size, expected > 1 ? expected : 0);
                for (int c = 1; c <= kColumns; ++c)
                    for (int r = 1; r <= kRows; ++r)
                        ASSERT_EQ(group.cells[IndicePeca(c, r)],
                                  rig.game.FoundPair() && rig.game.Marked(c, r));
            }
    }
}

namespace {

TEST(GroupAt, TheGroupItsSizeAndItsPointsAtEachLevel) {
    TGameState state;
    state.Board = ParseBoard({
        "1.2",   // row 9
        "11.2",  // row 10
        "3112",  // row 11
        "33422", // row 12
    });
    state.TilesLeft = 14;
    struct Case {
        int column, row, level, size, points;
    } cases[] = {
        {1, 9, 4, 5, 125 + 4000}, // 9 tiles would be left
        {1, 9, 5, 5, 125 + 8000}, {2, 11, 6, 5, 125 + 10000},
        {4, 10, 4, 4, 64 + 4000},                  // 10 left
        {1, 11, 4, 3, 27 + 3500},                  // 11 left
        {1, 11, 6, 3, 27 + 9000}, {3, 9, 4, 0, 0}, // a lone tile
        {3, 12, 4, 0, 0},         {2, 9, 4, 0, 0}, // an empty cell
    };
    for (const Case& c : cases) {
        const GroupUnder group = GroupAt(state, c.level, IndicePeca(c.column, c.row));
        EXPECT_EQ(group.size, c.size) << c.column << "," << c.row;
        EXPECT_EQ(group.points, c.points) << c.column << "," << c.row << " at " << c.level;
        EXPECT_EQ(static_cast<int>(group.cells.count()), c.size);
    }
    const GroupUnder ones = GroupAt(state, 4, IndicePeca(1, 10));
    for (const CellPos p :
         {CellPos{1, 9}, CellPos{1, 10}, CellPos{2, 10}, CellPos{2, 11}, CellPos{3, 11}})
        EXPECT_TRUE(ones.cells[IndicePeca(p.column, p.row)]) << p.column << "," << p.row;
    for (const int offBoard : {-1, kCells, 1000})
        EXPECT_EQ(GroupAt(state, 4, offBoard), GroupUnder{});
}

// The last tiles: a pair that clears the board earns the bonus for none left.
TEST(GroupAt, ThePairThatClearsTheBoard) {
    TGameState state;
    state.Board = ParseBoard({"22"});
    state.TilesLeft = 2;
    EXPECT_EQ(GroupAt(state, 6, IndicePeca(2, 12)).points, 8 + 50000);
}

// A click with no time bonus scores exactly what was asked of the cell before.
TEST(GroupAt, IsWhatAClickWouldScoreAndTakes) {
    for (int level = kMinLevel; level <= kMaxLevel; ++level)
        for (std::uint32_t number : {1u, 2026u, 4000000000u}) {
            GameRig rig;
            rig.game.Deal({level, number});
            for (int move = 0; move < 30; ++move) {
                int index = 0;
                while (index < kCells && rig.game.GroupAt(index).size == 0)
                    ++index;
                ASSERT_LT(index, kCells); // a game in play has a group
                const GroupUnder group = rig.game.GroupAt(index);
                const std::int32_t before = rig.game.Current().Score;
                rig.clock.Advance(40);
                const MoveOutcome outcome = rig.game.Image1Click(index);
                ASSERT_EQ(outcome.removed, group.size);
                ASSERT_EQ(rig.game.Current().Score - before, group.points);
                if (outcome.gameOver)
                    break;
            }
        }
}

TEST(GroupAt, LeavesTheGameAsItIsAndSeesOnlyShownTiles) {
    GameRig rig;
    rig.Deal({"1.", "22", "33"});
    rig.game.VerificaVizinhos(1, 12, true); // the 3s
    const bool foundPair = rig.game.FoundPair();
    for (int i = 0; i < kCells; ++i)
        rig.game.GroupAt(i);
    EXPECT_EQ(rig.game.FoundPair(), foundPair);
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kRows; ++r)
            EXPECT_EQ(rig.game.Marked(c, r), r == 12 && c <= 2) << c << "," << r;
    EXPECT_EQ(rig.game.GroupAt(IndicePeca(2, 11)).size, 2);

    rig.Click(1, 11);
    rig.Click(1, 12); // the game ends with a lone 1 left on the board, hidden
    ASSERT_EQ(rig.game.Current().at(1, 12), 1);
    for (int i = 0; i < kCells; ++i)
        ASSERT_EQ(rig.game.GroupAt(i), GroupUnder{}) << i;
}

} // namespace
