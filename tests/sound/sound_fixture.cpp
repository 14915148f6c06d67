// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Helpers for the sound tests: WAV files built in memory, a private PulseAudio
// server with a null sink, a recorder of that sink's monitor, and tone measures.
#include "sound_fixture.h"

#include <QFile>
#include <QTest>

#include <cmath>
#include <numbers>

namespace soundtest {

namespace {

// Writes the lowest size bytes of value, least significant first, whatever the host's byte order.
// Higher bytes are dropped: 44100 (0xAC44) at size 2 becomes 44 AC.
void AppendLe(QByteArray& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

// How long helpers wait for a process or a recording before giving up; a
// bound against hanging, far beyond what any step needs.
constexpr int kPatienceMs = 30000;

// Blocks until the program ends or the wait runs out, and returns true only for a normal exit with
// code 0. output, when given, receives stdout and stderr merged, or a fixed message when the
// program could not be started.
bool RunQuietly(const QString& program, const QStringList& args, QString* output = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForStarted(kPatienceMs)) {
        if (output)
            *output = QStringLiteral("the program could not be run");
        return false;
    }
    process.waitForFinished(kPatienceMs);
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

// Taking id as an array of five makes the compiler insist on four characters plus the terminator,
// which is not copied.
QByteArray Chunk(const char (&id)[5], const QByteArray& body) {
    QByteArray bytes(id, 4);
    AppendLe(bytes, std::uint32_t(body.size()), 4);
    bytes += body;
    // The pad byte keeps the next chunk at an even offset but is not counted in the size: body
    // "INFOx" gives size 5 and 14 bytes in all.
    if (body.size() % 2)
        bytes.append('\0');
    return bytes;
}

// Nothing is checked, so tests can also build formats the reader must reject. Block size and byte
// rate are derived: 2 channels of 16 bits at 44100 give 4 and 176400.
QByteArray FmtBody(int formatTag, int channels, int sampleRate, int bits) {
    const int blockAlign = channels * bits / 8;
    QByteArray body;
    AppendLe(body, std::uint32_t(formatTag), 2);
    AppendLe(body, std::uint32_t(channels), 2);
    AppendLe(body, std::uint32_t(sampleRate), 4);
    AppendLe(body, std::uint32_t(sampleRate * blockAlign), 4);
    AppendLe(body, std::uint32_t(blockAlign), 2);
    AppendLe(body, std::uint32_t(bits), 2);
    return body;
}

QByteArray Riff(const QList<QByteArray>& chunks) {
    QByteArray body("WAVE");
    for (const QByteArray& chunk : chunks)
        body += chunk;
    QByteArray bytes("RIFF");
    // The size covers "WAVE" and the chunks with their pad bytes, but not the eight bytes of
    // "RIFF" and the size itself.
    AppendLe(bytes, std::uint32_t(body.size()), 4);
    return bytes + body;
}

// Segments follow each other without a gap, each starting at phase zero. One with hz 0 is silence,
// since its sine stays 0.
QByteArray ToneWav(int sampleRate, int channels, int bits, const std::vector<Segment>& segments) {
    QByteArray pcm;
    for (const Segment& segment : segments) {
        const int frames = int(std::lround(segment.seconds * sampleRate));
        for (int i = 0; i < frames; ++i) {
            const double value =
                segment.amplitude * std::sin(2 * std::numbers::pi * segment.hz * i / sampleRate);
            for (int c = 0; c < channels; ++c) {
                // 8-bit samples are unsigned around 128, 16-bit ones signed around 0. Amplitude
                // 0.5 peaks at 192 and 16384; above 1 the values would no longer fit.
                if (bits == 8)
                    pcm.append(char(std::uint8_t(std::lround(128 + 127 * value))));
                else
                    AppendLe(pcm, std::uint32_t(std::int16_t(std::lround(32767 * value))), 2);
            }
        }
    }
    return Riff({Chunk("fmt ", FmtBody(1, channels, sampleRate, bits)), Chunk("data", pcm)});
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs the Goertzel algorithm over each whole window to get the amplitude of that one frequency,
// on the scale ToneWav uses. A partial window at the end is left out.
std::vector<double> ToneByWindow(const std::vector<float>& samples, double hz) {
    std::vector<double> amplitudes;
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hz / kRecordRate);
    for (std::size_t start = 0; start + kWindow <= samples.size(); start += kWindow) {
        double s1 = 0, s2 = 0;
        for (int i = 0; i < kWindow; ++i) {
            const double s0 = samples[start + i] + coefficient * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
        // Rounding can leave power slightly below zero, where the square root would be NaN. A sine
        // of amplitude A gives a magnitude of about A * kWindow / 2, hence the factor.
        amplitudes.push_back(2 * std::sqrt(std::max(power, 0.0)) / kWindow);
    }
    return amplitudes;
}

// Uses the same windows as ToneByWindow, so indexes into both results mean the same moment. A
// steady sine of amplitude 0.5 measures about 0.35.
std::vector<double> RmsByWindow(const std::vector<float>& samples) {
    std::vector<double> levels;
    for (std::size_t start = 0; start + kWindow <= samples.size(); start += kWindow) {
        double sum = 0;
        for (int i = 0; i < kWindow; ++i)
            sum += double(samples[start + i]) * samples[start + i];
        levels.push_back(std::sqrt(sum / kWindow));
    }
    return levels;
}

PulseServer::~PulseServer() {
    Stop();
}

// Returns an empty string on success, otherwise the reason, which the tests show when they skip.
QString PulseServer::Start() {
    QString output;
    if (!RunQuietly(QStringLiteral("pulseaudio"),
                    {QStringLiteral("-D"), QStringLiteral("--exit-idle-time=-1"),
                     QStringLiteral("-n"),
                     QStringLiteral("--load=module-null-sink sink_name=drupo_test"),
                     QStringLiteral("--load=module-native-protocol-unix")},
                    &output))
        return QStringLiteral("pulseaudio did not start: ") + output;
    // Set before the remaining steps, so that Stop() ends the server even if one of them fails.
    started_ = true;
    if (!RunQuietly(QStringLiteral("pactl"),
                    {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")},
                    &output) ||
        !output.contains(QStringLiteral("drupo_test")))
        return QStringLiteral("the null sink is missing: ") + output;
    // /dev/zero has no end, so this stream plays until Stop() kills it.
    silence_.start(QStringLiteral("pacat"),
                   {QStringLiteral("--playback"), QStringLiteral("--latency-msec=20"),
                    QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                    QStringLiteral("--rate=22050"), QStringLiteral("--channels=1"),
                    QStringLiteral("/dev/zero")});
    if (!silence_.waitForStarted(kPatienceMs))
        return QStringLiteral("pacat could not be started");
    return {};
}

// Ends the silent stream before its server. May be called again, as the destructor does after an
// explicit stop: both conditions are then false.
void PulseServer::Stop() {
    if (silence_.state() != QProcess::NotRunning) {
        silence_.kill();
        silence_.waitForFinished(kPatienceMs);
    }
    if (started_)
        RunQuietly(QStringLiteral("pulseaudio"), {QStringLiteral("--kill")});
    started_ = false;
}

MonitorRecorder::~MonitorRecorder() {
    if (parec_.state() != QProcess::NotRunning) {
        parec_.kill();
        parec_.waitForFinished(kPatienceMs);
    }
}

bool MonitorRecorder::Start() {
    // The recording rate has to agree with kRecordRate, or ToneByWindow would measure at the wrong
    // pitch.
    parec_.start(QStringLiteral("parec"),
                 {QStringLiteral("--latency-msec=20"), QStringLiteral("-d"),
                  QStringLiteral("drupo_test.monitor"), QStringLiteral("--raw"),
                  QStringLiteral("--format=s16le"), QStringLiteral("--rate=22050"),
                  QStringLiteral("--channels=1")});
    if (!parec_.waitForStarted(kPatienceMs))
        return false;
    // Once data flows the monitor is live; what came first may be old.
    const bool flowing = WaitFor([](const std::vector<float>& s) { return s.size() > kWindow; });
    Mark();
    return flowing;
}

// Takes in what parec has already delivered before clearing, or that older sound would turn up in
// the next measurement.
void MonitorRecorder::Mark() {
    Samples();
    samples_.clear();
}

// Returns everything recorded since the last Mark(). The reference is to the member itself, so
// later calls change what it shows.
const std::vector<float>& MonitorRecorder::Samples() {
    pending_ += parec_.readAllStandardOutput();
    // A read can end in the middle of a sample: of 7 bytes, 6 are decoded and the last waits in
    // pending_ for its other half.
    const qsizetype whole = pending_.size() / 2 * 2;
    for (qsizetype i = 0; i < whole; i += 2) {
        // Going through uint8_t prevents sign extension of the low byte from spoiling the high
        // one. Bytes 00 80 give -32768, thus -1.0.
        const auto value = std::int16_t(std::uint16_t(std::uint8_t(pending_[i])) |
                                        std::uint16_t(std::uint8_t(pending_[i + 1])) << 8);
        samples_.push_back(float(value) / 32768.0f);
    }
    pending_.remove(0, whole);
    return samples_;
}

// qWaitFor keeps the event loop running, so parec's output and the player under test both advance
// between checks. done sees the whole recording since Mark() each time; false means it never held
// within kPatienceMs.
bool MonitorRecorder::WaitFor(const std::function<bool(const std::vector<float>&)>& done) {
    return QTest::qWaitFor([&] { return done(Samples()); }, kPatienceMs);
}

} // namespace soundtest
