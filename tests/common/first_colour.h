// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The random source of the tests that build the main window: colour 1 for
// every cell, so that a deal is one group of 216; the tests deal their own
// boards. It keeps every bound asked for.
#pragma once

#include "random_source.h"

#include <vector>

class FirstColour final : public drupo::RandomSource {
public:
    int Next(int bound) override {
        bounds.push_back(bound);
        return 0;
    }
    std::vector<int> bounds;
};
