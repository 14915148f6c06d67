// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Numbered deals: a game number names a level and a board, written "L-N", so
// that a deal can be played again or passed on.
#pragma once

#include "board.h"
#include "game_state.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace drupo {

struct GameNumber {
    int level = kMinLevel; // 4..6
    std::uint32_t number = 0;
    friend bool operator==(const GameNumber&, const GameNumber&) = default;
};

// "5-123456789".
std::string GameNumberText(GameNumber game);

// Why a text is no game number.
enum class GameNumberError {
    None,
    Empty,       // nothing at all
    Malformed,   // not a level, a dash and a number, in digits and nothing else
    NoSuchLevel, // the level is not 4, 5 or 6
    TooLarge,    // the number is above 4294967295
};

struct ParsedGameNumber {
    GameNumber game;
    GameNumberError error = GameNumberError::None;
    bool ok() const { return error == GameNumberError::None; }
};

// Reads "L-N" exactly: digits only on both sides of the one dash, no blanks
// and no signs.
ParsedGameNumber ParseGameNumber(std::string_view text);

// The board of a game: a std::mt19937 seeded with its number, drawn column by
// column and within each from the top row, colour 1 + ((draw * level) >> 32).
// Our own mapping rather than a standard distribution, whose results differ
// between libraries: a number deals the same board everywhere.
BoardColours NumberedBoard(GameNumber game);

} // namespace drupo
