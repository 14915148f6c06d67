// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "board_keys.h"

#include <qnamespace.h>

namespace {

// Looks a key code up in a fixed table and returns the command of the first match, so several keys
// can share one command, but a key listed twice would only give its first.
struct Binding {
    KeyCommand command;
    Qt::Key key;
};

constexpr Binding kBindings[] = {
    {KeyCommand::CursorLeft, Qt::Key_Left},  {KeyCommand::CursorRight, Qt::Key_Right},
    {KeyCommand::CursorUp, Qt::Key_Up},      {KeyCommand::CursorDown, Qt::Key_Down},
    {KeyCommand::RowStart, Qt::Key_Home},    {KeyCommand::RowEnd, Qt::Key_End},
    {KeyCommand::ColumnTop, Qt::Key_PageUp}, {KeyCommand::ColumnBottom, Qt::Key_PageDown},
    {KeyCommand::Play, Qt::Key_Space},       {KeyCommand::Play, Qt::Key_Return},
    {KeyCommand::Play, Qt::Key_Enter},
};

} // namespace

// Sees no modifiers: BoardKeyboard::KeyPressed turns those away itself.
std::optional<KeyCommand> BoardCommandOfKey(int key) {
    for (const Binding& binding : kBindings)
        if (binding.key == key)
            return binding.command;
    return std::nullopt;
}
