// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Test doubles for the engine (clock, random source, listener) and boards
// written as text.
#pragma once

#include "game.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace drupo::test {

// Rows from top to bottom, one character per column from column 1: a digit is
// a colour, '.' an empty cell. Fewer than 12 rows fill the bottom of the
// board; a shorter row leaves the columns on its right empty.
BoardColours ParseBoard(const std::vector<std::string>& rows);

// The whole board as 12 rows of 18 characters, in the same notation.
std::string RenderBoard(const BoardColours& board);
std::string RenderBoard(const std::vector<std::string>& rows);

class FixedClock final : public Clock {
public:
    double TimeOfDay() const override { return timeOfDay; }
    double Now() const override { return 36000.0 + timeOfDay; }
    // Moves the clock on by whole millionths of a day.
    void Advance(int units) {
        timeOfDay += units / 1000000.0;
        if (timeOfDay >= 1.0)
            timeOfDay -= 1.0;
    }
    double timeOfDay = 0.5;
};

class ScriptedRandom final : public RandomSource {
public:
    std::uint32_t NextNumber() override;
    std::deque<std::uint32_t> script; // drawn first, in order
    int draws = 0;                    // how many numbers were drawn
    std::uint32_t fallback = 0;
};

class RecordingListener final : public GameListener {
public:
    void CellChanged(int) override { ++cellChanges; }
    void AtualizaLabels() override { events.push_back("labels"); }
    void AtualizaBotoes() override { events.push_back("buttons"); }
    void PlayCue(Cue cue) override;

    std::vector<std::string> events;
    std::vector<Cue> cues;
    int cellChanges = 0;
};

// A game wired to the doubles above.
struct GameRig {
    FixedClock clock;
    ScriptedRandom random;
    RecordingListener listener;
    Game game{clock, random, listener};
    // Whether a finished game makes an entry in its table.
    bool makesEntry = false;
    // Runs while the window on a game's end is open, as a modal window would.
    std::function<void()> duringEndWindow;

    void Deal(const std::vector<std::string>& rows) { game.DealBoard(ParseBoard(rows)); }
    // A click as the window makes it: a click that ends the game goes on to
    // the end the window runs, recorded among the listener's events.
    MoveOutcome Click(int index);
    void Click(int column, int row) { Click(IndicePeca(column, row)); }
    std::string Board() const { return RenderBoard(game.Current().Board); }
};

} // namespace drupo::test

namespace drupo::test {

// What must hold after every completed click, deal or Back of a game in play;
// empty when all holds, else what broke.
std::string CheckInvariants(const Game& game);

// True when two cells of one colour touch across an edge anywhere.
bool AnyPairTouches(const BoardColours& board);

} // namespace drupo::test
