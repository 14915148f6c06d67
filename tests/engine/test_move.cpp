// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The click: group search, removal, gravity, closing up columns, end of game.
#include "board_fixture.h"
#include "scoring.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace drupo;
using namespace drupo::test;

namespace {

// Lists the marks row by row from the top, left to right in each row. Expected lists must follow
// that order, because vectors compare element by element.
std::vector<CellPos> MarkedCells(const Game& game) {
    std::vector<CellPos> cells;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c)
            if (game.Marked(c, r))
                cells.push_back({c, r});
    return cells;
}

// Short boards rest on the bottom, so these three rows are rows 10 to 12. The 1 at (4,12) touches
// the group only at a corner, at (3,11), and must stay unmarked.
TEST(GroupSearch, RecursiveSearchMarksTheWholeGroupOnly) {
    GameRig rig;
    rig.Deal({"1.22", "1112", "2131"});
    rig.game.VerificaVizinhos(1, 11, true);
    EXPECT_TRUE(rig.game.FoundPair());
    const std::vector<CellPos> expected{{1, 10}, {1, 11}, {2, 11}, {3, 11}, {2, 12}};
    EXPECT_EQ(MarkedCells(rig.game), expected);
}

TEST(GroupSearch, ShallowSearchMarksOnlyMatchingNeighbours) {
    GameRig rig;
    rig.Deal({"1.22", "1112", "2131"});
    // With the last argument false the search stops at the direct neighbours: (1,10) is in the
    // same group, but it is two steps away, behind (1,11), and stays unmarked.
    rig.game.VerificaVizinhos(2, 11, false);
    EXPECT_TRUE(rig.game.FoundPair());
    // Left, right and down match; (2,10) is empty and never matches.
    const std::vector<CellPos> expected{{1, 11}, {2, 11}, {3, 11}, {2, 12}};
    EXPECT_EQ(MarkedCells(rig.game), expected);
}

TEST(GroupSearch, LoneTileAndEmptyCellsMarkNothing) {
    GameRig rig;
    rig.Deal({"1.22", "1112", "2131"});
    rig.game.VerificaVizinhos(1, 12, true); // a lone 2
    // The cell above holds the same empty value, so a search comparing values alone would take the
    // two for a pair.
    rig.game.VerificaVizinhos(2, 10, true); // empty, beside empty cells above
    EXPECT_FALSE(rig.game.FoundPair());
    EXPECT_TRUE(MarkedCells(rig.game).empty());
}

TEST(TemMovesLeft, FindsAnyPairAndNothingOnAPairlessBoard) {
    GameRig rig;
    rig.Deal({"121212", "212121"});
    EXPECT_FALSE(rig.game.TemMovesLeft());
    // Only the last tile differs from the board above: the 2 at (6,12) now touches a 2 on its left
    // and one above it.
    rig.Deal({"121212", "212122"});
    EXPECT_TRUE(rig.game.TemMovesLeft());
}

// Boards are written from the top row down and rest on the bottom, so the rows of before and after
// need not be equal in number. The name becomes part of the test's name and may hold only letters,
// digits and underscores.
struct MoveCase {
    const char* name;
    std::vector<std::string> before;
    CellPos click;
    std::vector<std::string> after;
    int removed;
};

class MoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveTest, RemovesDropsAndClosesUp) {
    const MoveCase& mc = GetParam();
    GameRig rig;
    rig.Deal(mc.before);
    const int tilesBefore = rig.game.Current().TilesLeft;
    rig.Click(mc.click.column, mc.click.row);
    EXPECT_EQ(rig.Board(), RenderBoard(mc.after));
    EXPECT_EQ(rig.game.Current().TilesLeft, tilesBefore - mc.removed);
    EXPECT_EQ(CheckInvariants(rig.game), "");
    // The state before the move and the present one. This holds only while the game goes on, so
    // each case must leave a touching pair behind; the end of the game would cut the count to 1.
    EXPECT_EQ(rig.game.BackCount(), 2);
}

