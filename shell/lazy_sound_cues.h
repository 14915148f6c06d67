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
    explicit LazySoundCues(QObject* parent = nullptr);
    ~LazySoundCues() override;

    // Loads the module once; without it every cue is the default beep.
    void Load();
    void Play(drupo::Cue cue) override;

private:
    std::unique_ptr<CueSink> cues_;
    bool loaded_ = false;
};
