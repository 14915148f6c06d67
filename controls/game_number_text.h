// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Game numbers in the player's words: as they are written, and why a text is
// not one, for the command line and the window that asks for a number.
#pragma once

#include "game_number.h"

#include <QString>

QString GameNumberText(const drupo::GameNumber& game);

// One sentence that tells a player how to write a game number, for this reason
// it was refused.
QString GameNumberProblem(drupo::GameNumberError error);

// Reads a text as typed; blanks and other stray characters are refused.
drupo::ParsedGameNumber ParseGameNumber(const QString& text);
