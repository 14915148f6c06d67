// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "error_box.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>

void ShowErrorBox(const QString& text) {
    // Also on standard error, for a player who started the game from a terminal.
    std::fprintf(stderr, "Drupo: %s\n", qUtf8Printable(text));
    //: Title of the error box: the game's name, usually kept as it is.
    QMessageBox::critical(nullptr, QCoreApplication::translate("DrupoApplication", "Drupo"), text);
}
