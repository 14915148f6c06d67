// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The WAV reader on files built byte by byte: the formats it plays, and what
// it turns down. No sound server is needed.
#include "sound_fixture.h"
#include "wav_file.h"

#include <QTemporaryDir>
#include <QTest>

using namespace soundtest;

// Feeds WAV files put together in memory to the reader and checks what comes back. Qt Test runs a
// slot once per row of the table that its "_data" partner fills, so a new case needs only a new
// row. Both tests write the row's bytes to a temporary folder first, because ReadWavFile takes a
// path. Accepted rows must give back the format and the exact sample bytes; the others must give
// an empty result.
class TestWavFile : public QObject {
    Q_OBJECT

private slots:
    void readerReturnsFormatAndSamples_data();
    void readerReturnsFormatAndSamples();
    void readerRejectsWhatItCannotPlay_data();
    void readerRejectsWhatItCannotPlay();
};

void TestWavFile::readerReturnsFormatAndSamples_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    // Kept as int, so the enum needs no metatype declaration to travel through the table; both
    // sides are cast before they are compared.
    QTest::addColumn<int>("sampleFormat");
    QTest::addColumn<QByteArray>("samples");

    // The length is passed because the first byte is zero: read as a C string, this array would be
    // empty.
    const QByteArray mono8("\x00\x80\xff\x10", 4);
    // Eight bytes are two frames in 16-bit stereo (4 bytes each) and four frames in 16-bit mono,
    // so the same bytes serve both layouts.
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
    // Ten bytes at 4 bytes a frame make two whole frames; the last 2 bytes must not come back.
    QTest::newRow("partial last frame dropped")
        << Riff({Chunk("fmt ", FmtBody(1, 2, 8000, 16)), Chunk("data", stereo16 + "\x01\x02")})
        << 8000 << 2 << int(QAudioFormat::Int16) << stereo16;
    QTest::newRow("bytes after the RIFF chunk ignored")
        << Riff({Chunk("fmt ", FmtBody(1, 1, 8000, 8)), Chunk("data", mono8)}) + "junkjunk" << 8000
        << 1 << int(QAudioFormat::UInt8) << mono8;
}

void TestWavFile::readerReturnsFormatAndSamples() {
    QFETCH(QByteArray, file);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(int, sampleFormat);
    QFETCH(QByteArray, samples);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound.wav"));
    QVERIFY(WriteFile(path, file));
    const std::optional<WavSound> sound = ReadWavFile(path);
    // A failed check returns from the slot here, so the lines below never dereference an empty
    // optional.
    QVERIFY(sound);
    QCOMPARE(sound->format.sampleRate(), sampleRate);
    QCOMPARE(sound->format.channelCount(), channels);
    QCOMPARE(int(sound->format.sampleFormat()), sampleFormat);
    QCOMPARE(sound->samples, samples);
}

void TestWavFile::readerRejectsWhatItCannotPlay_data() {
    QTest::addColumn<QByteArray>("file");

    // Sixteen bytes are eight whole 16-bit mono frames, so rows that pair this chunk with an
    // altered fmt chunk test the format alone.
    const QByteArray data = Chunk("data", QByteArray(16, '\x40'));
    const QByteArray good = Riff({Chunk("fmt ", FmtBody(1, 1, 8000, 16)), data});
    QTest::newRow("empty") << QByteArray();
    // Twelve bytes of RIFF header and eight of chunk header: the file ends just before the fmt
    // body.
    QTest::newRow("truncated header") << good.left(20);
    // The data chunk still declares 16 bytes but only 12 follow; the reader must refuse the file,
    // not return a shorter sound.
    QTest::newRow("truncated samples") << good.left(good.size() - 4);
    QTest::newRow("not RIFF") << QByteArray("RIFX") + good.mid(4);
    QTest::newRow("not WAVE") << good.left(8) + "AVI " + good.mid(12);
    QTest::newRow("no fmt chunk") << Riff({data});
    QTest::newRow("no data chunk") << Riff({Chunk("fmt ", FmtBody(1, 1, 8000, 16))});
    // Fourteen bytes stop just before the bits-per-sample field.
    QTest::newRow("short fmt chunk")
        << Riff({Chunk("fmt ", FmtBody(1, 1, 8000, 16).left(14)), data});
    QTest::newRow("ADPCM") << Riff({Chunk("fmt ", FmtBody(2, 1, 8000, 16)), data});
    QTest::newRow("float") << Riff({Chunk("fmt ", FmtBody(3, 1, 8000, 32)), data});
    QTest::newRow("24-bit") << Riff({Chunk("fmt ", FmtBody(1, 1, 8000, 24)), data});
    QTest::newRow("three channels") << Riff({Chunk("fmt ", FmtBody(1, 3, 8000, 16)), data});
    QTest::newRow("no channels") << Riff({Chunk("fmt ", FmtBody(1, 0, 8000, 16)), data});
    QTest::newRow("zero rate") << Riff({Chunk("fmt ", FmtBody(1, 1, 0, 16)), data});
    QByteArray badAlign = FmtBody(1, 2, 8000, 16);
    // Byte 12 is the low byte of the block size. Two 16-bit channels need 4 bytes a frame, so 2
    // contradicts the other fields.
    badAlign[12] = 2;
    QTest::newRow("block size not a frame") << Riff({Chunk("fmt ", badAlign), data});
}

void TestWavFile::readerRejectsWhatItCannotPlay() {
    QFETCH(QByteArray, file);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound.wav"));
    QVERIFY(WriteFile(path, file));
    QVERIFY(!ReadWavFile(path));
    // A path that does not exist must give the same empty result as a bad file.
    QVERIFY(!ReadWavFile(dir.filePath(QStringLiteral("missing.wav"))));
}

QTEST_GUILESS_MAIN(TestWavFile)
#include "test_wav_file.moc"
