// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The command line: --help and --version are answered before the game needs a
// display, and the options of Qt's own are left to the application object.
#pragma once

#include "game_number.h"

#include <optional>

struct CommandLine {
    // Set when the program ends at once: 0 after printing the help or the
    // version on standard output, 2 after printing on standard error why an
    // option, its value or an argument is not one the game takes.
    std::optional<int> exitStatus;
    // --game L-N: the game to start with, instead of one drawn at random.
    std::optional<drupo::GameNumber> game;
};

CommandLine ReadCommandLine(int argc, char** argv);
