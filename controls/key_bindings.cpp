// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "key_bindings.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace {

// A table of command and key pairs is read in both directions: KeysOf collects the keys of a
// command, and BoardCommandOfKey finds the command of a bare key press. KeyNames turns the
// collected keys into readable names, and KeysPage sets those names into a second table of
// translatable lines. A shortcut changed in the first table therefore changes on the keys page
// too, while the board's keys are spelled out in the page's own text. Both tables are constant and
// no result is kept, so the functions can be called in any order.
struct Binding {
    KeyCommand command;
    QKeyCombination key;
};

// Row order is the order in which a command's keys are told: Ctrl+Z stands before Backspace, so
// Back reads "Ctrl+Z, Backspace". A command may have several rows, as Play does.
constexpr Binding kBindings[] = {
    {KeyCommand::CursorLeft, Qt::Key_Left},      {KeyCommand::CursorRight, Qt::Key_Right},
    {KeyCommand::CursorUp, Qt::Key_Up},          {KeyCommand::CursorDown, Qt::Key_Down},
    {KeyCommand::RowStart, Qt::Key_Home},        {KeyCommand::RowEnd, Qt::Key_End},
    {KeyCommand::ColumnTop, Qt::Key_PageUp},     {KeyCommand::ColumnBottom, Qt::Key_PageDown},
    {KeyCommand::Play, Qt::Key_Space},           {KeyCommand::Play, Qt::Key_Return},
    {KeyCommand::Play, Qt::Key_Enter},           {KeyCommand::Back, Qt::CTRL | Qt::Key_Z},
    {KeyCommand::Back, Qt::Key_Backspace},       {KeyCommand::NewGame, Qt::CTRL | Qt::Key_N},
    {KeyCommand::NewGame, Qt::Key_F2},           {KeyCommand::Level4, Qt::CTRL | Qt::Key_4},
    {KeyCommand::Level5, Qt::CTRL | Qt::Key_5},  {KeyCommand::Level6, Qt::CTRL | Qt::Key_6},
    {KeyCommand::Mute, Qt::CTRL | Qt::Key_M},    {KeyCommand::Help, Qt::Key_F1},
    {KeyCommand::Gallery, Qt::CTRL | Qt::Key_G}, {KeyCommand::Exit, Qt::CTRL | Qt::Key_Q},
};

// A line of the keys page: %1 in its text stands for the names of its
// commands' keys. The board's keys are named in words ("Arrows") instead.
struct PageLine {
    // Empty slots are skipped, so a line may name from none to three commands.
    std::array<std::optional<KeyCommand>, 3> commands;
    const char* text;
};

const PageLine kPage[] = {
    {{}, QT_TRANSLATE_NOOP("Keys", "KEYS")},
    {{}, ""},
    {{}, QT_TRANSLATE_NOOP("Keys", "Arrows: move the cursor one cell.")},
    {{}, QT_TRANSLATE_NOOP("Keys", "Home, End: the cursor to the start or end of its row.")},
    {{},
     QT_TRANSLATE_NOOP("Keys",
                       "Page Up, Page Down: the cursor to the top or bottom of its column.")},
    {{}, QT_TRANSLATE_NOOP("Keys", "Space, Enter: play the tile under the cursor.")},
    //: %1 is the keys' names ("Ctrl+Z, Backspace").
    {{KeyCommand::Back}, QT_TRANSLATE_NOOP("Keys", "%1: Back (so does the right mouse button).")},
    //: %1 is the keys' names ("Ctrl+N, F2").
    {{KeyCommand::NewGame}, QT_TRANSLATE_NOOP("Keys", "%1: New game.")},
    //: %1 is the keys' names ("Ctrl+4, Ctrl+5, Ctrl+6").
    {{KeyCommand::Level4, KeyCommand::Level5, KeyCommand::Level6},
     QT_TRANSLATE_NOOP("Keys", "%1: play with 4, 5 or 6 colors (deals a new game).")},
    //: %1 is the key's name ("Ctrl+M").
    {{KeyCommand::Mute}, QT_TRANSLATE_NOOP("Keys", "%1: Mute on or off.")},
    //: %1 is the key's name ("F1").
    {{KeyCommand::Help}, QT_TRANSLATE_NOOP("Keys", "%1: the rules; %1 again: these keys.")},
    //: %1 is the key's name ("Ctrl+G").
    {{KeyCommand::Gallery}, QT_TRANSLATE_NOOP("Keys", "%1: the gallery of best players.")},
    //: %1 is the key's name ("Ctrl+Q").
    {{KeyCommand::Exit}, QT_TRANSLATE_NOOP("Keys", "%1: Exit.")},
    {{}, ""},
    {{}, QT_TRANSLATE_NOOP("Keys", "In the gallery, Esc asks to reset the table.")},
};

} // namespace

QList<QKeySequence> KeysOf(KeyCommand command) {
    QList<QKeySequence> keys;
    for (const Binding& binding : kBindings)
        if (binding.command == command)
            keys << QKeySequence(binding.key);
    return keys;
}

std::optional<KeyCommand> BoardCommandOfKey(int key) {
    // Board commands come before kFirstShortcut in the enum, so the order of the enum decides what
    // can match here. F1 and Backspace have rows without modifiers, yet they give nullopt because
    // Help and Back are shortcuts.
    for (const Binding& binding : kBindings)
        if (binding.command < kFirstShortcut && binding.key == QKeyCombination(Qt::Key(key)))
            return binding.command;
    return std::nullopt;
}

QString KeyNames(KeyCommand command) {
    QStringList names;
    for (const QKeySequence& key : KeysOf(command))
        names << key.toString(QKeySequence::NativeText);
    return names.join(QStringLiteral(", "));
}

QString KeysPage() {
    QString page;
    for (const PageLine& line : kPage) {
        QString text = *line.text ? QCoreApplication::translate("Keys", line.text) : QString();
        QStringList names;
        for (const std::optional<KeyCommand>& command : line.commands)
            if (command)
                names << KeyNames(*command);
        // A line without commands never reaches arg, which expects a place marker. One call fills
        // every %1, so the Help line gets its key twice.
        if (!names.isEmpty())
            text = text.arg(names.join(QStringLiteral(", ")));
        page += text + QLatin1Char('\n');
    }
    return page;
}
