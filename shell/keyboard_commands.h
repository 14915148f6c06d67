// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The main window's keys: play on the board, and a key for each command of
// the toolbar and the side panel, through the same handler as its control.
#pragma once

class TForm1;

// Gives the board the keyboard and the other controls none; their keys work
// while the main window is the active window (not while a modal window is
// open).
void AddKeyboardCommands(TForm1& form);
