// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The deal, the level and Back.
#include "board_fixture.h"

#include <gtest/gtest.h>

using namespace drupo;
using namespace drupo::test;

namespace {

TEST(Deal, DrawsColumnByColumnAtTheLevel) {
    GameRig rig;
    rig.game.SetLevel(5);
    // The numbers cycle from 0 to 4 and become colours 1 to 5. Twelve rows aren't a multiple of
    // five, so the order of filling shows: column 2 starts with draw 12, colour 3, where a deal
    // row by row would put colour 2.
    for (int i = 0; i < kCells; ++i)
        rig.random.script.push_back(i % 5);
    rig.clock.timeOfDay = 0.25;
    rig.listener.events.clear();
    rig.game.Deal();

    EXPECT_EQ(rig.random.bounds, std::vector<int>(kCells, 5));
    int draw = 0;
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kRows; ++r)
            EXPECT_EQ(rig.game.Current().at(c, r), draw++ % 5 + 1) << c << "," << r;
    EXPECT_EQ(CheckInvariants(rig.game), "");
    EXPECT_EQ(rig.game.Current().Score, 0);
    EXPECT_EQ(rig.game.Current().TilesLeft, 216);
    // The dealt position itself counts as one, so a count of 1 means that there is nothing to take
    // back.
    EXPECT_EQ(rig.game.BackCount(), 1);
    EXPECT_EQ(rig.game.LastClickTime(), 0.25);
    const std::vector<std::string> expected{"labels", "buttons"};
    EXPECT_EQ(rig.listener.events, expected);
}

TEST(Deal, StartsAFreshGameAfterOneHasEnded) {
    GameRig rig;
    rig.Deal({"11"});
    // The single row lies at row 12. Taking its only pair empties the board and ends the game, and
    // the rig's Click then finishes it, leaving hidden cells that the next deal must show again.
    rig.Click(1, 12);
    ASSERT_FALSE(rig.game.Cell(IndicePeca(1, 12)).visible);
    rig.game.Deal();
    EXPECT_EQ(CheckInvariants(rig.game), "");
    EXPECT_EQ(rig.game.Current().TilesLeft, 216);
}

TEST(Level, OnlyFourFiveAndSixColours) {
    GameRig rig;
    for (int level : {4, 5, 6}) {
        rig.game.SetLevel(level);
        EXPECT_EQ(rig.game.Level(), level);
    }
    EXPECT_THROW(rig.game.SetLevel(3), std::out_of_range);
    EXPECT_THROW(rig.game.SetLevel(7), std::out_of_range);
    // A refused level leaves the last accepted one in force.
    EXPECT_EQ(rig.game.Level(), 6);
}

// Every column alternates pairs of two colours; neighbouring columns use
// other colours, so each click on the top tile of column 1 removes one pair.
std::vector<std::string> PairColumns() {
    std::vector<std::string> rows;
    for (int r = 0; r < kRows; ++r) {
        std::string row;
        for (int c = 0; c < kColumns; ++c)
            row += static_cast<char>('1' + (c % 2) * 2 + (r / 2) % 2);
        rows.push_back(row);
    }
    return rows;
}

void ClickTopOfFirstColumn(GameRig& rig) {
    int row = 1;
    // The search has no lower bound, so column 1 must hold a tile. It does while any are left,
    // because emptied columns are closed up.
    while (rig.game.Current().at(1, row) == 0)
        ++row;
    rig.Click(1, row);
}

TEST(Back, NineteenMovesCanBeTakenBackAndNoMore) {
    GameRig rig;
    rig.Deal(PairColumns());
    std::vector<TGameState> before;
    for (int move = 0; move < 25; ++move) {
        before.push_back(rig.game.Current());
        ClickTopOfFirstColumn(rig);
    }
    ASSERT_EQ(rig.game.Current().TilesLeft, 216 - 50);
    // Of the 26 positions passed through, the current one and the 19 before it are kept.
    EXPECT_EQ(rig.game.BackCount(), 20);
    for (int back = 1; back <= 19; ++back) {
        rig.game.Back();
        // before[k] is the position ahead of move k, counted from 0: the first Back returns to
        // before[24], the nineteenth to before[6].
        EXPECT_EQ(rig.game.Current(), before[25 - back]) << back;
        EXPECT_EQ(CheckInvariants(rig.game), "");
    }
    EXPECT_EQ(rig.game.BackCount(), 1);
    rig.listener.cues.clear();
    rig.game.Back();
    EXPECT_TRUE(rig.listener.cues.empty());
    EXPECT_EQ(rig.game.Current(), before[6]);
}

TEST(Back, AfterFailedClicksReturnsToBeforeTheLastMove) {
    GameRig rig;
    rig.Deal({"1.", "22", "33"});
    const TGameState dealt = rig.game.Current();
    // The rows fill 10 to 12. This click takes the 2s and the 1 drops into row 11, where the next
    // two clicks remove nothing. The pair of 3s keeps the game from ending.
    rig.Click(1, 11);
    rig.Click(1, 11); // the 1 now lies alone
    rig.Click(1, 11);
    // Clicks that remove nothing add no position, so a single Back undoes the one real move.
    ASSERT_EQ(rig.game.BackCount(), 2);
    rig.game.Back();
    EXPECT_EQ(rig.game.Current(), dealt);
    EXPECT_EQ(rig.Board(), RenderBoard({"1.", "22", "33"}));
    EXPECT_EQ(CheckInvariants(rig.game), "");
}

TEST(Back, CueFirstThenButtonsLabelsAndTheBoard) {
    GameRig rig;
    rig.Deal({"1.", "22", "33"});
    rig.Click(1, 11);
    rig.listener.events.clear();
    rig.listener.cellChanges = 0;
    rig.game.Back();
    const std::vector<std::string> expected{"cue-back", "buttons", "labels"};
    EXPECT_EQ(rig.listener.events, expected);
    // The listener only counts cell changes and doesn't put them among the events, so this shows
    // that the board was redrawn, not when.
    EXPECT_GT(rig.listener.cellChanges, 0);
    EXPECT_FALSE(rig.game.CanGoBack());
}

TEST(Back, RightAfterADealDoesNothing) {
    GameRig rig;
    rig.Deal({"1.", "22", "33"});
    // The deal has reported its own labels and buttons, which must go before silence can be
    // checked.
    rig.listener.events.clear();
    rig.game.Back();
    EXPECT_TRUE(rig.listener.events.empty());
    EXPECT_EQ(rig.game.BackCount(), 1);
}

} // namespace
