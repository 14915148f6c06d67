// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "bring_to_front.h"

#include <QApplication>
#include <QWidget>

void BringToFront(QWidget& window) {
    // Clears only the minimized bit, so a maximized window comes back maximized.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    // Must come last: raised earlier, the modal could end up behind the window it blocks.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}
