// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The move, the deal and Back, step by step in the game's fixed order.
#include "game.h"

#include "scoring.h"

#include <stdexcept>
#include <string>

namespace drupo {

Game::Game(const Clock& clock, RandomSource& random, GameListener& listener)
    : clock_(clock), random_(random), listener_(listener) {}

// Leaves the board as it is: the next Deal() uses the new level, and so does ClickScore from the
// next click.
void Game::SetLevel(int level) {
    if (level < kMinLevel || level > kMaxLevel)
        throw std::out_of_range("There is no level of " + std::to_string(level) + " colours.");
    level_ = level;
}

DealOutcome Game::Deal() {
    return Deal(GameNumber{level_, random_.NextNumber()});
}

DealOutcome Game::Deal(GameNumber game) {
    // Checked before any member changes, so a refused level leaves the game in play as it was.
    if (game.level < kMinLevel || game.level > kMaxLevel)
        throw std::out_of_range("There is no level of " + std::to_string(game.level) + " colours.");
    level_ = game.level;
    number_ = game;
    dealt_ = NumberedBoard(game);
    return DealColours(dealt_);
}

// A numbered game is dealt again from its number, which also puts its own level back. A board from
// DealBoard has no number and comes from the copy in dealt_.
DealOutcome Game::Restart() {
    if (number_)
        return Deal(*number_);
    return DealColours(dealt_);
}

DealOutcome Game::DealBoard(const BoardColours& board) {
    number_.reset();
    dealt_ = board;
    return DealColours(board);
}

DealOutcome Game::DealColours(const BoardColours& board) {
    // history_[0] is the current state and is counted, so 1 means there is no move to take back.
    backCount_ = 1;
    redoCount_ = 0;
    TGameState& state = history_[0];
    state.Board = board;
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kRows; ++r)
            ColocaBitmap(c, r);
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kRows; ++r) {
            // The pictures are set by now, so a hidden cell that appears does so in its new
            // colour.
            SetVisible(c, r, state.at(c, r) > 0);
            state.Shown[IndicePeca(c, r)] = state.at(c, r) > 0;
        }
    state.Score = 0;
    state.TilesLeft = CalculaTilesLeft();
    listener_.AtualizaLabels();
    lastClickTime_ = clock_.TimeOfDay();
    listener_.AtualizaBotoes();
    // Also ends the lock that Image1Click leaves on after the last move.
    busy_ = false;
    return {level_, state.TilesLeft, number_};
}

// A click that finds no group still restarts the click time and goes through scoring with 0
// removed, but it saves no history and keeps the moves taken back.
MoveOutcome Game::Image1Click(int index) {
    if (busy_)
        return {};
    busy_ = true;
    // An error from a listener must not leave every later click ignored.
    struct ClearBusy {
        bool& busy;
        bool ending = false;
        ~ClearBusy() {
            if (!ending)
                busy = false;
        }
    } clearBusy{busy_};

    const double now = clock_.TimeOfDay();
    const std::int32_t elapsed = ElapsedUnits(now, lastClickTime_);
    lastClickTime_ = now;

    // TemMovesLeft leaves marks on the pair it found, and the search skips marked neighbours.
    ClearMarks();
    const CellPos cell = CellOfIndex(index);
    foundPair_ = false;
    VerificaVizinhos(cell.column, cell.row, true);
    MoveOutcome outcome;

    if (foundPair_) {
        // Must come before the board changes, since the moves below work on history_[0] in place.
        SaveBeforeMove();
        redoCount_ = 0; // a new move drops the moves taken back
        outcome.removed = RemoveMarkedTiles();
        CloseUpEmptyColumns();
        Sound(Cue::Move, true);
    } else {
        Sound(Cue::Failure, true);
    }

    RecordVisibility();
    TGameState& state = history_[0];
    state.TilesLeft = CalculaTilesLeft();
    state.Score =
        SaturatingAdd(state.Score, ClickScore(level_, state.TilesLeft, outcome.removed, elapsed));
    listener_.AtualizaLabels();
    listener_.AtualizaBotoes();
    // The removed tiles' marks would otherwise hide pairs from TemMovesLeft among the tiles now in
    // those cells.
    ClearMarks();

    if (!TemMovesLeft()) {
        outcome.gameOver = true;
        clearBusy.ending = true; // until the window has run the end
    }
    return outcome;
}

void Game::PlayGameOverCue() {
    Sound(Cue::GameOver, false);
}

// Hides the cells but leaves history_[0] alone, so the final score and tile count remain. Clearing
// busy_ lets clicks through again.
void Game::FinishGame() {
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kRows; ++r)
            SetVisible(c, r, false);
    backCount_ = 1;
    listener_.AtualizaBotoes();
    busy_ = false;
}

// Marks the group around a cell by flood fill. It sets foundPair_ but does not clear it, so
// callers do that first. A tile with no equal neighbour stays unmarked.
void Game::VerificaVizinhos(int column, int row, bool recurse) {
    const std::int32_t colour = BoardAt(column, row);
    auto visit = [&](int c, int r) {
        const std::int32_t neighbour = BoardAt(c, r);
        if (neighbour == colour && !marked_[c - 1][r - 1] && neighbour != 0) {
            // Marked before the recursion, which would otherwise step back and forth between two
            // tiles without end.
            marked_[column - 1][row - 1] = true;
            marked_[c - 1][r - 1] = true;
            if (recurse)
                VerificaVizinhos(c, r, true);
            foundPair_ = true;
        }
    };
    if (column > 1)
        visit(column - 1, row);
    if (column < kColumns)
        visit(column + 1, row);
    if (row > 1)
        visit(column, row - 1);
    if (row < kRows)
        visit(column, row + 1);
}

