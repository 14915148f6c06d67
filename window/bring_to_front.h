// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// A window brought to the front, as a second start of the game asks.
#pragma once

class QWidget;

// Shows a window on top and gives it the keyboard, and the modal window that
// blocks it, if any, on top of it.
void BringToFront(QWidget& window);
