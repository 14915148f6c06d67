// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "board_fixture.h"

#include <stdexcept>

namespace drupo::test {

// The text is read row by row but the board is indexed column first, both from 0. Callers must
// pass only digits and '.', as other characters go through the same subtraction unchecked.
BoardColours ParseBoard(const std::vector<std::string>& rows) {
    if (rows.size() > kRows)
        throw std::invalid_argument("more than 12 rows");
    BoardColours board{};
    // Counted from 1: three rows give 12 - 3 + 1 = 10, so they land at indices 9 to 11, the bottom
    // of the board. With no rows the loop doesn't run and the board stays empty.
    const int firstRow = kRows - static_cast<int>(rows.size()) + 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& text = rows[i];
        if (text.size() > kColumns)
            throw std::invalid_argument("more than 18 columns: " + text);
        for (std::size_t c = 0; c < text.size(); ++c)
            board[c][firstRow - 1 + i] = text[c] == '.' ? 0 : text[c] - '0';
    }
    return board;
}

std::string RenderBoard(const BoardColours& board) {
    std::string text;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c)
            text += board[c][r] == 0 ? '.' : static_cast<char>('0' + board[c][r]);
        text += '\n';
    }
    return text;
}

// Expands shorthand rows to the full 12 by 18 text, so that they can be compared with
// GameRig::Board().
std::string RenderBoard(const std::vector<std::string>& rows) {
    return RenderBoard(ParseBoard(rows));
}

// Draws answered by the fallback are counted too, so draws can exceed the length of the script.
std::uint32_t ScriptedRandom::NextNumber() {
    ++draws;
    if (script.empty())
        return fallback;
    const std::uint32_t value = script.front();
    script.pop_front();
    return value;
}

void RecordingListener::PlayCue(Cue cue) {
    cues.push_back(cue);
    // Indexed by the value of the cue, so the names must keep the order of the Cue enumeration and
    // a new cue needs its name here.
    static const char* const kNames[] = {"cue-move", "cue-failure", "cue-game-over", "cue-back"};
    events.push_back(kNames[static_cast<int>(cue)]);
}

MoveOutcome GameRig::Click(int index) {
    const MoveOutcome outcome = game.Image1Click(index);
    if (!outcome.gameOver)
        return outcome;
    listener.events.push_back("game-over, " + std::to_string(outcome.removed) + " removed");
    listener.events.push_back("rank");
    // Finished even when the window fails, as the window finishes it.
    struct Finish {
        // The destructor runs on leaving Click, after duringEndWindow, so that callback still sees
        // a game that hasn't been finished.
        Game& game;
        ~Finish() { game.FinishGame(); }
    } finish{game};
    if (makesEntry) {
        listener.events.push_back("gallery");
    } else {
        game.PlayGameOverCue();
        listener.events.push_back("message");
    }
    // Calling an empty std::function would throw, and most rigs set none.
    if (duringEndWindow)
        duringEndWindow();
    return outcome;
}

} // namespace drupo::test

namespace drupo::test {

// Walks the board in the game's coordinates, which start at 1, and returns the first breach it
// meets, so later ones stay unreported.
std::string CheckInvariants(const Game& game) {
    const TGameState& s = game.Current();
    int tiles = 0;
    bool emptyColumnSeen = false;
    for (int c = 1; c <= kColumns; ++c) {
        bool occupiedSeen = false;
        for (int r = 1; r <= kRows; ++r) {
            const int colour = s.at(c, r);
            if (colour < 0 || colour > kColourCount)
                return "bad colour at column " + std::to_string(c);
            if (colour > 0) {
                occupiedSeen = true;
                ++tiles;
            } else if (occupiedSeen) {
                // Rows run from top to bottom, so an empty cell after a tile in the same column
                // means that the tile hasn't fallen.
                return "gap under a tile in column " + std::to_string(c);
            }
            const CellImage& image = game.Cell(IndicePeca(c, r));
            if (image.visible != (colour > 0))
                return "visibility differs from the board at " + std::to_string(c) + "," +
                       std::to_string(r);
            // The picture counts only while the cell is visible; a hidden cell may keep any
            // picture.
            if (image.visible && image.picture != colour)
                return "wrong picture at " + std::to_string(c) + "," + std::to_string(r);
            if (s.Shown[IndicePeca(c, r)] != image.visible)
                return "Shown not recorded at " + std::to_string(c) + "," + std::to_string(r);
        }
        // Occupied columns must be packed to the left. With column 2 empty and column 3 occupied,
        // the breach is reported at column 3.
        if (!occupiedSeen)
            emptyColumnSeen = true;
        else if (emptyColumnSeen)
            return "empty column left of column " + std::to_string(c);
    }
    if (tiles != s.TilesLeft)
        return "TilesLeft " + std::to_string(s.TilesLeft) + " but " + std::to_string(tiles) +
               " tiles";
    return {};
}

bool AnyPairTouches(const BoardColours& board) {
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            const int colour = board[c][r];
            if (colour == 0)
                continue;
            // Looking right and down is enough, since each touching pair is found from its left or
            // upper cell. The bound is tested first to keep the index on the board.
            if (c + 1 < kColumns && board[c + 1][r] == colour)
                return true;
            if (r + 1 < kRows && board[c][r + 1] == colour)
                return true;
        }
    return false;
}

} // namespace drupo::test
