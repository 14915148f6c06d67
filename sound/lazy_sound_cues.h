// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The sound cues, loaded from the sound module beside the program only when
// first wanted, so that the audio libraries cost start-up nothing.
#pragma once

#include "cue_sink.h"

#include <QObject>

#include <memory>

class LazySoundCues final : public QObject, public CueSink {
    Q_OBJECT

public:
    // The module at modulePath, a file name in full; by default the module
    // beside the program, or where an installation keeps it.
    explicit LazySoundCues(const QString& modulePath = {}, QObject* parent = nullptr);
    ~LazySoundCues() override;

    // Loads the module once; without it every cue is the default beep, and a
    // warning names the file looked for and why it could not be loaded.
    void Load();
    void Play(drupo::Cue cue) override;

private:
    QString modulePath_; // empty until Load() for the module beside the program
    std::unique_ptr<CueSink> cues_;
    bool loaded_ = false;
};
