// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The main window's shortcuts, made from the key table: a key for each command
// of the toolbar and the side panel.
#pragma once

#include "key_bindings.h"

#include <functional>
#include <initializer_list>

class QWidget;

// The control that also runs a command, whose accessible description tells
// the command's keys, and which Tab reaches (a click does not focus it).
struct CommandControl {
    KeyCommand command;
    QWidget* control;
};

// Each shortcut runs `run` with its command while the window is the active
// window (not while a modal window is open).
void AddKeyboardCommands(QWidget& window, std::function<void(KeyCommand)> run,
                         std::initializer_list<CommandControl> controls);
