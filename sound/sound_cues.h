// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The game's four sound cues, each played through an audio output of its own,
// so that a new cue cuts off the one still playing.
#pragma once

#include "cue_sink.h"
#include "wav_file.h"

#include <QBuffer>
#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QAudioSink;

class SoundCues final : public QObject, public CueSink {
    Q_OBJECT

public:
    // The cue files are opened in directory, by default the working directory.
    // Nothing is read and no audio device is opened until the first cue.
    // The audio streams carry the application's name, and its desktop file
    // name as their icon name.
    explicit SoundCues(const QString& directory = {}, QObject* parent = nullptr);
    ~SoundCues() override;

    // Returns at once; without an audio device the cue is silent.
    void Play(drupo::Cue cue) override;

    static QString FileName(drupo::Cue cue);

signals:
    // A cue's file was missing, refused or unreadable, so the default sound
    // was played; a refused or unreadable file is also named in a warning.
    void beeped();

private:
    const WavSound* Sound(drupo::Cue cue);
    void StopSink();

    QString directory_;
    std::array<std::optional<WavSound>, 4> sounds_;
    // Why each file was last refused, so that a problem is reported once.
    std::array<QString, 4> reported_;
    // Declared before the sink, which reads from it until it is destroyed.
    QBuffer buffer_;
    std::unique_ptr<QAudioSink> sink_;
};
