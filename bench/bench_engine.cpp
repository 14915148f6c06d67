// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Speed of the engine's hot paths: a click on a full board, a whole game, and
// the group under the pointer asked of every cell.
#include "game.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

using namespace drupo;

namespace {

struct StillClock final : Clock {
    double TimeOfDay() const override { return 0.5; }
    double Now() const override { return 36000.5; }
};

struct SilentListener final : GameListener {
    void CellChanged(int) override {}
    void AtualizaLabels() override {}
    void AtualizaBotoes() override {}
    void PlayCue(Cue) override {}
};

// The first cell, row by row, that has a same-coloured neighbour.
int FirstGroupedCell(const TGameState& s) {
    for (int i = 0; i < kCells; ++i) {
        const auto [c, r] = CellOfIndex(i);
        const int colour = s.at(c, r);
        if (colour == 0)
            continue;
        if ((c < kColumns && s.at(c + 1, r) == colour) || (r < kRows && s.at(c, r + 1) == colour))
            return i;
    }
    return -1;
}

void BM_ClickOnFullBoard(benchmark::State& state) {
    StillClock clock;
    SeededRandom random(12345);
    SilentListener listener;
    Game game(clock, random, listener);
    game.Deal();
    const BoardColours full = game.Current().Board;
    const int cell = FirstGroupedCell(game.Current());
    for (auto _ : state) {
        game.DealBoard(full);
        const auto start = std::chrono::steady_clock::now();
        game.Image1Click(cell);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_ClickOnFullBoard)->UseManualTime();

void BM_WholeGame(benchmark::State& state) {
    StillClock clock;
    SeededRandom random(777);
    SilentListener listener;
    Game game(clock, random, listener);
    game.SetLevel(static_cast<int>(state.range(0)));
    std::int64_t clicks = 0;
    for (auto _ : state) {
        game.Deal();
        for (int cell = FirstGroupedCell(game.Current()); cell >= 0;
             cell = FirstGroupedCell(game.Current())) {
            game.Image1Click(cell);
            ++clicks;
        }
    }
    state.counters["clicks/game"] =
        benchmark::Counter(static_cast<double>(clicks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeGame)->DenseRange(4, 6);

// The group under each cell of a full board in turn, as a pointer sweeping
// the board asks it: a dealt board at each level (range 4..6), and the worst
// case, one group of all 216 tiles (range 0).
void BM_GroupUnderEveryCell(benchmark::State& state) {
    StillClock clock;
    SeededRandom random(2026);
    SilentListener listener;
    Game game(clock, random, listener);
    const int level = static_cast<int>(state.range(0));
    if (level == 0) {
        BoardColours oneGroup;
        for (auto& column : oneGroup)
            column.fill(1);
        game.DealBoard(oneGroup);
    } else {
        game.Deal({level, 123456789});
    }
    for (auto _ : state)
        for (int cell = 0; cell < kCells; ++cell)
            benchmark::DoNotOptimize(game.GroupAt(cell));
    state.counters["per cell"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCells,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GroupUnderEveryCell)->Arg(4)->Arg(5)->Arg(6)->Arg(0);

} // namespace

BENCHMARK_MAIN();