bool Game::TemMovesLeft() {
    foundPair_ = false;
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kRows; ++r) {
            // Without recursion: one equal neighbour is enough to prove a move.
            VerificaVizinhos(c, r, false);
            if (foundPair_)
                return true;
        }
    return false;
}

std::int32_t Game::CalculaTilesLeft() const {
    std::int32_t count = 0;
    for (const auto& column : history_[0].Board)
        for (std::int32_t colour : column)
            count += colour > 0;
    return count;
}

void Game::ColocaBitmap(int column, int row) {
    const std::int32_t colour = BoardAt(column, row);
    // An empty cell keeps its old picture; SetVisible is what hides it.
    if (colour <= 0)
        return;
    CellImage& image = cells_[IndicePeca(column, row)];
    if (image.picture != colour) {
        image.picture = colour;
        if (image.visible)
            listener_.CellChanged(IndicePeca(column, row));
    }
}

void Game::SetVisible(int column, int row, bool visible) {
    CellImage& image = cells_[IndicePeca(column, row)];
    if (image.visible != visible) {
        image.visible = visible;
        listener_.CellChanged(IndicePeca(column, row));
    }
}

void Game::ClearMarks() {
    marked_ = {};
}

void Game::SaveBeforeMove() {
    // Copies from the oldest end, so no state is overwritten before it has moved up. When the
    // history is full, the oldest state drops out.
    for (int f = backCount_; f >= 1; --f)
        if (f < kHistoryDepth)
            history_[f] = history_[f - 1];
    if (backCount_ < kHistoryDepth)
        ++backCount_;
}

// Marks stay put while tiles fall, so rows go from top to bottom: with rows 5 and 6 marked,
// removing 5 moves rows 1 to 4 down and leaves the tile in row 6 under its mark.
int Game::RemoveMarkedTiles() {
    int removed = 0;
    for (int c = kColumns; c >= 1; --c)
        for (int r = 1; r <= kRows; ++r) {
            if (!marked_[c - 1][r - 1])
                continue;
            ++removed;
            // Everything above the removed tile falls one row.
            for (int k = r; k >= 2; --k) {
                if (BoardAt(c, k - 1) == 0) {
                    BoardAt(c, k) = 0;
                    SetVisible(c, k, false);
                } else {
                    BoardAt(c, k) = BoardAt(c, k - 1);
                    ColocaBitmap(c, k);
                }
            }
            BoardAt(c, 1) = 0;
            SetVisible(c, 1, false);
        }
    return removed;
}

void Game::CloseUpEmptyColumns() {
    // From the right, so that any run of empty columns closes up.
    for (int g = kColumns - 1; g >= 1; --g) {
        // Tiles rest on the bottom row, so an empty bottom cell means an empty column.
        if (BoardAt(g, kRows) != 0)
            continue;
        // With columns 5 and 6 empty, g = 6 brings the old column 7 to 6, then g = 5 brings it on
        // to 5.
        for (int j = g; j <= kColumns - 1; ++j)
            for (int q = 1; q <= kRows; ++q) {
                BoardAt(j, q) = BoardAt(j + 1, q);
                if (BoardAt(j, q) == 0) {
                    SetVisible(j, q, false);
                } else {
                    SetVisible(j, q, true);
                    ColocaBitmap(j, q);
                }
            }
        // The last column has no neighbour to copy from and would otherwise remain as a double of
        // column 17.
        for (int q = 1; q <= kRows; ++q) {
            BoardAt(kColumns, q) = 0;
            SetVisible(kColumns, q, false);
        }
    }
}

void Game::RecordVisibility() {
    TGameState& state = history_[0];
    for (int i = 0; i < kCells; ++i)
        state.Shown[i] = cells_[i].visible;
}

// cells_ is not kept in the history, so it is brought into line here once history_[0] has been
// replaced.
void Game::RestoreState() {
    const TGameState& state = history_[0];
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kRows; ++r) {
            SetVisible(c, r, state.Shown[IndicePeca(c, r)]);
            ColocaBitmap(c, r);
        }
}

// The score returns with the state, but lastClickTime_ does not: the next click is still timed
// from the last one.
bool Game::Back() {
    if (backCount_ == 1)
        return false;
    Sound(Cue::Back, false);
    if (redoCount_ < static_cast<int>(redo_.size()))
        redo_[redoCount_++] = history_[0];
    // With backCount_ at 3, state 1 moves to 0 and state 2 to 1, leaving a count of 2.
    for (int k = 2; k <= backCount_; ++k)
        history_[k - 2] = history_[k - 1];
    --backCount_;
    listener_.AtualizaBotoes();
    listener_.AtualizaLabels();
    RestoreState();
    return true;
}

bool Game::Redo() {
    if (redoCount_ == 0)
        return false;
    // The move's own cue: a state Redo returns to always had a move after it,
    // so the game goes on from it.
    Sound(Cue::Move, true);
    // Puts the current state back into the history, so that Back can undo this step too. Unlike a
    // new move, it keeps the remaining entries of redo_.
    SaveBeforeMove();
    history_[0] = redo_[--redoCount_];
    listener_.AtualizaBotoes();
    listener_.AtualizaLabels();
    RestoreState();
    return true;
}

GroupUnder Game::GroupAt(int index) const {
    // After FinishGame the board may still hold tiles, but their cells are hidden and give no
    // group.
    if (index < 0 || index >= kCells || !cells_[index].visible)
        return {};
    // Qualified because the member's own name hides the free function.
    return drupo::GroupAt(history_[0], level_, index);
}

// Mute silences the move and failure cues; Back and the game-over cue pass false and are heard
// regardless.
void Game::Sound(drupo::Cue cue, bool silencedByMute) {
    if (!(silencedByMute && mute_))
        listener_.PlayCue(cue);
}

} // namespace drupo
