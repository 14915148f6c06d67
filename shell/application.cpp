#include "application.h"

#include <QMessageBox>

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
    QMessageBox::critical(nullptr, QStringLiteral("Drupo"), text);
}
