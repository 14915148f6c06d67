// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// What assistive technology (AT-SPI screen readers) learns of the main window:
// a name for every control, the displays with their values, and the board as
// the cell under the keyboard's cursor.
#pragma once

class TForm1;

// Names the controls and has the board and the displays described by the
// interfaces of this file. Call after AddKeyboardCommands.
void NameForAccessibility(TForm1& form);
