// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Loaded into a Qt program ahead of everything else (LD_PRELOAD), it reports
// the time from process start to the first painted frame, and the peak and
// resident memory then, and ends the program there.
#include <QCoreApplication>
#include <QEvent>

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

// A line of /proc/self/status in megabytes, such as VmHWM (peak) or VmRSS.
double StatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ':', 0) == 0)
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return 0.0;
}

// Reports once the first expose or update of a window has painted something:
// the window's whole first frame is then drawn and flushed.
class FirstFrame final : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted_ = true;
        const bool frame =
            event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
        if (!frame || !receiver->isWindowType())
            return false;
        receiver->event(event);
        if (painted_) {
            const double ms = SecondsSinceProcessStart() * 1000.0;
            std::printf("first frame %.1f ms, peak memory %.1f MB, resident %.1f MB\n", ms,
                        StatusMegabytes("VmHWM"), StatusMegabytes("VmRSS"));
            std::fflush(stdout);
            std::_Exit(0); // nothing after the first frame is measured
        }
        return true;
    }

private:
    bool painted_ = false;
};

void WatchFirstFrame() {
    static FirstFrame probe;
    QCoreApplication::instance()->installEventFilter(&probe);
}

// Runs when the program makes its application object.
Q_COREAPP_STARTUP_FUNCTION(WatchFirstFrame)

} // namespace
