// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Where the game's sound cues go: the speakers in the game, a recorder in tests.
#pragma once

#include "game_listener.h"

class CueSink {
public:
    virtual ~CueSink() = default;
    // Starts the cue and returns at once; a cue still playing is cut off.
    virtual void Play(drupo::Cue cue) = 0;
};
