// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The deal, the level and Back.
#include "board_fixture.h"

#include <gtest/gtest.h>

using namespace drupo;
using namespace drupo::test;

namespace {

TEST(Deal, StartsAFreshGameAfterOneHasEnded) {
    GameRig rig;
    rig.Deal({"11"});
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
    EXPECT_EQ(rig.game.BackCount(), 20);
    for (int back = 1; back <= 19; ++back) {
        rig.game.Back();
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
    rig.Click(1, 11);
    rig.Click(1, 11); // the 1 now lies alone
    rig.Click(1, 11);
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
    EXPECT_GT(rig.listener.cellChanges, 0);
    EXPECT_FALSE(rig.game.CanGoBack());
}

TEST(Back, RightAfterADealDoesNothing) {
    GameRig rig;
    rig.Deal({"1.", "22", "33"});
    rig.listener.events.clear();
    rig.game.Back();
    EXPECT_TRUE(rig.listener.events.empty());
    EXPECT_EQ(rig.game.BackCount(), 1);
}

} // namespace

namespace {

// All a step forward or back must give back: the state, what the cells show,
// and the history behind it.
struct Seen {
    std::vector<TGameState> history; // History(1) .. History(BackCount)
    std::array<CellImage, kCells> faces{};
    bool canRedo = false;
    friend bool operator==(const Seen&, const Seen&) = default;
};

Seen See(const Game& game) {
    Seen seen;
    for (int k = 1; k <= game.BackCount(); ++k)
        seen.history.push_back(game.History(k));
    for (int i = 0; i < kCells; ++i)
        if (game.Cell(i).visible) // a hidden image's last picture is not shown
            seen.faces[i] = game.Cell(i);
    seen.canRedo = game.CanRedo();
    return seen;
}

// Pairs in every column, and a lone 5 on top of column 18 to fail on.
std::vector<std::string> PairsAndALoneTile() {
    std::vector<std::string> rows = PairColumns();
    rows[0][kColumns - 1] = '5';
    return rows;
}

struct RedoCase {
    const char* steps;   // m a move, f a failed click, b Back, r Redo, d a deal
    int sameAsAfterStep; // the final game as it was after this many steps
    bool canRedo;
    // Only the current state and the cells: the history holds what happened since.
    bool currentOnly = false;
    friend void PrintTo(const RedoCase& c, std::ostream* os) { *os << c.steps; }
};

class RedoSteps : public testing::TestWithParam<RedoCase> {};

TEST_P(RedoSteps, GiveBackTheGameAsItWas) {
    const RedoCase& c = GetParam();
    GameRig rig;
    rig.Deal(PairsAndALoneTile());
    std::vector<Seen> after{See(rig.game)};
    std::string redone;
    for (const char* step = c.steps; *step; ++step) {
        rig.clock.Advance(7);
        switch (*step) {
        case 'm':
            ClickTopOfFirstColumn(rig);
            break;
        case 'f':
            rig.Click(kColumns, 1);
            break;
        case 'b':
            rig.game.Back();
            break;
        case 'r':
            redone += rig.game.Redo() ? 'y' : 'n';
            break;
        case 'd':
            rig.game.Deal({5, 99});
            break;
        }
        ASSERT_EQ(CheckInvariants(rig.game), "") << *step;
        after.push_back(See(rig.game));
    }
    const Seen& expected = after[c.sameAsAfterStep];
    if (c.currentOnly) {
        EXPECT_EQ(rig.game.Current(), expected.history.front()) << "redone: " << redone;
        EXPECT_EQ(after.back().faces, expected.faces);
    } else {
        EXPECT_EQ(after.back(), (Seen{expected.history, expected.faces, c.canRedo}))
            << "redone: " << redone;
    }
    EXPECT_EQ(rig.game.CanRedo(), c.canRedo);
}

INSTANTIATE_TEST_SUITE_P(
    Redo, RedoSteps,
    testing::Values(RedoCase{"r", 0, false},       // nothing taken back
                    RedoCase{"mbr", 1, false},     // the move again
                    RedoCase{"mmbbr", 1, true},    // one of two
                    RedoCase{"mmbbrr", 2, false},  // both, in order
                    RedoCase{"mmbbrrr", 2, false}, // and no further
                    RedoCase{"mmbbrb", 4, true},   // Back after Redo
                    RedoCase{"mbbr", 1, false},    // a Back with nothing to take back
                    // A failed click keeps what Back left, and its points are
                    // lost with Redo as with Back; Back again returns to it.
                    RedoCase{"mmbfr", 2, false, true}, RedoCase{"mmbfrb", 4, true},
                    RedoCase{"mbmr", 3, false},          // a new move drops it
                    RedoCase{"mbdr", 3, false},          // so does a deal
                    RedoCase{"mmmbbbrrrbbb", 0, true})); // round trips to the deal

TEST(Redo, TellsTheWindowAsBackDoesWithTheMoveCue) {
    for (const bool mute : {false, true}) {
        GameRig rig;
        rig.game.SetMute(mute);
        rig.Deal({"1.", "22", "33"});
        rig.Click(1, 11);
        rig.game.Back();
        rig.listener.events.clear();
        rig.listener.cellChanges = 0;
        EXPECT_TRUE(rig.game.Redo());
        std::vector<std::string> expected{"buttons", "labels"};
        if (!mute)
            expected.insert(expected.begin(), "cue-move");
        EXPECT_EQ(rig.listener.events, expected);
        EXPECT_GT(rig.listener.cellChanges, 0);

        rig.listener.events.clear();
        EXPECT_FALSE(rig.game.Redo());
        EXPECT_TRUE(rig.listener.events.empty());
    }
}

TEST(Redo, StepsForwardThroughAllNineteenAndBackAgain) {
    GameRig rig;
    rig.Deal(PairColumns());
    for (int move = 0; move < 25; ++move)
        ClickTopOfFirstColumn(rig);
    const Seen last = See(rig.game);
    std::vector<Seen> backed;
    while (rig.game.Back())
        backed.push_back(See(rig.game));
    ASSERT_EQ(backed.size(), 19u);
    int steps = 0;
    while (rig.game.Redo())
        ++steps;
    EXPECT_EQ(steps, 19);
    EXPECT_EQ(See(rig.game), last);
    for (const Seen& expected : backed) {
        ASSERT_TRUE(rig.game.Back());
        EXPECT_EQ(See(rig.game), expected);
    }
}

TEST(Redo, NothingAfterTheGameHasEnded) {
    GameRig rig;
    rig.Deal({"1.", "22", "33"});
    rig.Click(1, 11);
    rig.game.Back();
    rig.Click(1, 11);
    rig.Click(1, 12); // the game ends
    EXPECT_FALSE(rig.game.CanGoBack());
    EXPECT_FALSE(rig.game.Back());
    EXPECT_FALSE(rig.game.Redo());
    for (int i = 0; i < kCells; ++i)
        ASSERT_FALSE(rig.game.Cell(i).visible);
}

} // namespace
