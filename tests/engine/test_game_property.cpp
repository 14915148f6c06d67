// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Random games at every level, played with random clicks, Backs and Redos, checked
// against an independent account of what each step must do.
#include "board_fixture.h"
#include "scoring.h"

#include <gtest/gtest.h>

#include <random>

using namespace drupo;
using namespace drupo::test;

namespace {

// What the player sees of the cells: a hidden image's last picture is not shown.
std::array<CellImage, kCells> Faces(const Game& game) {
    // Empty braces give every hidden cell a default CellImage, so two boards that differ only in
    // the stale pictures of hidden cells compare equal.
    std::array<CellImage, kCells> faces{};
    for (int i = 0; i < kCells; ++i)
        if (game.Cell(i).visible)
            faces[i] = game.Cell(i);
    return faces;
}

// Takes a 1-based position, while the board array counts from 0. The cell must hold a tile: an
// empty one would match an empty neighbour, which is why the caller passes visible cells only.
bool HasSameColouredNeighbour(const BoardColours& board, CellPos p) {
    const int colour = board[p.column - 1][p.row - 1];
    auto same = [&](int c, int r) {
        // The range test comes before the index, so at the edge, for example column 0 beside a
        // tile in column 1, nothing outside the board is read.
        return c >= 1 && c <= kColumns && r >= 1 && r <= kRows && board[c - 1][r - 1] == colour;
    };
    return same(p.column - 1, p.row) || same(p.column + 1, p.row) || same(p.column, p.row - 1) ||
           same(p.column, p.row + 1);
}

// Both parts are copies, because the game goes on changing after a snapshot is taken and Back and
// Redo are compared with it many steps later.
struct Snapshot {
    TGameState state;
    std::array<CellImage, kCells> faces;
};

class RandomPlay : public ::testing::TestWithParam<int> {};

// Keeps a model beside the game: two stacks of snapshots and a running score. Each step acts on
// both, then compares state, faces, score and counts, so a step that goes wrong is caught where it
// happens and not at the end of the game.
TEST_P(RandomPlay, InvariantsScoreBackRedoAndTheEndHold) {
    const int level = GetParam();
    // A fixed seed for each level lets a failing run be repeated with the same standard library;
    // the distributions used below may give other values with another one.
    std::mt19937 rng(20261215u + level);
    GameRig rig;
    // With the script emptied, the one number pushed before each deal is the one that deal draws.
    rig.random.script.clear();
    rig.game.SetLevel(level);

    int gamesEnded = 0;
    for (int deal = 0; deal < 40; ++deal) {
        rig.random.script.push_back(static_cast<std::uint32_t>(rng()));
        rig.game.Deal();
        ASSERT_EQ(CheckInvariants(rig.game), "");
        std::vector<Snapshot> backStack; // the states Back may return to, newest last
        std::vector<Snapshot> redoStack; // the states Redo may return to, newest last
        std::int32_t expectedScore = 0;

        for (int step = 0; step < 1000; ++step) {
            // 0 is Back, 1 is Redo and 2 to 6 are clicks, so about five steps in seven play on.
            const int choice = std::uniform_int_distribution<int>(0, 6)(rng);
            if (choice <= 1) {
                // Taken before Back or Redo runs, since this is the state the opposite step must
                // later bring back.
                const Snapshot now{rig.game.Current(), Faces(rig.game)};
                std::vector<Snapshot>& from = choice == 0 ? backStack : redoStack;
                std::vector<Snapshot>& to = choice == 0 ? redoStack : backStack;
                // The call inside the assertion is the step itself. With an empty stack it must
                // return false, and the checks below then see unchanged counts.
                ASSERT_EQ(choice == 0 ? rig.game.Back() : rig.game.Redo(), !from.empty());
                if (!from.empty()) {
                    // Refers to the last element of the stack, so it has to be used before
                    // pop_back removes it.
                    const Snapshot& expected = from.back();
                    ASSERT_EQ(rig.game.Current(), expected.state);
                    ASSERT_EQ(Faces(rig.game), expected.faces);
                    // The score goes back with the state, including any points failed clicks
                    // earned since; those stay in the snapshot pushed on the other stack.
                    expectedScore = expected.state.Score;
                    from.pop_back();
                    to.push_back(now);
                }
                // BackCount includes the present state, so it is 1 when there is nothing to take
                // back.
                ASSERT_EQ(rig.game.BackCount(), static_cast<int>(backStack.size()) + 1);
                ASSERT_EQ(rig.game.CanRedo(), !redoStack.empty());
                ASSERT_EQ(CheckInvariants(rig.game), "");
                continue;
            }

            // Click a visible cell, as the window only passes those on; mostly
            // one of a group, so that games reach their end.
            std::vector<int> visible, grouped;
            for (int i = 0; i < kCells; ++i) {
                if (!rig.game.Cell(i).visible)
                    continue;
                visible.push_back(i);
                if (HasSameColouredNeighbour(rig.game.Current().Board, CellOfIndex(i)))
                    grouped.push_back(i);
            }
            ASSERT_FALSE(visible.empty());
            // Three times in four the click is aimed at a group; otherwise it falls on any visible
            // tile, so failed clicks are tried too.
            const bool aimed =
                !grouped.empty() && std::uniform_int_distribution<int>(0, 3)(rng) > 0;
            const std::vector<int>& pool = aimed ? grouped : visible;
            const int cell =
                pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
            // Reaches past 40 units, where the time bonus has run out, so clicks with and without
            // it are scored.
            const int units = std::uniform_int_distribution<int>(0, 60)(rng);
            rig.clock.Advance(units);

            const Snapshot before{rig.game.Current(), Faces(rig.game)};
            rig.Click(cell);
            const TGameState& after = rig.game.Current();
            // Worked out from the tile counts and not from what the click returns, which keeps the
            // model independent of the outcome.
            const int removed = before.state.TilesLeft - after.TilesLeft;
            if (removed > 0) {
                ASSERT_GE(removed, 2);
                backStack.push_back(before);
                // The history holds kHistoryDepth states with the present one among them, which
                // leaves one fewer to go back to; the oldest is dropped first.
                if (backStack.size() > kHistoryDepth - 1)
                    backStack.erase(backStack.begin());
                redoStack.clear();
            } else {
                ASSERT_EQ(after.Board, before.state.Board);
            }
            // A failed click is scored as well, with removed at 0, but it leaves both stacks
            // alone, so a Redo is still possible after it.
            expectedScore += ClickScore(level, after.TilesLeft, removed, units);
            ASSERT_EQ(after.Score, expectedScore);

            // The end hides every tile and cuts the history to the present state, so the checks
            // after this block, which expect a game in play, are skipped.
            if (!AnyPairTouches(after.Board)) {
                ++gamesEnded;
                for (int i = 0; i < kCells; ++i)
                    ASSERT_FALSE(rig.game.Cell(i).visible);
                ASSERT_EQ(rig.game.BackCount(), 1);
                break;
            }
            ASSERT_EQ(CheckInvariants(rig.game), "");
            ASSERT_EQ(rig.game.BackCount(), static_cast<int>(backStack.size()) + 1);
        }
    }
    // Without this, a run in which no game ended would pass with the end-of-game checks never
    // reached.
    EXPECT_GT(gamesEnded, 0);
}

INSTANTIATE_TEST_SUITE_P(EachLevel, RandomPlay, ::testing::Values(4, 5, 6));

} // namespace
