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

// Reads and parses the file at path; a missing or unreadable file gives nothing.
std::optional<WavSound> ReadWavFile(const QString& path);
