// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "application.h"

#include "data_location.h"

#include <QMessageBox>

#include <cstdio>
#include <exception>

DrupoApplication::DrupoApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Drupo"));
    // Lets the desktop match the window to its entry and icon.
    setDesktopFileName(QString::fromLatin1(drupo::kApplicationId));
}

bool DrupoApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QCoreApplication::translate("DrupoApplication", "An unknown error occurred."));
    }
    return false;
}

void ShowErrorBox(const QString& text) {
    // Also on standard error, for a player who started the game from a terminal.
    std::fprintf(stderr, "Drupo: %s\n", qUtf8Printable(text));
    //: Title of the error box: the game's name, usually kept as it is.
    QMessageBox::critical(nullptr, QCoreApplication::translate("DrupoApplication", "Drupo"), text);
}
