// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The command line: --help and --version are answered before the game needs a
// display, and the options of Qt's own are left to the application object.
#pragma once

#include <optional>

// Reads the command line. Returns the exit status when the program ends at
// once: 0 after printing the help or the version on standard output, 2 after
// printing the usage on standard error for an option or argument the game does
// not take. Nothing when the game starts.
std::optional<int> AnswerCommandLine(int argc, char** argv);
