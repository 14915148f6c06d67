// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// What assistive technology (AT-SPI screen readers) learns of the main window:
// a name for every control, the displays with their values, and the board as
// its cells, the one under the keyboard's cursor focused.
#pragma once

#include <utility>
#include <vector>

class QAccessibleInterface;
class QLabel;
class QWidget;

// The parts of the main window that a screen reader is told of. The toolbar's
// buttons are named by their tool tips; the decoration is hidden; each
// display is named with its caption; the status bar is read by its name
// alone, which the board's speech keeps.
struct WindowForAccessibility {
    QWidget* toolbar;
    QWidget* sidePanel;
    QWidget* decoration;
    QWidget* statusBar; // the displays and their captions, read as one
    std::vector<std::pair<QLabel*, QLabel*>> displays; // display, caption
};

// Names the controls and has the board and the displays described by the
// interfaces of this file. Call once the commands are made.
void NameForAccessibility(const WindowForAccessibility& window);

// The interface of the cell at index of board; with renew, a new one made in
// place of the old, which a screen reader takes for a new object.
QAccessibleInterface* BoardCellAccessible(QWidget* board, int index, bool renew = false);
