// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Where the deal's colours come from.
#pragma once

#include <cstdint>
#include <random>

namespace drupo {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly drawn integer 0..bound - 1.
    virtual int Next(int bound) = 0;
};

// The game's generator: a Mersenne twister seeded once.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    int Next(int bound) override {
        return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
    }

private:
    std::mt19937 engine_;
};

} // namespace drupo