// In AdjacentEmptiedColumnsCloseUp the three 2s go, the 1 drops to row 12, and columns 2 and 3
// stand empty, so columns 4 and 5 move two places left. In the last case column 18 is the last one
// and has nothing to its right to move in.
INSTANTIATE_TEST_SUITE_P(
    Click, MoveTest,
    ::testing::Values(
        MoveCase{"PairInOneColumnDropsWhatIsAbove",
                 {"3.", "4.", "1.", "1.", "23", "23"},
                 {1, 10},
                 {"..", "..", "3.", "4.", "23", "23"},
                 2},
        MoveCase{"GroupAcrossColumnsOfDifferentHeights",
                 {"2..", "14.", "113", "313"},
                 {1, 11},
                 {"...", "...", "2.3", "343"},
                 4},
        MoveCase{"OneEmptiedColumnClosesUp", {"1.3", "253", "354"}, {2, 12}, {"13", "23", "34"}, 2},
        MoveCase{"AdjacentEmptiedColumnsCloseUp", {"1..35", "22245"}, {2, 12}, {".35", "145"}, 3},
        MoveCase{"ColumnEighteenAloneMovesNothingSideways",
                 {"1................5", "121212121212121215"},
                 {18, 11},
                 {"1.................", "12121212121212121."},
                 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Click, FailedClickScoresTimeAndTilesLeftOnlyAndSavesNothing) {
    GameRig rig;
    rig.game.SetLevel(4);
    rig.Deal({"12", "33"}); // 4 tiles: a tiles-left bonus of 5000 at 4 colours
    rig.clock.Advance(10);
    // Drops what the deal reported, so the list compared below holds the click's events alone.
    rig.listener.events.clear();
    rig.Click(1, 11);
    EXPECT_EQ(rig.Board(), RenderBoard({"12", "33"}));
    EXPECT_EQ(rig.game.BackCount(), 1);
    // 5000 for the 4 tiles left plus 3 points for each of the 30 units remaining of 40; nothing is
    // added for a group, as none was removed.
    EXPECT_EQ(rig.game.Current().Score, 5000 + 3 * 30);
    EXPECT_EQ(rig.game.Current().TilesLeft, 4);
    EXPECT_EQ(CheckInvariants(rig.game), "");
    const std::vector<std::string> expected{"cue-failure", "labels", "buttons"};
    EXPECT_EQ(rig.listener.events, expected);
}

// The Back cue at the end shows that mute covers only some cues.
TEST(Click, MuteSilencesMoveAndFailureCuesOnly) {
    GameRig rig;
    rig.game.SetMute(true);
    rig.Deal({"1.", "22", "33"});
    rig.Click(1, 10); // fails
    // The 3s still touch, so the game goes on and no game-over cue is added to the list.
    rig.Click(1, 11); // removes the 2s
    EXPECT_TRUE(rig.listener.cues.empty());
    rig.game.Back();
    EXPECT_EQ(rig.listener.cues, std::vector<Cue>{Cue::Back});
}

TEST(Click, SuccessfulClickOrderOfSteps) {
    GameRig rig;
    rig.Deal({"1.", "22", "33"});
    rig.listener.events.clear();
    rig.Click(1, 11);
    const std::vector<std::string> expected{"cue-move", "labels", "buttons"};
    EXPECT_EQ(rig.listener.events, expected);
    // The state before the move is kept for Back.
    EXPECT_EQ(RenderBoard(rig.game.History(2).Board), RenderBoard({"1.", "22", "33"}));
}

TEST(EndOfGame, TilesLeftWithoutPairsEndsWithMessageThenEmptiesTheScreen) {
    GameRig rig;
    rig.game.SetLevel(4);
    rig.Deal({"112"});
    // After 40 units the time bonus is 0, which leaves only group and tiles-left points in the
    // score below.
    rig.clock.Advance(40);
    rig.listener.events.clear();
    rig.Click(1, 12);
    // The first three events are those of an ordinary successful move; the rest belong to the end.
    // The closing "buttons" comes from finishing the game, once the history is cut and Back is no
    // longer possible.
    const std::vector<std::string> expected{
        "cue-move", "labels",        "buttons", "game-over, 2 removed",
        "rank",     "cue-game-over", "message", "buttons"};
    EXPECT_EQ(rig.listener.events, expected);
    for (int i = 0; i < kCells; ++i)
        EXPECT_FALSE(rig.game.Cell(i).visible) << i;
    EXPECT_EQ(rig.game.BackCount(), 1);
    // The board keeps its last values; one tile left earns 10000.
    EXPECT_EQ(rig.Board(), RenderBoard({"2"}));
    EXPECT_EQ(rig.game.Current().TilesLeft, 1);
    // The pair earns 2 cubed, 8 points, on top of the 10000.
    EXPECT_EQ(rig.game.Current().Score, 10000 + 8);
    EXPECT_FALSE(rig.game.Busy());
}

TEST(EndOfGame, ClearingTheBoardAtSixColoursWithAnEntryOpensTheGallerySilently) {
    GameRig rig;
    rig.game.SetLevel(6);
    rig.Deal({"11"});
    rig.clock.Advance(5);
    rig.makesEntry = true;
    rig.listener.events.clear();
    rig.Click(2, 12);
    // With an entry made, "gallery" stands where the message would be, and no game-over cue comes
    // before it.
    const std::vector<std::string> expected{
        "cue-move", "labels", "buttons", "game-over, 2 removed", "rank", "gallery", "buttons"};
    EXPECT_EQ(rig.listener.events, expected);
    EXPECT_EQ(rig.game.Current().TilesLeft, 0);
    // 50000 for a cleared board at six colours, 8 for the pair, and 3 points for each of the 35
    // units remaining of 40.
    EXPECT_EQ(rig.game.Current().Score, 50000 + 8 + 3 * 35);
}

TEST(EndOfGame, GameOverCueIsPlayedEvenWhenMuted) {
    GameRig rig;
    rig.game.SetMute(true);
    rig.Deal({"11"});
    rig.Click(1, 12);
    // The list holds one cue, so the move that ended the game was silenced while the end was not.
    EXPECT_EQ(rig.listener.cues, std::vector<Cue>{Cue::GameOver});
}

TEST(EndOfGame, TheBoardStaysUntilTheWindowFinishesTheGame) {
    GameRig rig;
    rig.Deal({"1.", "22", "31"});
    rig.listener.events.clear();
    // Calls the game directly, because the rig's Click also finishes the game. A caller that gets
    // gameOver as true has to call FinishGame itself, and the game stays busy until then.
    const MoveOutcome outcome = rig.game.Image1Click(IndicePeca(1, 11));
    EXPECT_EQ(outcome, (MoveOutcome{2, true}));
    // The window ranks the game and opens its window over the last board.
    EXPECT_TRUE(rig.game.Cell(IndicePeca(1, 12)).visible);
    // The history is still whole at this point; FinishGame is what cuts it and hides the tiles.
    EXPECT_TRUE(rig.game.CanGoBack());
    EXPECT_TRUE(rig.game.Busy());
    EXPECT_TRUE(rig.listener.cues == std::vector<Cue>{Cue::Move});

    rig.listener.events.clear();
    rig.game.FinishGame();
    for (int i = 0; i < kCells; ++i)
        EXPECT_FALSE(rig.game.Cell(i).visible) << i;
    EXPECT_FALSE(rig.game.CanGoBack());
    EXPECT_FALSE(rig.game.Busy());
    EXPECT_EQ(rig.listener.events, std::vector<std::string>{"buttons"});
}

TEST(EndOfGame, ClickArrivingFromTheEndWindowIsIgnored) {
    GameRig rig;
    rig.Deal({"1.", "22", "31"}); // (1,12) and (2,12) are left after the move: no pair
    bool busyInside = false;
    // Runs while the end window is open, when the tiles are still visible and can be clicked, so
    // the game itself has to refuse the click.
    rig.duringEndWindow = [&] {
        busyInside = rig.game.Busy();
        const auto eventsBefore = rig.listener.events.size();
        const auto scoreBefore = rig.game.Current().Score;
        rig.Click(1, 12);
        EXPECT_EQ(rig.listener.events.size(), eventsBefore);
        EXPECT_EQ(rig.game.Current().Score, scoreBefore);
    };
    rig.Click(1, 11);
    // The flag starts as false, so this also proves that the callback ran and its checks were
    // made.
    EXPECT_TRUE(busyInside);
    EXPECT_FALSE(rig.game.Busy());
    EXPECT_EQ(rig.game.BackCount(), 1);
}

TEST(EndOfGame, BackIsDisabledAfterTheEndThoughMovesWereMade) {
    GameRig rig;
    rig.Deal({"3.", "22", "11"});
    rig.Click(1, 11);
    // Makes sure there was a move to take back, or the count of 1 after the end would prove
    // nothing.
    ASSERT_EQ(rig.game.BackCount(), 2);
    rig.Click(1, 12); // 1 1 go, 3 lands alone: the end
    EXPECT_EQ(rig.game.BackCount(), 1);
    EXPECT_FALSE(rig.game.CanGoBack());
    rig.listener.cues.clear();
    rig.game.Back();
    EXPECT_TRUE(rig.listener.cues.empty());
}

TEST(EndOfGame, AnErrorInTheEndWindowLeavesLaterClicksWorking) {
    GameRig rig;
    rig.Deal({"1.", "22", "31"});
    rig.duringEndWindow = [] { throw std::runtime_error("the window failed"); };
    // The exception passes out through Click, yet the busy flag must be cleared on the way; if it
    // stayed set, every later click would be ignored.
    EXPECT_THROW(rig.Click(1, 11), std::runtime_error);
    EXPECT_FALSE(rig.game.Busy());

    // The next click ends its game too, as 2 and 3 do not pair, so the callback would throw again
    // if it were left in place.
    rig.duringEndWindow = nullptr;
    rig.Deal({"11", "23"});
    rig.Click(1, 11);
    EXPECT_EQ(rig.Board(), RenderBoard({"..", "23"}));
}

TEST(Score, StopsAtTheLargest32BitValueInsteadOfTurningNegative) {
    // A lone tile beside a pair: each click on it fails, keeps the game going,
    // and still earns the tiles-left bonus of 20000 (3 left at 6 colours).
    GameRig rig;
    rig.game.SetLevel(6);
    rig.Deal({"112"});
    const std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    // At 20040 points a click, 2147483647 / 20040 gives 107159, and one more covers the remainder.
    // The ten extra clicks in the loop then push against the limit, where an unchecked sum would
    // overflow.
    const int clicksToTheTop = largest / (20000 + 40) + 1;
    for (int i = 0; i < clicksToTheTop + 10; ++i)
        rig.Click(3, 12);
    EXPECT_EQ(rig.game.Current().Score, largest);
    EXPECT_EQ(rig.game.Current().TilesLeft, 3);
}

} // namespace
