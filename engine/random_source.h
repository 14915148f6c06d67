// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Where the numbers of the deals not asked for by number come from.
#pragma once

#include <cstdint>
#include <random>

namespace drupo {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number drawn uniformly from 0..4294967295.
    virtual std::uint32_t NextNumber() = 0;
};

// The game's generator: a Mersenne twister seeded once.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    // Each output of the 32-bit twister is already uniform over the range.
    std::uint32_t NextNumber() override { return static_cast<std::uint32_t>(engine_()); }

private:
    std::mt19937 engine_;
};

} // namespace drupo
