// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Tests of the WAV reader and of the sound cues, heard through a real sound
// server.
//
// How the sound tests get a sound server: main() points XDG_RUNTIME_DIR and
// HOME at a fresh temporary directory before the QApplication exists, then
// initTestCase starts a private PulseAudio server there with
//   pulseaudio -D --exit-idle-time=-1 -n
//              --load="module-null-sink sink_name=drupo_test"
//              --load=module-native-protocol-unix
// so the null sink is the only and default output. A silent low-latency
// stream (pacat of /dev/zero) keeps the sink running, because an idle null
// sink delivers its monitor only in bursts; each test records the monitor
// with parec and measures the recording. The server is stopped with
// `pulseaudio --kill` under the same environment at the end. Where it cannot
// start, the tests that need it are skipped.
//
// The case without an audio device runs this program again with PULSE_SERVER
// pointing at no server, where Qt reports no default audio output.
#include "sound_cues.h"
#include "sound_fixture.h"
#include "wav_file.h"

#include <QApplication>
#include <QDir>
#include <QMediaDevices>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <numeric>

using drupo::Cue;
using namespace soundtest;

namespace {

constexpr char kNoDeviceRun[] = "DRUPO_SOUND_TEST_NO_DEVICE";

// A recording is silent below this RMS, and a tone is present from this amplitude.
constexpr double kSilence = 0.01;
constexpr double kHeard = 0.1;

struct CueTone {
    Cue cue;
    int sampleRate;
    int channels;
    int bits;
    double hz;
};

// Each cue's file in its own format and pitch, so that a recording tells which
// file played and every change of cue needs another output format.
constexpr std::array<CueTone, 4> kCueTones{{
    {Cue::Move, 22050, 1, 16, 440},
    {Cue::Failure, 11025, 1, 8, 660},
    {Cue::GameOver, 44100, 2, 16, 880},
    {Cue::Back, 16000, 2, 8, 550},
}};
constexpr double kCueToneSeconds = 0.3;

// Writes every cue's file into directory.
bool WriteCueFiles(const QString& directory) {
    for (const CueTone& tone : kCueTones) {
        const QByteArray wav = ToneWav(tone.sampleRate, tone.channels, tone.bits,
                                       {{tone.hz, 0.5, kCueToneSeconds}, {0, 0, 0.15}});
        if (!WriteFile(QDir(directory).filePath(SoundCues::FileName(tone.cue)), wav))
            return false;
    }
    return true;
}

int CountAbove(const std::vector<double>& values, double level) {
    return int(std::count_if(values.begin(), values.end(), [&](double v) { return v > level; }));
}

// How long a tone of the given amplitude sounded, from its amplitude per window.
double ToneSeconds(const std::vector<double>& amplitudes, double amplitude) {
    return std::accumulate(amplitudes.begin(), amplitudes.end(), 0.0) / amplitude * kWindowSeconds;
}

// Index of the first or last window above level, -1 when there is none.
int FirstAbove(const std::vector<double>& values, double level) {
    const auto it = std::find_if(values.begin(), values.end(), [&](double v) { return v > level; });
    return it == values.end() ? -1 : int(it - values.begin());
}

int LastAbove(const std::vector<double>& values, double level) {
    const auto it =
        std::find_if(values.rbegin(), values.rend(), [&](double v) { return v > level; });
    return it == values.rend() ? -1 : int(values.rend() - it) - 1;
}

// A tone at hz was heard and was followed by at least `windows` silent windows.
bool HeardThenSilent(const std::vector<float>& samples, double hz, int windows) {
    const int last = LastAbove(ToneByWindow(samples, hz), kHeard);
    if (last < 0)
        return false;
    const std::vector<double> rms = RmsByWindow(samples);
    return int(rms.size()) - last - 1 >= windows &&
           std::all_of(rms.end() - windows, rms.end(), [](double v) { return v < kSilence; });
}

} // namespace

class TestSoundCues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void readerReturnsFormatAndSamples_data();
    void readerReturnsFormatAndSamples();
    void readerRejectsWhatItCannotPlay_data();
    void readerRejectsWhatItCannotPlay();

    void eachCuePlaysItsFile();
    void secondCueCutsOffTheFirst();
    void unplayableFileBeeps_data();
    void unplayableFileBeeps();
    void withoutAudioDeviceStaysSilent();

