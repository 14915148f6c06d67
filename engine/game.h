// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The one game in progress: the current state and its Back history, the
// click bookkeeping, and the model of the 216 cell images the window draws.
#pragma once

#include "board.h"
#include "clock.h"
#include "game_listener.h"
#include "game_number.h"
#include "game_state.h"
#include "group_query.h"
#include "random_source.h"

#include <array>
#include <cstdint>
#include <optional>

namespace drupo {

inline constexpr int kHistoryDepth = 20;

// What a click did: the tiles it removed (none when it found no group, or
// came while another click was still running), and whether it ended the game.
struct MoveOutcome {
    int removed = 0;
    bool gameOver = false;
    friend bool operator==(const MoveOutcome&, const MoveOutcome&) = default;
};

// What a deal dealt: a board of this many colours with this many tiles, and
// its game number (none for a board given as it is).
struct DealOutcome {
    int level = kMinLevel;
    std::int32_t tiles = 0;
    std::optional<GameNumber> number;
    friend bool operator==(const DealOutcome&, const DealOutcome&) = default;
};

class Game final {
public:
    Game(const Clock& clock, RandomSource& random, GameListener& listener);

    // A new game at the current level, its number drawn from the random source.
    DealOutcome Deal();
    // The game of this number, at its level (which becomes the game's level).
    DealOutcome Deal(GameNumber game);
    // The game in play dealt again, at its level.
    DealOutcome Restart();
    // A new game on a given board: what a deal does, with the board given
    // instead of drawn. Cells are visible exactly where the board is occupied.
    DealOutcome DealBoard(const BoardColours& board);
    // The number of the game last dealt; none for a board given as it is.
    std::optional<GameNumber> Number() const { return number_; }

    // The click on the cell image with this linear index. A click that ends
    // the game leaves it ending: later clicks are ignored until FinishGame or
    // a deal. Between the two, the window ranks the game and opens the window
    // on its end, calling PlayGameOverCue first when the game made no entry.
    MoveOutcome Image1Click(int index);
    // The cue of a game that ends without an entry; Mute does not silence it.
    void PlayGameOverCue();
    // The last step of a game's end: every cell hidden, nothing to take back.
    void FinishGame();
    // Return to the state before the last move; does nothing when none is
    // kept. Returns whether it took a move back.
    bool Back();
    // Step forward again through the moves Back took back, restoring each
    // state as it was, until a new move or a deal drops them. Returns whether
    // it stepped.
    bool Redo();
    bool CanRedo() const { return redoCount_ > 0; }

    // The level for the next deal; only 4, 5 and 6 are levels.
    void SetLevel(int level);
    int Level() const { return level_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool Mute() const { return mute_; }

    const TGameState& Current() const { return history_[0]; }
    // History(1) is the current state, History(BackCount()) the oldest kept.
    const TGameState& History(int k) const { return history_[k - 1]; }
    int BackCount() const { return backCount_; }
    bool CanGoBack() const { return backCount_ > 1; }
    const CellImage& Cell(int index) const { return cells_[index]; }
    const std::array<CellImage, kCells>& Cells() const { return cells_; }
    bool Busy() const { return busy_; }
    double LastClickTime() const { return lastClickTime_; }

    // The group search: marks the start cell and every matching neighbour
    // (and, with recurse, the whole group) and sets FoundPair.
    void VerificaVizinhos(int column, int row, bool recurse);
    bool TemMovesLeft();
    std::int32_t CalculaTilesLeft() const;
    bool Marked(int column, int row) const { return marked_[column - 1][row - 1]; }
    bool FoundPair() const { return foundPair_; }

    // The group a click on the cell with this linear index would take now,
    // and its points; none over a hidden cell. Leaves the marks alone.
    GroupUnder GroupAt(int index) const;

private:
    std::int32_t& BoardAt(int column, int row) { return history_[0].at(column, row); }
    void ColocaBitmap(int column, int row);
    void SetVisible(int column, int row, bool visible);
    void ClearMarks();
    void SaveBeforeMove();
    int RemoveMarkedTiles();
    void CloseUpEmptyColumns();
    void RecordVisibility();
    void RestoreState();
    void Sound(drupo::Cue cue, bool silencedByMute);
    DealOutcome DealColours(const BoardColours& board);

    const Clock& clock_;
    RandomSource& random_;
    GameListener& listener_;

    std::array<TGameState, kHistoryDepth> history_{};
    int backCount_ = 1;
    // The states Back left, the latest last. Back and Redo only trade states
    // with the history, so together they never hold more than it does.
    std::array<TGameState, kHistoryDepth - 1> redo_{};
    int redoCount_ = 0;
    std::optional<GameNumber> number_;
    BoardColours dealt_{};
    std::array<std::array<bool, kRows>, kColumns> marked_{};
    bool foundPair_ = false;
    bool busy_ = false;
    double lastClickTime_ = 0.0;
    int level_ = kMinLevel;
    bool mute_ = false;
    std::array<CellImage, kCells> cells_{};
};

} // namespace drupo
