// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The game's four sound cues, played through one audio output so that a new
// cue cuts off the one still playing.
#include "sound_cues.h"

#include <QApplication>
#include <QAudioSink>
#include <QDir>
#include <QMediaDevices>

namespace {
constexpr qint64 kBufferMicroseconds = 100'000;
}

SoundCues::SoundCues(const QString& directory, QObject* parent)
    : QObject(parent), directory_(directory) {}

SoundCues::~SoundCues() {
    StopSink();
}

QString SoundCues::FileName(drupo::Cue cue) {
    switch (cue) {
    case drupo::Cue::Move:
        return QStringLiteral("acerto.wav");
    case drupo::Cue::Failure:
        return QStringLiteral("erro.wav");
    case drupo::Cue::GameOver:
        return QStringLiteral("completou.wav");
    case drupo::Cue::Back:
        return QStringLiteral("back.wav");
    }
    return {};
}

// Decodes each file once; a file that fails is tried again next time, as
// looking it up by name each time would.
const WavSound* SoundCues::Sound(drupo::Cue cue) {
    std::optional<WavSound>& sound = sounds_[std::size_t(cue)];
    if (!sound) {
        const QString name = FileName(cue);
        sound = ReadWavFile(directory_.isEmpty() ? name : QDir(directory_).filePath(name));
    }
    return sound ? &*sound : nullptr;
}

void SoundCues::StopSink() {
    if (sink_)
        sink_->stop();
    buffer_.close();
}

void SoundCues::Play(drupo::Cue cue) {
    StopSink();
    const WavSound* sound = Sound(cue);
    if (!sound) {
        QApplication::beep();
        emit beeped();
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        sink_.reset();
        return;
    }
    // A sink that failed is replaced, so that a restarted sound server is used again.
    const bool failed =
        sink_ && (sink_->error() == QAudio::OpenError || sink_->error() == QAudio::IOError ||
                  sink_->error() == QAudio::FatalError);
    if (!sink_ || failed || device != device_ || sink_->format() != sound->format) {
        sink_.reset();
        device_ = device;
        sink_ = std::make_unique<QAudioSink>(device, sound->format);
        // A short buffer: the server would otherwise wait for seconds of audio before starting.
        sink_->setBufferSize(sound->format.bytesForDuration(kBufferMicroseconds));
    }
    buffer_.setData(sound->samples);
    buffer_.open(QIODevice::ReadOnly);
    sink_->start(&buffer_);
}
