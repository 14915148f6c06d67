// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The game's four sound cues, each played through an audio output of its own,
// so that a new cue cuts off the one still playing.
#include "sound_cues.h"

#include <QApplication>
#include <QAudioSink>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>

namespace {

constexpr qint64 kBufferMicroseconds = 100'000;

// The sound server names a stream after its client, which Qt names
// "QtPulseAudio:<pid>"; these properties of the server's client library name
// it after the game, for the desktop's volume mixer. They are read when Qt
// first connects, so they are set before the first audio device is asked for.
// A player's own setting of them is kept.
void NameStreamsAfterTheGame() {
    const auto setDefault = [](const char* name, const QString& value) {
        if (!value.isEmpty() && !qEnvironmentVariableIsSet(name))
            qputenv(name, value.toUtf8());
    };
    setDefault("PULSE_PROP_OVERRIDE_application.name", QCoreApplication::applicationName());
    setDefault("PULSE_PROP_application.id", QGuiApplication::desktopFileName());
    setDefault("PULSE_PROP_application.icon_name", QGuiApplication::desktopFileName());
}

} // namespace

SoundCues::SoundCues(const QString& directory, QObject* parent)
    : QObject(parent), directory_(directory) {
    NameStreamsAfterTheGame();
}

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
// looking it up by name each time would. A file refused for a new reason is
// reported once.
const WavSound* SoundCues::Sound(drupo::Cue cue) {
    const std::size_t index = std::size_t(cue);
    std::optional<WavSound>& sound = sounds_[index];
    if (!sound) {
        const QString name = FileName(cue);
        const QString path = directory_.isEmpty() ? name : QDir(directory_).filePath(name);
        QString problem;
        sound = ReadWavFile(path, &problem);
        if (!problem.isEmpty() && problem != reported_[index])
            qWarning().noquote() << QStringLiteral("Drupo: the default beep plays in place of "
                                                   "the sound file %1: %2")
                                        .arg(QFileInfo(path).absoluteFilePath(), problem);
        reported_[index] = problem;
    }
    return sound ? &*sound : nullptr;
}

void SoundCues::StopSink() {
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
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
    if (device.isNull())
        return;
    // A new output for every cue: one output restarted goes silent after a
    // few cues with PulseAudio, and a new one also follows a changed default
    // device or a restarted sound server.
    sink_ = std::make_unique<QAudioSink>(device, sound->format);
    // A short buffer: the server would otherwise wait for seconds of audio before starting.
    sink_->setBufferSize(sound->format.bytesForDuration(kBufferMicroseconds));
    buffer_.setData(sound->samples);
    buffer_.open(QIODevice::ReadOnly);
    sink_->start(&buffer_);
}
