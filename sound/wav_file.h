// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// A small reader of RIFF PCM WAV files (8- or 16-bit, mono or stereo).
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

#include <optional>

struct WavSound {
    QAudioFormat format;
    // Whole frames in the format's native layout.
    QByteArray samples;
};

// Parses a whole WAV file held in memory. Chunks other than "fmt " and "data"
// are skipped; anything but uncompressed 8- or 16-bit PCM in one or two
// channels, and any truncated or malformed file, gives nothing.
std::optional<WavSound> ParseWav(const QByteArray& bytes);

// A cue lasts a second or two; a file much larger is no cue.
inline constexpr qint64 kMaxWavFileBytes = 4 << 20;

// Reads and parses the file at path. Gives nothing for a missing file, and for
// one refused (not a regular file, larger than kMaxWavFileBytes), unreadable
// or unplayable, in which case problem, when given, says why; it is left
// empty for a missing file.
std::optional<WavSound> ReadWavFile(const QString& path, QString* problem = nullptr);
