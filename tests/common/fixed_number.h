// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The random source of the tests that build the main window: every deal not
// asked for by number is game L-0 of its level (4-0 has a group of three
// green tiles at the top left; 6-0 a pair of red ones there). Most tests deal
// their own boards. It counts the numbers drawn, one a deal.
#pragma once

#include "random_source.h"

#include <cstdint>

class FixedNumber final : public drupo::RandomSource {
public:
    std::uint32_t NextNumber() override {
        ++draws;
        return 0;
    }
    int draws = 0;
};
