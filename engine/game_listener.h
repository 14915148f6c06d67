// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// How the engine tells the window what happened. Every call is synchronous:
// the engine goes on with its next step only when the call has returned.
#pragma once

namespace drupo {

struct MoveOutcome;

enum class Cue { Move, Failure, GameOver, Back };

class GameListener {
public:
    virtual ~GameListener() = default;
    // A cell image's visible flag or picture changed (linear index).
    virtual void CellChanged(int index) = 0;
    // Tiles left or score changed: refresh their displays.
    virtual void AtualizaLabels() = 0;
    // Whether Back or Redo is possible may have changed: refresh their buttons.
    virtual void AtualizaBotoes() = 0;
    // Play a cue. The engine has already applied Mute.
    virtual void PlayCue(Cue cue) = 0;

    // A deal starts a game with no best-players entry pending.
    virtual void ClearPendingEntry() = 0;
    // The click ended the game: told before the game is ranked, so that the
    // window that opens on the end can say what the click did.
    virtual void GameOver(const MoveOutcome& lastClick) = 0;
    // The game is over: rank it in its level's table. Returns true when it
    // made an entry.
    virtual bool RankFinishedGame() = 0;
    // Show the gallery to name the new entry, modally; returns when closed.
    virtual void ShowGalleryForNewEntry() = 0;
    // Show the game-over message, modally; returns when closed.
    virtual void ShowGameOverMessage() = 0;
};

} // namespace drupo
