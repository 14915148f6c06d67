// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// How the engine tells the window what changes as a command runs. Every call
// is synchronous: the engine goes on with its next step only when the call has
// returned. What a command came to, a game's end included, is its return value.
#pragma once

namespace drupo {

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
};

} // namespace drupo
