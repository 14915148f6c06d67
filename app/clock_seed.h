// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The seed of the game's random deals.
#pragma once

#include <cstdint>

// The time of day to the millisecond.
std::uint32_t ClockSeed();
