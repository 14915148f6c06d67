// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The main window's keys, in one table: what each key does, the keys a
// control's accessible description tells, and the keys page of the rules.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <optional>

enum class KeyCommand {
    // The board's own keys, taken without modifiers while it has the focus.
    CursorLeft,
    CursorRight,
    CursorUp,
    CursorDown,
    RowStart,
    RowEnd,
    ColumnTop,
    ColumnBottom,
    Play,
    // The window's shortcuts.
    Back,
    NewGame,
    Level4,
    Level5,
    Level6,
    Mute,
    Help,
    Gallery,
    Exit,
};

inline constexpr KeyCommand kFirstShortcut = KeyCommand::Back;
inline constexpr KeyCommand kLastShortcut = KeyCommand::Exit;

// Every key of a command, in the order they are told.
QList<QKeySequence> KeysOf(KeyCommand command);
// The board's command of a key pressed without modifiers, if it has one.
std::optional<KeyCommand> BoardCommandOfKey(int key);
// The keys of a command as the player reads them: "Ctrl+Z, Backspace".
QString KeyNames(KeyCommand command);
// The keys page of the rules, a line each.
QString KeysPage();
