// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// What a click, Back and a deal say they did, against what the game then holds.
#include "board_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace drupo;
using namespace drupo::test;

namespace {

// Serves as a sign of the end that does not depend on the outcome, since finishing a game hides
// every cell.
bool BoardHidden(const Game& game) {
    return std::none_of(game.Cells().begin(), game.Cells().end(),
                        [](const CellImage& cell) { return cell.visible; });
}

// The expected outcome gives the tiles removed, then whether the game ended. The name is used as
// the test's name, so it may hold only letters, digits and underscores.
struct ClickCase {
    const char* name;
    std::vector<std::string> rows;
    CellPos cell;
    MoveOutcome expected;
};

class ClickOutcome : public testing::TestWithParam<ClickCase> {};

TEST_P(ClickOutcome, SaysWhatTheClickDid) {
    const ClickCase& c = GetParam();
    GameRig rig;
    rig.Deal(c.rows);
    // A copy, because the click changes the state it is compared with.
    const TGameState before = rig.game.Current();
    const MoveOutcome outcome = rig.Click(IndicePeca(c.cell.column, c.cell.row));
    EXPECT_EQ(outcome, c.expected);
    EXPECT_EQ(outcome.removed, before.TilesLeft - rig.game.Current().TilesLeft);
    // Holds because the rig's Click finishes an ended game before it returns; straight after
    // Image1Click the tiles would still show.
    EXPECT_EQ(outcome.gameOver, BoardHidden(rig.game));
    if (outcome.removed == 0) {
        EXPECT_EQ(rig.game.Current().Board, before.Board);
    }
}

// The last case removes nothing and still ends the game: 1 and 2 do not pair, so the end is looked
// for after a failed click as well. Cases marked false must leave a pair, like the two 1s that
// remain once the column of 2s has gone.
const ClickCase kClicks[] = {
    {"group", {"1.", "22", "33"}, {1, 11}, {2, false}},
    {"group_that_empties_its_column", {"2.1", "231"}, {1, 12}, {2, false}},
    {"group_that_ends_the_game", {"11"}, {2, 12}, {2, true}},
    {"lone_tile", {"1.", "22", "33"}, {1, 10}, {0, false}},
    {"empty_cell", {"1.", "22", "33"}, {2, 10}, {0, false}},
    {"lone_tile_with_no_move_left", {"12"}, {1, 12}, {0, true}},
};

INSTANTIATE_TEST_SUITE_P(Click, ClickOutcome, testing::ValuesIn(kClicks),
                         [](const testing::TestParamInfo<ClickCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Outcome, AClickDuringTheEndOfGameRemovesNothing) {
    GameRig rig;
    rig.Deal({"11"});
    // Starts with values unlike the expected empty outcome, so the comparison below also proves
    // that the nested click was made.
    MoveOutcome nested{1, true};
    rig.duringEndWindow = [&] { nested = rig.game.Image1Click(IndicePeca(1, 12)); };
    EXPECT_EQ(rig.Click(IndicePeca(1, 12)), (MoveOutcome{2, true}));
    EXPECT_EQ(nested, MoveOutcome{});
}

// Back after as many moves as the row says: it takes one back exactly when
// the game keeps one.
class BackOutcome : public testing::TestWithParam<int> {};

TEST_P(BackOutcome, SaysWhetherItTookAMoveBack) {
    GameRig rig;
    rig.Deal({"1.", "22", "33", "44"});
    // Each click takes the bottom pair and the rows above drop, so the same cell serves again:
    // first the 4s go, then the 3s.
    for (int move = 0; move < GetParam(); ++move)
        rig.Click(1, 12);
    const int kept = rig.game.BackCount();
    const TGameState before = rig.game.Current();
    const bool tookBack = rig.game.Back();
    EXPECT_EQ(tookBack, kept > 1);
    // Ties the answer to the state itself: true must mean that the game changed, false that it did
    // not.
    EXPECT_EQ(tookBack, rig.game.Current() != before);
    EXPECT_EQ(rig.game.BackCount(), tookBack ? kept - 1 : kept);
}

// Two moves are the most this board allows here: a third would take the 2s, leave a lone 1 and end
// the game, which cuts the history.
INSTANTIATE_TEST_SUITE_P(Back, BackOutcome, testing::Values(0, 1, 2));

TEST(Outcome, NothingToTakeBackOnceTheHistoryIsUsedUp) {
    GameRig rig;
    rig.Deal({"1.", "22", "33"});
    // Removes the 3s; the 2s drop and still pair, so the game goes on and keeps exactly one move
    // to take back.
    rig.Click(1, 12);
    EXPECT_TRUE(rig.game.Back());
    EXPECT_FALSE(rig.game.Back());
}

class DealOutcomeAtLevel : public testing::TestWithParam<int> {};

TEST_P(DealOutcomeAtLevel, SaysTheLevelAndTheTilesDealt) {
    GameRig rig;
    // No script is set here, so this is the number the deal is expected to draw and report.
    rig.random.fallback = 4242;
    rig.game.SetLevel(GetParam());
    const DealOutcome dealt = rig.game.Deal();
    EXPECT_EQ(dealt, (DealOutcome{GetParam(), kCells, GameNumber{GetParam(), 4242}}));
    EXPECT_EQ(dealt.level, rig.game.Level());
    EXPECT_EQ(dealt.tiles, rig.game.Current().TilesLeft);
    EXPECT_EQ(dealt.number, rig.game.Number());
}

// Range leaves out its upper bound, so the 1 is needed to include kMaxLevel.
INSTANTIATE_TEST_SUITE_P(Deal, DealOutcomeAtLevel, testing::Range(kMinLevel, kMaxLevel + 1));

TEST(Outcome, AGivenBoardSaysItsTiles) {
    GameRig rig;
    rig.game.SetLevel(5);
    const DealOutcome dealt = rig.game.DealBoard(ParseBoard({"1.", "22", "33"}));
    // Level 5 as set, the 5 tiles on the board and not kCells, and no number, because the board
    // was given.
    EXPECT_EQ(dealt, (DealOutcome{5, 5, std::nullopt}));
    EXPECT_EQ(dealt.tiles, rig.game.Current().TilesLeft);
}

} // namespace
