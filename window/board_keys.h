// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The board's own keys, taken without modifiers while the board has the
// focus. The window's commands and their keys are in commands.cpp.
#pragma once

#include <optional>

enum class KeyCommand {
    CursorLeft,
    CursorRight,
    CursorUp,
    CursorDown,
    RowStart,
    RowEnd,
    ColumnTop,
    ColumnBottom,
    Play,
};

// The board's command of a key pressed without modifiers, if it has one.
std::optional<KeyCommand> BoardCommandOfKey(int key);
