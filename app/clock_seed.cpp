// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "clock_seed.h"

#include <QTime>

std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
}
