// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "application.h"

#include "error_box.h"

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
