// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Helpers for the sound tests: WAV files built in memory, a private PulseAudio
// server with a null sink, a recorder of that sink's monitor, and tone measures.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <functional>
#include <vector>

namespace soundtest {

// One RIFF chunk with its id, size and pad byte.
QByteArray Chunk(const char (&id)[5], const QByteArray& body);
// The body of a "fmt " chunk; blockAlign and byteRate follow from the rest.
QByteArray FmtBody(int formatTag, int channels, int sampleRate, int bits);
// A RIFF WAVE file holding the chunks in order.
QByteArray Riff(const QList<QByteArray>& chunks);

// A stretch of a sine tone (hz 0: silence) of peak amplitude 0..1.
struct Segment {
    double hz;
    double amplitude;
    double seconds;
};
// PCM WAV of the segments, the same signal in every channel.
QByteArray ToneWav(int sampleRate, int channels, int bits, const std::vector<Segment>& segments);
bool WriteFile(const QString& path, const QByteArray& bytes);

// The recording's format, and the window the measures work on.
constexpr int kRecordRate = 22050;
constexpr int kWindow = kRecordRate / 20;
constexpr double kWindowSeconds = double(kWindow) / kRecordRate;

// Amplitude of the tone at hz in each whole window (Goertzel), and RMS per window.
std::vector<double> ToneByWindow(const std::vector<float>& samples, double hz);
std::vector<double> RmsByWindow(const std::vector<float>& samples);

// A PulseAudio server of this process's XDG_RUNTIME_DIR and HOME, whose only
// and default sink is the null sink "drupo_test". A silent low-latency stream
// keeps the sink running, so its monitor gives a continuous recording.
class PulseServer {
public:
    ~PulseServer();
    // Returns an empty string when the server runs, otherwise why it does not.
    QString Start();
    void Stop();

private:
    bool started_ = false;
    QProcess silence_;
};

// Records the null sink's monitor with parec, mono at kRecordRate.
class MonitorRecorder {
public:
    ~MonitorRecorder();
    // Starts parec and waits for its first data; false when it gives none.
    bool Start();
    // Forgets what was recorded so far.
    void Mark();
    // What was recorded since the mark, read up to now.
    const std::vector<float>& Samples();
    // Processes events until done(samples) holds; false if it never does.
    bool WaitFor(const std::function<bool(const std::vector<float>&)>& done);

private:
    QProcess parec_;
    QByteArray pending_;
    std::vector<float> samples_;
};

} // namespace soundtest
