// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Tests of loading the sound module, and of the sound cues heard through a
// real sound server, alone and over a game played through the main window.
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
#include "application.h"
#include "data_location.h"
#include "fixed_number.h"
#include "game_folder.h"
#include "lazy_sound_cues.h"
#include "main_window.h"
#include "scripted_board.h"
#include "sound_cues.h"
#include "sound_fixture.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QLibraryInfo>
#include <QMediaDevices>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <functional>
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

// What the sound server knows of this process's playback streams: the
// properties of each, as `pactl list sink-inputs` prints them.
QStringList OwnSinkInputs() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(30000))
        return {};
    const QString pid = QStringLiteral("application.process.id = \"%1\"").arg(getpid());
    QStringList own;
    for (const QString& block : QString::fromUtf8(pactl.readAllStandardOutput())
                                    .split(QStringLiteral("Sink Input #"), Qt::SkipEmptyParts))
        if (block.contains(pid))
            own.append(block);
    return own;
}

} // namespace

class TestSoundCues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void eachCuePlaysItsFile();
    void secondCueCutsOffTheFirst();
    void cuesInQuickSuccessionLeaveTheLastWhole();
    void unplayableFileBeeps_data();
    void unplayableFileBeeps();
    void withoutAudioDeviceStaysSilent();
    void moduleThatCannotLoadIsNamedWithTheReason_data();
    void moduleThatCannotLoadIsNamedWithTheReason();
    void everyCueOfAGameIsHeardAtItsClick();
    void streamCarriesTheGameName();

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

// One SoundCues for all cues, each heard in its own pitch and nothing else.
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

// Thirty cues as fast as a player can click, each cutting off the one
// before, leave the output as good as new: the next cue is heard whole.
void TestSoundCues::cuesInQuickSuccessionLeaveTheLastWhole() {
    if (!pulseProblem_.isEmpty())
        QSKIP(qPrintable(pulseProblem_));
    QTemporaryDir dir;
    QVERIFY(WriteCueFiles(dir.path()));
    MonitorRecorder recorder;
    QVERIFY2(recorder.Start(), "parec records nothing");
    SoundCues cues(dir.path());
    for (int i = 0; i < 30; ++i) {
        cues.Play(Cue::Move);
        QTest::qWait(60);
    }
    QVERIFY2(
        recorder.WaitFor([](const std::vector<float>& s) { return HeardThenSilent(s, 440, 6); }),
        "the quick cues were not heard");

    recorder.Mark();
    cues.Play(Cue::Move);
    QVERIFY2(
        recorder.WaitFor([](const std::vector<float>& s) { return HeardThenSilent(s, 440, 6); }),
        "the cue after them was not heard");
    const double seconds = ToneSeconds(ToneByWindow(recorder.Samples(), 440), 0.5);
    QVERIFY2(seconds > 0.2 && seconds < 0.4, qPrintable(QString::number(seconds)));
}

// How a cue's file is put in place: the bytes written, or a file of another kind.
enum class Kind { Missing, Bytes, Fifo, Folder, LinkToDevice };

void TestSoundCues::unplayableFileBeeps_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("beeps");
    QTest::addColumn<QString>("why");

    const QByteArray playable = ToneWav(8000, 1, 8, {{440, 0.5, 0.05}});
    // A sound file grown past what any cue needs: a valid header, then samples.
    QByteArray huge = playable;
    huge.append(kMaxWavFileBytes, '\x80');
    QTest::newRow("missing") << int(Kind::Missing) << QByteArray() << true << QString();
    QTest::newRow("not a sound") << int(Kind::Bytes) << QByteArray("plain text, not RIFF") << true
                                 << QStringLiteral("not a WAV file");
    QTest::newRow("too large") << int(Kind::Bytes) << huge << true
                               << QStringLiteral("larger than 4 MB");
    QTest::newRow("FIFO") << int(Kind::Fifo) << QByteArray() << true
                          << QStringLiteral("not a regular file");
    QTest::newRow("folder") << int(Kind::Folder) << QByteArray() << true
                            << QStringLiteral("not a regular file");
    QTest::newRow("link to a device")
        << int(Kind::LinkToDevice) << QByteArray() << true << QStringLiteral("not a regular file");
    QTest::newRow("playable") << int(Kind::Bytes) << playable << false << QString();
}

