// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "keyboard_commands.h"

#include <QCoreApplication>
#include <QShortcut>
#include <QWidget>

namespace {

QString Translated(const char* text) {
    return QCoreApplication::translate("KeyboardCommands", text);
}

// What a control's description tells after its keys.
QString MoreAbout(KeyCommand command) {
    switch (command) {
    case KeyCommand::Back:
        return Translated(QT_TRANSLATE_NOOP(
            "KeyboardCommands", "The right mouse button on the board also takes a move back."));
    case KeyCommand::Help:
        return Translated(
            QT_TRANSLATE_NOOP("KeyboardCommands", "In the rules, F1 shows every key of the game."));
    default:
        return {};
    }
}

// The control's keys, for a screen reader to tell: its tool tip stays as it is.
void DescribeKeys(QWidget* control, KeyCommand command) {
    QString description =
        Translated(QT_TRANSLATE_NOOP("KeyboardCommands", "Keys: %1.")).arg(KeyNames(command));
    const QString more = MoreAbout(command);
    if (!more.isEmpty())
        description += QLatin1Char(' ') + more;
    control->setAccessibleDescription(description);
}

} // namespace

void AddKeyboardCommands(QWidget& window, std::function<void(KeyCommand)> run,
                         std::initializer_list<CommandControl> controls) {
    for (int c = int(kFirstShortcut); c <= int(kLastShortcut); ++c) {
        const auto command = KeyCommand(c);
        auto* shortcut = new QShortcut(&window);
        shortcut->setKeys(KeysOf(command));
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &window,
                         [run, command] { run(command); });
    }
    for (const CommandControl& c : controls) {
        DescribeKeys(c.control, c.command);
        // Tab reaches it, so that a screen reader tells its name and keys; a
        // click leaves the keyboard where it was, on the board.
        c.control->setFocusPolicy(Qt::TabFocus);
    }
}