private:
    PulseServer pulse_;
    QString pulseProblem_;
};

void TestSoundCues::initTestCase() {
    pulseProblem_ = pulse_.Start();
}

void TestSoundCues::cleanupTestCase() {
    pulse_.Stop();
}

void TestSoundCues::readerReturnsFormatAndSamples_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleFormat");
    QTest::addColumn<QByteArray>("samples");

    const QByteArray mono8("\x00\x80\xff\x10", 4);
    const QByteArray stereo16("\x01\x00\xff\x7f\x00\x80\x34\x12", 8);
    QTest::newRow("8-bit mono") << Riff({Chunk("fmt ", FmtBody(1, 1, 11025, 8)),
                                         Chunk("data", mono8)})
                                << 11025 << 1 << int(QAudioFormat::UInt8) << mono8;
    QTest::newRow("16-bit stereo")
        << Riff({Chunk("fmt ", FmtBody(1, 2, 44100, 16)), Chunk("data", stereo16)}) << 44100 << 2
        << int(QAudioFormat::Int16) << stereo16;
    QTest::newRow("16-bit mono") << Riff({Chunk("fmt ", FmtBody(1, 1, 22050, 16)),
                                          Chunk("data", stereo16)})
                                 << 22050 << 1 << int(QAudioFormat::Int16) << stereo16;
    QTest::newRow("8-bit stereo") << Riff({Chunk("fmt ", FmtBody(1, 2, 8000, 8)),
                                           Chunk("data", mono8)})
                                  << 8000 << 2 << int(QAudioFormat::UInt8) << mono8;
    // An odd-sized chunk carries a pad byte that is not part of the next chunk.
    QTest::newRow("unknown chunks skipped, data before fmt")
        << Riff({Chunk("LIST", "INFOx"), Chunk("data", mono8), Chunk("fact", "abcd"),
                 Chunk("fmt ", FmtBody(1, 1, 8000, 8))})
        << 8000 << 1 << int(QAudioFormat::UInt8) << mono8;
    QTest::newRow("longer fmt chunk")
        << Riff({Chunk("fmt ", FmtBody(1, 1, 8000, 16) + QByteArray(2, '\0')),
                 Chunk("data", stereo16)})
        << 8000 << 1 << int(QAudioFormat::Int16) << stereo16;
    QTest::newRow("partial last frame dropped")
        << Riff({Chunk("fmt ", FmtBody(1, 2, 8000, 16)), Chunk("data", stereo16 + "\x01\x02")})
        << 8000 << 2 << int(QAudioFormat::Int16) << stereo16;
    QTest::newRow("bytes after the RIFF chunk ignored")
        << Riff({Chunk("fmt ", FmtBody(1, 1, 8000, 8)), Chunk("data", mono8)}) + "junkjunk" << 8000
        << 1 << int(QAudioFormat::UInt8) << mono8;
}

void TestSoundCues::readerReturnsFormatAndSamples() {
    QFETCH(QByteArray, file);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(int, sampleFormat);
    QFETCH(QByteArray, samples);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound.wav"));
    QVERIFY(WriteFile(path, file));
    const std::optional<WavSound> sound = ReadWavFile(path);
    QVERIFY(sound);
    QCOMPARE(sound->format.sampleRate(), sampleRate);
    QCOMPARE(sound->format.channelCount(), channels);
    QCOMPARE(int(sound->format.sampleFormat()), sampleFormat);
    QCOMPARE(sound->samples, samples);
}

