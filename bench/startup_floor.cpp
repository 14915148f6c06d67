// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The floors that the game's start-up is compared with: a Qt window that
// draws only a line of text (DRUPO_TEXT_FLOOR) or nothing at all, at its own
// size or at one given as WIDTHxHEIGHT (the game's smallest is 794x537).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
#ifdef DRUPO_TEXT_FLOOR
    window.setCentralWidget(new QLabel(QStringLiteral("Drupo"), &window));
#endif
    if (argc > 1) {
        const QStringList size = QString::fromLocal8Bit(argv[1]).split(u'x');
        if (size.size() == 2)
            window.resize(size[0].toInt(), size[1].toInt());
    }
    window.showMaximized();
    return app.exec();
}