// Without blocking on a special file: a FIFO with no writer would hold the
// game at its first cue.
void TestSoundCues::unplayableFileBeeps() {
    QFETCH(int, kind);
    QFETCH(QByteArray, file);
    QFETCH(bool, beeps);
    QFETCH(QString, why);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("back.wav"));
    switch (Kind(kind)) {
    case Kind::Missing:
        break;
    case Kind::Bytes:
        QVERIFY(WriteFile(path, file));
        break;
    case Kind::Fifo:
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Kind::Folder:
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("back.wav")));
        break;
    case Kind::LinkToDevice:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    }
    // One line naming the file and why, however often the cue is played.
    const QRegularExpression anyWarning(QStringLiteral("back\\.wav"));
    if (!why.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(path) +
                                                              QStringLiteral(": ") + why));
    SoundCues cues(dir.path());
    QSignalSpy spy(&cues, &SoundCues::beeped);
    cues.Play(Cue::Back);
    QTest::failOnWarning(anyWarning);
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

// A game played through the main window, one click a second: ten moves with
// a failed click among them, then Back. The recording must hold each cue, in
// its own pitch, between its click and the next.
void TestSoundCues::everyCueOfAGameIsHeardAtItsClick() {
    if (!pulseProblem_.isEmpty())
        QSKIP(qPrintable(pulseProblem_));
    QTemporaryDir dir;
    TileImages tiles;
    const QString error = PrepareGameFolder(dir, tiles);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(WriteCueFiles(dir.path()));
    SoundCues cues; // in the working directory, as the game's own
    QSignalSpy beeps(&cues, &SoundCues::beeped);
    FixedNumber random;
    TForm1 form(tiles, cues, random);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Vertical pairs of alternating colours, and one lone tile on the first.
    form.Game().DealBoard(ScriptedBoard({"3", "121212121212121212", "121212121212121212"}));

    const auto clickAt = [&](QPoint windowPoint) {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, windowPoint);
    };
    const auto clickCell = [&](int column, int row) {
        const QRect cell = form.Image217->CellRect(drupo::IndicePeca(column, row));
        clickAt(form.Image217->mapTo(&form, cell.center()));
    };
    // Each pair taken from the right leaves the others where they are.
    int column = drupo::kColumns;
    const auto move = [&] { clickCell(column--, drupo::kRows); };
    const auto fail = [&] { clickCell(1, drupo::kRows - 2); };
    const auto back = [&] {
        clickAt(form.SpeedButton5->mapTo(&form, form.SpeedButton5->rect().center()));
    };
    struct Step {
        std::function<void()> click;
        Cue cue;
    };
    const std::vector<Step> steps{{move, Cue::Move}, {move, Cue::Move},    {move, Cue::Move},
                                  {move, Cue::Move}, {fail, Cue::Failure}, {move, Cue::Move},
                                  {move, Cue::Move}, {move, Cue::Move},    {move, Cue::Move},
                                  {move, Cue::Move}, {move, Cue::Move},    {back, Cue::Back}};

    MonitorRecorder recorder;
    QVERIFY2(recorder.Start(), "parec records nothing");
    // The recording is the clock: each click comes once a second more is recorded.
    std::vector<std::size_t> clicks;
    for (const Step& step : steps) {
        const std::size_t at = clicks.empty() ? 0 : clicks.back() + kRecordRate;
        QVERIFY(recorder.WaitFor([&](const std::vector<float>& s) { return s.size() >= at; }));
        clicks.push_back(recorder.Samples().size());
        step.click();
    }
    const std::size_t end = clicks.back() + kRecordRate;
    QVERIFY(recorder.WaitFor([&](const std::vector<float>& s) { return s.size() >= end; }));
    clicks.push_back(end);
    QCOMPARE(beeps.count(), 0);
    QCOMPARE(column, drupo::kColumns - 10);

    const std::vector<float>& samples = recorder.Samples();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::vector<float> slot(samples.begin() + clicks[i], samples.begin() + clicks[i + 1]);
        const auto tone = std::find_if(kCueTones.begin(), kCueTones.end(),
                                       [&](const CueTone& t) { return t.cue == steps[i].cue; });
        const QString what =
            QStringLiteral("cue %1 (%2)").arg(i + 1).arg(SoundCues::FileName(steps[i].cue));
        const std::vector<double> own = ToneByWindow(slot, tone->hz);
        const int onset = FirstAbove(own, kHeard);
        QVERIFY2(onset >= 0, qPrintable(what + " was not heard"));
        // At its click: the sound server's latency is a small part of this.
        QVERIFY2(
            onset * kWindowSeconds < 0.5,
            qPrintable(what +
                       QStringLiteral(" began %1 s after its click").arg(onset * kWindowSeconds)));
        // Whole, once, and within its second.
        const double seconds = ToneSeconds(own, 0.5);
        QVERIFY2(seconds > 0.2 && seconds < 0.4,
                 qPrintable(what + QStringLiteral(" sounded for %1 s").arg(seconds)));
        for (const CueTone& other : kCueTones) {
            if (other.cue == steps[i].cue)
                continue;
            const std::vector<double> foreign = ToneByWindow(slot, other.hz);
            QVERIFY2(*std::max_element(foreign.begin(), foreign.end()) < 0.05,
                     qPrintable(what + " sounded like " + SoundCues::FileName(other.cue)));
        }
    }
}

