#include "application.h"

#include <QMessageBox>

#include <cstdio>
#include <exception>

DrupoApplication::DrupoApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Drupo"));
}

bool DrupoApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("An unknown error occurred."));
    }
    return false;
}

void ShowErrorBox(const QString& text) {
    // Also on standard error, for a player who started the game from a terminal.
    std::fprintf(stderr, "Drupo: %s\n", qUtf8Printable(text));
    QMessageBox::critical(nullptr, QStringLiteral("Drupo"), text);
}