void TestSoundCues::readerRejectsWhatItCannotPlay_data() {
    QTest::addColumn<QByteArray>("file");

    const QByteArray data = Chunk("data", QByteArray(16, '\x40'));
    const QByteArray good = Riff({Chunk("fmt ", FmtBody(1, 1, 8000, 16)), data});
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated header") << good.left(20);
    QTest::newRow("truncated samples") << good.left(good.size() - 4);
    QTest::newRow("not RIFF") << QByteArray("RIFX") + good.mid(4);
    QTest::newRow("not WAVE") << good.left(8) + "AVI " + good.mid(12);
    QTest::newRow("no fmt chunk") << Riff({data});
    QTest::newRow("no data chunk") << Riff({Chunk("fmt ", FmtBody(1, 1, 8000, 16))});
    QTest::newRow("short fmt chunk")
        << Riff({Chunk("fmt ", FmtBody(1, 1, 8000, 16).left(14)), data});
    QTest::newRow("ADPCM") << Riff({Chunk("fmt ", FmtBody(2, 1, 8000, 16)), data});
    QTest::newRow("float") << Riff({Chunk("fmt ", FmtBody(3, 1, 8000, 32)), data});
    QTest::newRow("24-bit") << Riff({Chunk("fmt ", FmtBody(1, 1, 8000, 24)), data});
    QTest::newRow("three channels") << Riff({Chunk("fmt ", FmtBody(1, 3, 8000, 16)), data});
    QTest::newRow("no channels") << Riff({Chunk("fmt ", FmtBody(1, 0, 8000, 16)), data});
    QTest::newRow("zero rate") << Riff({Chunk("fmt ", FmtBody(1, 1, 0, 16)), data});
    QByteArray badAlign = FmtBody(1, 2, 8000, 16);
    badAlign[12] = 2;
    QTest::newRow("block size not a frame") << Riff({Chunk("fmt ", badAlign), data});
}

void TestSoundCues::readerRejectsWhatItCannotPlay() {
    QFETCH(QByteArray, file);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound.wav"));
    QVERIFY(WriteFile(path, file));
    QVERIFY(!ReadWavFile(path));
    QVERIFY(!ReadWavFile(dir.filePath(QStringLiteral("missing.wav"))));
}

// One player for all cues, so the output is reopened whenever the format changes.
void TestSoundCues::eachCuePlaysItsFile() {
    if (!pulseProblem_.isEmpty())
        QSKIP(qPrintable(pulseProblem_));
    QTemporaryDir dir;
    QVERIFY(WriteCueFiles(dir.path()));
    MonitorRecorder recorder;
    QVERIFY2(recorder.Start(), "parec records nothing");
    SoundCues cues(dir.path());
    QSignalSpy beeps(&cues, &SoundCues::beeped);

    for (const CueTone& tone : kCueTones) {
        const QString cue = SoundCues::FileName(tone.cue);
        recorder.Mark();
        cues.Play(tone.cue);
        QVERIFY2(recorder.WaitFor(
                     [&](const std::vector<float>& s) { return HeardThenSilent(s, tone.hz, 6); }),
                 qPrintable(cue + " was not heard"));

        const std::vector<float>& samples = recorder.Samples();
        const std::vector<double> own = ToneByWindow(samples, tone.hz);
        QVERIFY2(*std::max_element(own.begin(), own.end()) > 0.4, qPrintable(cue));
        // Played whole, and once.
        const double seconds = ToneSeconds(own, 0.5);
        QVERIFY2(seconds > 0.2 && seconds < 0.4, qPrintable(cue + ": " + QString::number(seconds)));
        for (const CueTone& other : kCueTones) {
            if (other.cue == tone.cue)
                continue;
            const std::vector<double> foreign = ToneByWindow(samples, other.hz);
            QVERIFY2(*std::max_element(foreign.begin(), foreign.end()) < 0.05,
                     qPrintable(cue + " sounded like " + SoundCues::FileName(other.cue)));
        }
    }
    QCOMPARE(beeps.count(), 0);
}

