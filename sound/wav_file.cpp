// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// A small reader of RIFF PCM WAV files (8- or 16-bit, mono or stereo).
#include "wav_file.h"

#include "safe_file.h"

#include <bit>
#include <cstdint>

namespace {

constexpr std::uint16_t kFormatPcm = 1;

// Puts the low byte first, so the bytes 0x44 0xAC give 0xAC44, which is 44100. The cast through
// uint8_t keeps a byte of 0x80 or more from being sign-extended where char is signed. The bounds
// are the caller's duty: at + 1 must lie inside bytes.
std::uint32_t Le16(const QByteArray& bytes, qsizetype at) {
    return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8;
}

std::uint32_t Le32(const QByteArray& bytes, qsizetype at) {
    return Le16(bytes, at) | Le16(bytes, at + 2) << 16;
}

// The array of five is a four-letter id and its closing null, which is left out of the comparison.
// Four bytes must remain from at onwards.
bool HasId(const QByteArray& bytes, qsizetype at, const char (&id)[5]) {
    return bytes.sliced(at, 4) == QByteArrayView(id, 4);
}

struct PcmFormat {
    std::uint32_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t bitsPerSample = 0;
    std::uint32_t blockAlign = 0;
};

// Expects the caller to have checked that size bytes follow at. The fields read end at offset 15,
// hence the minimum of 16, tested before the first read; a longer chunk is accepted and its extra
// bytes are ignored.
std::optional<PcmFormat> ParseFmt(const QByteArray& bytes, qsizetype at, std::uint32_t size) {
    if (size < 16 || Le16(bytes, at) != kFormatPcm)
        return std::nullopt;
    PcmFormat fmt;
    fmt.channels = Le16(bytes, at + 2);
    fmt.sampleRate = Le32(bytes, at + 4);
    fmt.blockAlign = Le16(bytes, at + 12);
    fmt.bitsPerSample = Le16(bytes, at + 14);
    if (fmt.channels != 1 && fmt.channels != 2)
        return std::nullopt;
    if (fmt.bitsPerSample != 8 && fmt.bitsPerSample != 16)
        return std::nullopt;
    if (fmt.sampleRate == 0 || fmt.sampleRate > 384000)
        return std::nullopt;
    // For 16-bit stereo this asks for 2 * 16 / 8 = 4 bytes a frame. It also rules out zero, by
    // which ParseWav would otherwise divide when it cuts the samples to whole frames.
    if (fmt.blockAlign != fmt.channels * fmt.bitsPerSample / 8)
        return std::nullopt;
    return fmt;
}

} // namespace

std::optional<WavSound> ParseWav(const QByteArray& bytes) {
    if (bytes.size() < 12 || !HasId(bytes, 0, "RIFF") || !HasId(bytes, 8, "WAVE"))
        return std::nullopt;
    // Trailing bytes beyond the RIFF chunk are not part of the sound.
    const qsizetype end = std::min<qsizetype>(bytes.size(), 8 + qsizetype(Le32(bytes, 4)));

    std::optional<PcmFormat> fmt;
    std::optional<QByteArray> data;
    qsizetype at = 12;
    // Each turn needs the eight bytes of a chunk's id and size. The two chunks may come in either
    // order, and the walk stops once it has both, so damage after them does not matter. A chunk at
    // 12 with a body of 5 bytes puts the next one at 12 + 8 + 5 + 1 = 26.
    while (at + 8 <= end && !(fmt && data)) {
        const std::uint32_t size = Le32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (qsizetype(size) > end - body)
            return std::nullopt;
        if (HasId(bytes, at, "fmt ") && !fmt) {
            fmt = ParseFmt(bytes, body, size);
            if (!fmt)
                return std::nullopt;
        } else if (HasId(bytes, at, "data") && !data) {
            data = bytes.sliced(body, size);
        }
        // Chunks are padded to an even length.
        at = body + qsizetype(size) + (size & 1);
    }
    // An empty "data" chunk still counts as found and gives a sound without samples.
    if (!fmt || !data)
        return std::nullopt;

    WavSound sound;
    sound.format.setSampleRate(int(fmt->sampleRate));
    sound.format.setChannelCount(int(fmt->channels));
    sound.format.setSampleFormat(fmt->bitsPerSample == 8 ? QAudioFormat::UInt8
                                                         : QAudioFormat::Int16);
    sound.samples = *data;
    // With frames of 4 bytes, 1003 bytes of data are cut to 1000, so playback does not end inside
    // a frame.
    sound.samples.truncate(sound.samples.size() - sound.samples.size() % fmt->blockAlign);
    // WAV stores 16-bit samples low byte first, while QAudioFormat::Int16 means the machine's own
    // order, so a big-endian machine needs each pair swapped.
    if constexpr (std::endian::native == std::endian::big) {
        if (fmt->bitsPerSample == 16) {
            char* p = sound.samples.data();
            for (qsizetype i = 0; i + 1 < sound.samples.size(); i += 2)
                std::swap(p[i], p[i + 1]);
        }
    }
    return sound;
}

// A successful read leaves *problem untouched, so the caller should pass in an empty string, as
// SoundCues::Sound does.
std::optional<WavSound> ReadWavFile(const QString& path, QString* problem) {
    const auto refuse = [problem](const QString& why) {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    const QString tooLarge =
        QStringLiteral("larger than %1 MB, too large for a sound").arg(kMaxWavFileBytes >> 20);
    const QString notRegular = QStringLiteral("not a regular file");
    // Only a regular file, opened without blocking: a FIFO would block the
    // game, a device might never end.
    const drupo::FileRead file = drupo::ReadRegularFile(path, kMaxWavFileBytes);
    switch (file.problem) {
    case drupo::FileRead::Problem::None:
        break;
    case drupo::FileRead::Problem::Missing:
        // An empty reason clears whatever problem held, and SoundCues::Sound then beeps without a
        // warning.
        return refuse({});
    case drupo::FileRead::Problem::NotRegular:
        return refuse(notRegular);
    case drupo::FileRead::Problem::TooLarge:
        return refuse(tooLarge);
    case drupo::FileRead::Problem::Unreadable:
        return refuse(file.reason);
    }
    std::optional<WavSound> sound = ParseWav(file.bytes);
    if (!sound)
        return refuse(QStringLiteral("not a WAV file of 8- or 16-bit PCM in one or two channels"));
    return sound;
}
