// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The engine's view of time, and the day numbering that stored dates use:
// day 0 is 30 December 1899, the fraction of a day is the time of day.
#pragma once

#include <cstdint>

namespace drupo {

class Clock {
public:
    virtual ~Clock() = default;
    // Local time of day as a fraction of a day (0.0 at midnight, 0.5 at noon),
    // to the millisecond.
    virtual double TimeOfDay() const = 0;
    // Local date and time as days since 30 December 1899.
    virtual double Now() const = 0;
};

// Day number of a calendar date (proleptic Gregorian), day 0 = 1899-12-30.
std::int64_t DayNumber(int year, int month, int day);

struct CivilDate {
    int year;
    int month;
    int day;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Calendar date of a day number; the inverse of DayNumber.
CivilDate DateOfDayNumber(std::int64_t dayNumber);

// A time of day given to the millisecond, as a fraction of a day.
double TimeOfDayFraction(int hour, int minute, int second, int millisecond);

} // namespace drupo