void TestSoundCues::secondCueCutsOffTheFirst() {
    if (!pulseProblem_.isEmpty())
        QSKIP(qPrintable(pulseProblem_));
    QTemporaryDir dir;
    // A: a long loud low tone; B: a short quieter high tone, then silence.
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("acerto.wav")),
                      ToneWav(22050, 1, 16, {{440, 0.8, 1.5}})));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("erro.wav")),
                      ToneWav(22050, 1, 16, {{880, 0.3, 0.2}, {0, 0, 0.15}})));
    MonitorRecorder recorder;
    QVERIFY2(recorder.Start(), "parec records nothing");
    SoundCues cues(dir.path());

    cues.Play(Cue::Move);
    // B starts once A has been heard for a while, and A still has over a second to go.
    QVERIFY2(recorder.WaitFor([](const std::vector<float>& s) {
        return CountAbove(ToneByWindow(s, 440), 0.5) >= 6;
    }),
             "the first cue was not heard");
    cues.Play(Cue::Failure);
    // Record until where the rest of A would have been heard.
    QVERIFY2(recorder.WaitFor([](const std::vector<float>& s) {
        const int start = FirstAbove(ToneByWindow(s, 880), kHeard);
        return start >= 0 && int(s.size()) / kWindow - start >= 30;
    }),
             "the second cue was not heard");

    const std::vector<float>& samples = recorder.Samples();
    const std::vector<double> a = ToneByWindow(samples, 440);
    const std::vector<double> b = ToneByWindow(samples, 880);
    const std::vector<double> rms = RmsByWindow(samples);
    const int bStart = FirstAbove(b, kHeard);
    const int bEnd = LastAbove(b, kHeard);
    QVERIFY2(bStart > 0 && CountAbove({a.begin(), a.begin() + bStart}, 0.5) < 20,
             "the second cue came only after the first had ended");

    // From the window after B begins, nothing of A is left.
    const int aAfterB = LastAbove(a, 0.05);
    QVERIFY2(aAfterB <= bStart,
             qPrintable(
                 QStringLiteral("A still heard %1 ms after B began").arg((aAfterB - bStart) * 50)));
    // B is heard whole, then all is silent where A would have gone on.
    const double bSeconds = ToneSeconds(b, 0.3);
    QVERIFY2(bSeconds > 0.12 && bSeconds < 0.3, qPrintable(QString::number(bSeconds)));
    QVERIFY(int(rms.size()) - bEnd - 2 >= 20);
    QVERIFY2(std::all_of(rms.begin() + bEnd + 2, rms.end(), [](double v) { return v < kSilence; }),
             "the recording is not silent after the second cue");
}

void TestSoundCues::unplayableFileBeeps_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("beeps");

    QTest::newRow("missing") << QByteArray() << true;
    QTest::newRow("not a sound") << QByteArray("plain text, not RIFF") << true;
    QTest::newRow("playable") << ToneWav(8000, 1, 8, {{440, 0.5, 0.05}}) << false;
}

void TestSoundCues::unplayableFileBeeps() {
    QFETCH(QByteArray, file);
    QFETCH(bool, beeps);

    QTemporaryDir dir;
    if (!file.isEmpty())
        QVERIFY(WriteFile(dir.filePath(QStringLiteral("back.wav")), file));
    SoundCues cues(dir.path());
    QSignalSpy spy(&cues, &SoundCues::beeped);
    cues.Play(Cue::Back);
    cues.Play(Cue::Back);
    QCOMPARE(spy.count(), beeps ? 2 : 0);
}

// Qt's audio backend connects to the server once per process, so this case
// runs in a child process that never sees one.
void TestSoundCues::withoutAudioDeviceStaysSilent() {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kNoDeviceRun), QStringLiteral("1"));
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/native"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
}

class TestSoundCuesWithoutDevice : public QObject {
    Q_OBJECT

private slots:
    void playReturnsAndStaysSilent();
};

void TestSoundCuesWithoutDevice::playReturnsAndStaysSilent() {
    QVERIFY2(QMediaDevices::defaultAudioOutput().isNull(), "an audio output was found");
    QTemporaryDir dir;
    QVERIFY(WriteCueFiles(dir.path()));
    QVERIFY(QFile::remove(dir.filePath(SoundCues::FileName(Cue::Back))));

    auto cues = std::make_unique<SoundCues>(dir.path());
    QSignalSpy beeps(cues.get(), &SoundCues::beeped);
    for (int round = 0; round < 2; ++round) {
        for (Cue cue : {Cue::Move, Cue::Failure, Cue::GameOver})
            cues->Play(cue);
        QCOMPARE(beeps.count(), round);
        // A missing file still gives the default sound, which needs no audio device.
        cues->Play(Cue::Back);
        QCOMPARE(beeps.count(), round + 1);
        QTest::qWait(50);
    }
    cues.reset();
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(kNoDeviceRun)) {
        QApplication app(argc, argv);
        TestSoundCuesWithoutDevice test;
        return QTest::qExec(&test, argc, argv);
    }
    // The sound server of this test lives here, apart from any other.
    QTemporaryDir runtime;
    if (!runtime.isValid() || !QDir(runtime.path()).mkdir(QStringLiteral("home")))
        return 1;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("HOME", QFile::encodeName(runtime.filePath(QStringLiteral("home"))));
    qunsetenv("PULSE_SERVER");
    QApplication app(argc, argv);
    TestSoundCues test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_sound_cues.moc"
