// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "qt_clock.h"

#include <QDateTime>

namespace {
double FractionOf(const QTime& t) {
    return drupo::TimeOfDayFraction(t.hour(), t.minute(), t.second(), t.msec());
}
} // namespace

double QtClock::TimeOfDay() const {
    return FractionOf(QTime::currentTime());
}

double QtClock::Now() const {
    // Date and time both come from this single reading: two readings could fall either side of
    // midnight and pair the old day with the new day's time.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    return static_cast<double>(drupo::DayNumber(d.year(), d.month(), d.day())) +
           FractionOf(now.time());
}
