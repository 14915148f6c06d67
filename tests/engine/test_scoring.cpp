// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Click scoring: the time bonus, the group term and the tiles-left table.
#include "board_fixture.h"
#include "clock.h"
#include "scoring.h"

#include <gtest/gtest.h>

#include <limits>

using namespace drupo;

namespace {

struct BonusRow {
    int tilesLeft;
    int bonus4, bonus5, bonus6;
};

// Both ends of every row of the table, and the first count past it.
constexpr BonusRow kBoundaries[] = {
    {0, 15000, 30000, 50000}, {1, 10000, 25000, 40000},
    {2, 8000, 20000, 30000},  {3, 6000, 15000, 20000},
    {4, 5000, 10000, 15000},  {5, 4000, 8000, 10000},
    {10, 4000, 8000, 10000},  {11, 3500, 7000, 9000},
    {15, 3500, 7000, 9000},   {16, 3000, 6000, 7000},
    {20, 3000, 6000, 7000},   {21, 2500, 5000, 6000},
    {25, 2500, 5000, 6000},   {26, 2000, 4000, 5000},
    {30, 2000, 4000, 5000},   {31, 1500, 3000, 4000},
    {35, 1500, 3000, 4000},   {36, 1000, 2000, 3000},
    {40, 1000, 2000, 3000},   {41, 0, 1500, 2500},
    {45, 0, 1500, 2500},      {46, 0, 1000, 2000},
    {50, 0, 1000, 2000},      {51, 0, 0, 1500},
    {55, 0, 0, 1500},         {56, 0, 0, 1000},
    {60, 0, 0, 1000},         {61, 0, 0, 0},
    {216, 0, 0, 0},
};

TEST(TilesLeftBonus, EveryRowBoundaryAtEachLevel) {
    for (const BonusRow& row : kBoundaries) {
        EXPECT_EQ(TilesLeftBonus(4, row.tilesLeft), row.bonus4) << row.tilesLeft;
        EXPECT_EQ(TilesLeftBonus(5, row.tilesLeft), row.bonus5) << row.tilesLeft;
        EXPECT_EQ(TilesLeftBonus(6, row.tilesLeft), row.bonus6) << row.tilesLeft;
    }
}

TEST(TilesLeftBonus, NoBonusOutsideTheThreeLevels) {
    EXPECT_EQ(TilesLeftBonus(3, 0), 0);
    EXPECT_EQ(TilesLeftBonus(7, 0), 0);
}

TEST(TimeBonus, FortyUnitsEarnNothingThirtyNineEarnOne) {
    EXPECT_EQ(TimeBonus(0), 40);
    EXPECT_EQ(TimeBonus(39), 1);
    EXPECT_EQ(TimeBonus(40), 0);
    EXPECT_EQ(TimeBonus(1000000), 0);
}

TEST(ElapsedUnits, RoundsToTheNearestMillionthOfADay) {
    EXPECT_EQ(ElapsedUnits(0.500039, 0.5), 39);
    EXPECT_EQ(ElapsedUnits(0.5 + 39.4e-6, 0.5), 39);
    EXPECT_EQ(ElapsedUnits(0.5 + 39.6e-6, 0.5), 40);
    // 3456 ms is exactly 40 units.
    EXPECT_EQ(ElapsedUnits(TimeOfDayFraction(10, 0, 3, 456), TimeOfDayFraction(10, 0, 0, 0)), 40);
}

TEST(ElapsedUnits, ClickAcrossMidnightIsTimedAcrossIt) {
    // 10 units before midnight to 10 units after.
    EXPECT_EQ(ElapsedUnits(0.00001, 0.99999), 20);
    EXPECT_EQ(TimeBonus(ElapsedUnits(0.00001, 0.99999)), 20);
    // A time of day just before the last click's is almost a day later.
    EXPECT_EQ(ElapsedUnits(0.0, 0.000001), 999999);
}

TEST(ClickScore, TermsAddUp) {
    EXPECT_EQ(ClickScore(4, 41, 0, 10), 3 * 30);        // failed click, 41 left
    EXPECT_EQ(ClickScore(4, 40, 0, 10), 1000 + 3 * 30); // failed click, 40 left
    EXPECT_EQ(ClickScore(6, 0, 2, 0), 50000 + 8 + 120); // clearing click
    EXPECT_EQ(ClickScore(5, 100, 10, 40), 1000);        // a group of ten
    EXPECT_EQ(ClickScore(6, 0, 216, 0), 50000 + 216 * 216 * 216 + 120);
}

TEST(ClickTiming, NextClickAfterBackIsTimedFromTheLastClick) {
    test::GameRig rig;
    rig.Deal({"1.", "22", "33"});
    rig.clock.Advance(100);
    rig.Click(1, 11);
    const double lastClick = rig.game.LastClickTime();
    rig.clock.Advance(1000);
    rig.game.Back();
    EXPECT_EQ(rig.game.LastClickTime(), lastClick);
    rig.clock.Advance(-1000 + 5); // 5 units after the last click
    rig.Click(1, 11);
    // Back restored a score of 0; then 3 tiles left, the pair and 35 for time.
    EXPECT_EQ(rig.game.Current().Score, 6000 + 8 + 3 * 35);
}

TEST(SaturatingAdd, StopsAtBothEndsOfTheRange) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t a, b, sum;
    } cases[] = {
        {1000, 234, 1234},   {kMax - 40, 40, kMax}, {kMax - 40, 41, kMax},
        {kMax, 50000, kMax}, {kMin, -1, kMin},      {kMin + 5, -5, kMin},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

} // namespace
