// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Numbered deals: the board a number deals, how a number is written and read,
// and dealing a game again.
#include "board_fixture.h"
#include "game_number.h"

#include <gtest/gtest.h>

using namespace drupo;
using namespace drupo::test;

namespace {

// Whole boards, rows from the top, worked out apart from the engine by
// tools/numbered_deals.py from the published MT19937 algorithm. A number must
// deal these boards with every compiler and library.
struct KnownBoard {
    GameNumber game;
    std::vector<std::string> rows;
};

// The numbers include 0 and 4294967295, the smallest and largest that fit in 32 bits. The order
// matters: the test of an unnumbered deal takes the second entry by its index.
const KnownBoard kKnownBoards[] = {
    {{4, 0},
     {
         "323412332114423233",
         "322131113321124132",
         "344434312111312314",
         "414433242433233412",
         "341412433334323141",
         "422231431323144324",
         "321443332211121313",
         "423441213244244412",
         "241231214214213233",
         "342312324244411234",
         "334423211122134123",
         "224321443333232233",
     }},
    {{5, 123456789},
     {
         "355155523452452252",
         "554545115142255541",
         "311433153133511515",
         "153552133343351311",
         "341422344552115115",
         "432322325524123322",
         "442525513312511243",
         "121435345421424334",
         "241235431325231343",
         "531544113133213525",
         "442315524213512514",
         "122311212141324555",
     }},
    {{6, 4294967295},
     {
         "142215362432135635",
         "153426361662645414",
         "612643455514614441",
         "452536443561633666",
         "566245324333636353",
         "423424525652115265",
         "545464236343666422",
         "543324111245554413",
         "166511155413414222",
         "256651324214411341",
         "633431351115656413",
         "452645646532146631",
     }},
};

TEST(NumberedDeal, DealsTheKnownBoardsAtTheirLevels) {
    for (const KnownBoard& known : kKnownBoards) {
        SCOPED_TRACE(GameNumberText(known.game));
        // Checks the board function by itself before a game uses it, so a failure shows whether
        // the numbers or the dealing went wrong.
        EXPECT_EQ(RenderBoard(NumberedBoard(known.game)), RenderBoard(known.rows));

        GameRig rig;
        // Starts from a level other than the one to be dealt, 6 for a level 4 game and 4 for the
        // others, so the level check below proves that the deal changed it.
        rig.game.SetLevel(known.game.level == 4 ? 6 : 4);
        const DealOutcome dealt = rig.game.Deal(known.game);
        EXPECT_EQ(dealt, (DealOutcome{known.game.level, kCells, known.game}));
        EXPECT_EQ(rig.game.Level(), known.game.level);
        EXPECT_EQ(rig.game.Number(), known.game);
        EXPECT_EQ(rig.Board(), RenderBoard(known.rows));
        EXPECT_EQ(CheckInvariants(rig.game), "");
        // The number alone decides the board, so a numbered deal must not touch the random source.
        EXPECT_EQ(rig.random.draws, 0);
    }
}

TEST(NumberedDeal, AnUnnumberedDealDrawsItsNumberOnce) {
    GameRig rig;
    rig.game.SetLevel(5);
    // The first value leads to the second known board; the 7 must still be there for the second
    // deal, which would fail if one deal drew more than once.
    rig.random.script = {123456789, 7};
    rig.clock.timeOfDay = 0.25;
    rig.listener.events.clear();
    const DealOutcome dealt = rig.game.Deal();

    EXPECT_EQ(rig.random.draws, 1);
    EXPECT_EQ(dealt.number, (GameNumber{5, 123456789}));
    EXPECT_EQ(rig.Board(), RenderBoard(kKnownBoards[1].rows));
    EXPECT_EQ(CheckInvariants(rig.game), "");
    EXPECT_EQ(rig.game.Current().Score, 0);
    EXPECT_EQ(rig.game.BackCount(), 1);
    // A deal sets the time from which the first click's bonus is measured.
    EXPECT_EQ(rig.game.LastClickTime(), 0.25);
    const std::vector<std::string> expected{"labels", "buttons"};
    EXPECT_EQ(rig.listener.events, expected);

    rig.game.Deal();
    EXPECT_EQ(rig.game.Number(), (GameNumber{5, 7}));
}

TEST(Restart, DealsTheSameGameAgainAtItsLevel) {
    GameRig rig;
    rig.game.Deal({4, 0});
    // A copy, as the click below changes the current state and Restart is compared with this one.
    const TGameState dealt = rig.game.Current();
    rig.clock.Advance(5);
    rig.Click(1, 1); // the three 3s at the top of column 1
    ASSERT_EQ(rig.game.Current().TilesLeft, kCells - 3);
    // Picks another level after the deal: Restart has to return to the level the game was dealt
    // at, not the one chosen since.
    rig.game.SetLevel(6);
    rig.listener.events.clear();
    const DealOutcome again = rig.game.Restart();

    EXPECT_EQ(again, (DealOutcome{4, kCells, GameNumber{4, 0}}));
    EXPECT_EQ(rig.game.Current(), dealt);
    EXPECT_EQ(rig.game.Level(), 4);
    EXPECT_EQ(rig.game.BackCount(), 1);
    EXPECT_FALSE(rig.game.CanRedo());
    // The clock has moved on by 5 units since the first deal, so Restart must take the present
    // time and not bring back the old one.
    EXPECT_EQ(rig.game.LastClickTime(), rig.clock.timeOfDay);
    EXPECT_EQ(CheckInvariants(rig.game), "");
    const std::vector<std::string> expected{"labels", "buttons"};
    EXPECT_EQ(rig.listener.events, expected);
    EXPECT_EQ(rig.random.draws, 0);
}

TEST(Restart, AfterAGameHasEndedAndOfAGivenBoard) {
    GameRig rig;
    rig.Deal({"1.", "22", "33"});
    rig.Click(1, 11);
    rig.Click(1, 12); // the last pair: the game ends
    // Confirms that the game has ended. The end cuts the history to one state, so Restart cannot
    // find the dealt board there.
    ASSERT_FALSE(rig.game.Cell(IndicePeca(1, 12)).visible);
    rig.game.Restart();
    EXPECT_EQ(rig.Board(), RenderBoard({"1.", "22", "33"}));
    // A board given by hand has no number, and restarting it must not make one up.
    EXPECT_EQ(rig.game.Number(), std::nullopt);
    EXPECT_EQ(CheckInvariants(rig.game), "");
}

TEST(GameNumber, IsWrittenLevelDashNumber) {
    EXPECT_EQ(GameNumberText({5, 123456789}), "5-123456789");
    EXPECT_EQ(GameNumberText({4, 0}), "4-0");
    // The largest unsigned 32-bit value; taken as a signed number it would be written as -1.
    EXPECT_EQ(GameNumberText({6, 4294967295}), "6-4294967295");
}

// A level or number made of digits but out of range gets its own error, even when it is too long
// for a 64-bit integer; signs, spaces, letters and a missing or extra part are malformed. Leading
// zeros are accepted, so "4-007" reads as 7 although it would be written "4-7".
TEST(GameNumber, ReadsWhatItWritesAndRefusesTheRest) {
    struct Case {
        const char* text;
        GameNumberError error;
        GameNumber game;
    } cases[] = {
        {"5-123456789", GameNumberError::None, {5, 123456789}},
        {"4-0", GameNumberError::None, {4, 0}},
        {"6-4294967295", GameNumberError::None, {6, 4294967295}},
        {"4-007", GameNumberError::None, {4, 7}},
        {"", GameNumberError::Empty, {}},
        {"7-1", GameNumberError::NoSuchLevel, {}},
        {"3-1", GameNumberError::NoSuchLevel, {}},
        {"0-1", GameNumberError::NoSuchLevel, {}},
        {"99999999999999999999-1", GameNumberError::NoSuchLevel, {}},
        {"5-4294967296", GameNumberError::TooLarge, {}},
        {"5-99999999999999999999999", GameNumberError::TooLarge, {}},
        {"5-abc", GameNumberError::Malformed, {}},
        {"5-", GameNumberError::Malformed, {}},
        {"-5", GameNumberError::Malformed, {}},
        {"5", GameNumberError::Malformed, {}},
        {"5-1-2", GameNumberError::Malformed, {}},
        {"5--1", GameNumberError::Malformed, {}},
        {"+5-1", GameNumberError::Malformed, {}},
        {"5-+1", GameNumberError::Malformed, {}},
        {" 5-1", GameNumberError::Malformed, {}},
        {"5-1 ", GameNumberError::Malformed, {}},
        {"5 - 1", GameNumberError::Malformed, {}},
        {"5-1x", GameNumberError::Malformed, {}},
        {"5-0x10", GameNumberError::Malformed, {}},
        {"5-１", GameNumberError::Malformed, {}}, // a full-width digit
        {"-", GameNumberError::Malformed, {}},
    };
    for (const Case& c : cases) {
        const ParsedGameNumber parsed = ParseGameNumber(c.text);
        // The quotes in the message make leading and trailing spaces visible when a case fails.
        EXPECT_EQ(parsed.error, c.error) << '"' << c.text << '"';
        // The game is compared only after a successful read; what it holds after an error is not
        // laid down here.
        if (c.error == GameNumberError::None) {
            EXPECT_EQ(parsed.game, c.game) << c.text;
        }
    }
    // The length is given because a plain C string would end at the zero byte and read as the
    // valid "5-1". The literal is split so that the 2 is not taken into the octal escape.
    EXPECT_EQ(ParseGameNumber(std::string_view("5-1\0"
                                               "2",
                                               5))
                  .error,
              GameNumberError::Malformed);
}

TEST(GameNumber, AGameOutsideTheLevelsIsNotDealt) {
    GameRig rig;
    rig.Deal({"11"});
    // The level is refused before anything changes, so the board and level of the game in play are
    // still there afterwards.
    EXPECT_THROW(rig.game.Deal({7, 1}), std::out_of_range);
    EXPECT_EQ(rig.Board(), RenderBoard({"11"}));
    EXPECT_EQ(rig.game.Level(), 4);
}

} // namespace
