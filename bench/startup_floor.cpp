// The floors that the game's start-up is compared with: a Qt window that
// draws only a line of text (DRUPO_TEXT_FLOOR) or nothing at all.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
#ifdef DRUPO_TEXT_FLOOR
    window.setCentralWidget(new QLabel(QStringLiteral("Drupo"), &window));
#endif
    window.showMaximized();
    return app.exec();
}
