// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The day numbering of stored dates.
#include "clock.h"

#include <gtest/gtest.h>

using namespace drupo;

TEST(DayNumber, KnownDays) {
    EXPECT_EQ(DayNumber(1899, 12, 30), 0);
    EXPECT_EQ(DayNumber(1899, 12, 31), 1);
    // Day 0 is 30 December 1899 and 1900 has no 29 February: 1 January is day 2, 1 February day 33
    // and 1 March day 61.
    EXPECT_EQ(DayNumber(1900, 3, 1), 61);
    EXPECT_EQ(DayNumber(1999, 3, 2), 36221);
    EXPECT_EQ(DayNumber(1970, 1, 1), 25569);
    EXPECT_EQ(DayNumber(1899, 12, 29), -1);
}

TEST(DayNumber, RoundTripsThroughTheCalendar) {
    // The range spans both sides of day 0, and the prime step lands on varied months and days.
    for (std::int64_t day = -800000; day <= 3000000; day += 997) {
        const CivilDate date = DateOfDayNumber(day);
        EXPECT_EQ(DayNumber(date.year, date.month, date.day), day);
    }
    EXPECT_EQ(DateOfDayNumber(36221), (CivilDate{1999, 3, 2}));
}

TEST(TimeOfDay, FractionOfADay) {
    EXPECT_DOUBLE_EQ(TimeOfDayFraction(12, 0, 0, 0), 0.5);
    // 864 of the day's 86,400,000 milliseconds are 1e-5.
    EXPECT_DOUBLE_EQ(TimeOfDayFraction(0, 0, 0, 864), 1e-5);
}
