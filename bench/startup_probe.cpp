// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Measures the time from process start to the first painted frame, and the
// peak memory, of the game's main window or, built without the game, of an
// empty QMainWindow. Run it in the folder that holds the assets.
#ifdef DRUPO_GAME
#include "main_window.h"
#include "random_source.h"
#include "lazy_sound_cues.h"
#endif

#include <QApplication>
#include <QMainWindow>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Seconds since this process started, from the kernel's start time.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < 22 && stat >> field; ++i) {
    }
    const double started = std::stod(field) / sysconf(_SC_CLK_TCK);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec / 1e9 - started;
}

// Reports once the first expose or update of a window has painted something:
// the window's whole first frame is then drawn and flushed.
class FirstFrame final : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (done_)
            return false;
        if (event->type() == QEvent::Paint)
            painted_ = true;
        const bool frame = event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
        if (!frame || !receiver->isWindowType())
            return false;
        receiver->event(event);
        if (painted_) {
            done_ = true;
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("first frame %.1f ms, peak memory %.1f MB\n",
                        SecondsSinceProcessStart() * 1000.0, usage.ru_maxrss / 1024.0);
            std::fflush(stdout);
            std::_Exit(0); // nothing after the first frame is measured
        }
        return true;
    }

private:
    bool painted_ = false;
    bool done_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstFrame probe;
    app.installEventFilter(&probe);
#ifndef DRUPO_GAME
    QMainWindow window;
    window.show();
    return app.exec();
#else
    drupo::SeededRandom random(ClockSeed());
    TileImages tiles;
    QString error;
    if (!LoadTileImages(tiles, error))
        return 1;
    LazySoundCues cues;
    TForm1 form(tiles, cues, random);
    form.showMaximized();
    return app.exec();
#endif
}