// The sound server lists the game's stream under the game's name and icon.
void TestSoundCues::streamCarriesTheGameName() {
    if (!pulseProblem_.isEmpty())
        QSKIP(qPrintable(pulseProblem_));
    QTemporaryDir dir;
    QVERIFY(WriteCueFiles(dir.path()));
    MonitorRecorder recorder;
    QVERIFY2(recorder.Start(), "parec records nothing");
    SoundCues cues(dir.path());
    cues.Play(Cue::Move);
    QVERIFY2(recorder.WaitFor([](const std::vector<float>& s) {
        return FirstAbove(ToneByWindow(s, 440), kHeard) >= 0;
    }),
             "the cue was not heard");
    const QStringList streams = OwnSinkInputs();
    QVERIFY2(!streams.isEmpty(), "the server lists no stream of this process");
    for (const QString& stream : streams) {
        QVERIFY2(stream.contains(QStringLiteral("application.name = \"Drupo\"")),
                 qPrintable(stream));
        QVERIFY2(stream.contains(QStringLiteral("application.icon_name = \"%1\"")
                                     .arg(QLatin1String(drupo::kApplicationId))),
                 qPrintable(stream));
    }
}

void TestSoundCues::moduleThatCannotLoadIsNamedWithTheReason_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing") << QByteArray() << QStringLiteral("No such file");
    QTest::newRow("not a library") << QByteArray(4096, 'x') << QStringLiteral("invalid ELF header");
    QTest::newRow("a library, not the module")
        << QByteArray("libz") << QStringLiteral("DrupoCreateSoundCues");
}

void TestSoundCues::moduleThatCannotLoadIsNamedWithTheReason() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drupo_sound.so"));
    // A plain C library that Qt itself loads.
    if (contents == "libz")
        QVERIFY(QFile::copy(
            QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libz.so.1"), path));
    else if (!contents.isEmpty())
        QVERIFY(WriteFile(path, contents));
    // The file named is the one looked for, not another name tried on the way.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^(?!.*libdrupo_sound).*"
                                                        "cannot load the sound module ") +
                                         QRegularExpression::escape(path) + QStringLiteral(".*") +
                                         QRegularExpression::escape(reason)));
    LazySoundCues cues(path);
    cues.Play(Cue::Move);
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
    // The game's own application object, which names the game.
    DrupoApplication app(argc, argv);
    TestSoundCues test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_sound_cues.moc"
