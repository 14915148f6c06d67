// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "game_number.h"

#include <limits>
#include <random>

namespace drupo {

// Turns a game number into text, text back into a game number, and a game number into its board.
// Parsing checks for emptiness, then shape, level and size, so a text with several faults reports
// only the first. The board depends on the level and number alone.
std::string GameNumberText(GameNumber game) {
    return std::to_string(game.level) + '-' + std::to_string(game.number);
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A run of one or more digits; saturates above what a 32-bit number holds.
bool ReadDigits(std::string_view text, std::uint64_t& value) {
    if (text.empty())
        return false;
    value = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
        // Clamped after each digit to 4294967296, so a long run of digits cannot wrap round to an
        // acceptable number and is still reported as TooLarge.
        if (value > std::numeric_limits<std::uint32_t>::max())
            value = std::uint64_t{std::numeric_limits<std::uint32_t>::max()} + 1;
    }
    return true;
}

} // namespace

ParsedGameNumber ParseGameNumber(std::string_view text) {
    if (text.empty())
        return {{}, GameNumberError::Empty};
    const std::size_t dash = text.find('-');
    std::uint64_t level = 0;
    std::uint64_t number = 0;
    // The split is at the first dash, so in "5-1-2" the second one lands among the digits and
    // makes the text malformed.
    if (dash == std::string_view::npos || !ReadDigits(text.substr(0, dash), level) ||
        !ReadDigits(text.substr(dash + 1), number))
        return {{}, GameNumberError::Malformed};
    if (level < kMinLevel || level > kMaxLevel)
        return {{}, GameNumberError::NoSuchLevel};
    if (number > std::numeric_limits<std::uint32_t>::max())
        return {{}, GameNumberError::TooLarge};
    return {{static_cast<int>(level), static_cast<std::uint32_t>(number)}, GameNumberError::None};
}

BoardColours NumberedBoard(GameNumber game) {
    std::mt19937 draws(game.number);
    const auto level = static_cast<std::uint64_t>(game.level);
    BoardColours board;
    // Changing the order of the draws would change the board of every number. At level 4 a draw of
    // 2147483648 gives 1 + 2 = 3.
    for (auto& column : board)
        for (auto& cell : column) // rows from the top
            cell = static_cast<std::int32_t>(1 + ((std::uint64_t{draws()} * level) >> 32));
    return board;
}

} // namespace drupo
