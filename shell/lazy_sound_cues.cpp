// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "lazy_sound_cues.h"

#include "data_location.h"

#include <QApplication>
#include <QDebug>
#include <QLibrary>

namespace {
using CreateSoundCues = CueSink* (*)();
}

LazySoundCues::LazySoundCues(QObject* parent) : QObject(parent) {}

LazySoundCues::~LazySoundCues() = default;

void LazySoundCues::Load() {
    if (loaded_)
        return;
    // Set before the attempt, so that a failed load is neither retried nor warned about again at
    // every cue.
    loaded_ = true;
    // Never unloaded: the cues live until the program ends.
    QLibrary module(drupo::ProgramDataLocation().moduleFolder + QStringLiteral("/drupo_sound"));
    // resolve() loads the library itself, and gives null when the library or the symbol is
    // missing. cues_ then owns what create() returns.
    if (auto create = reinterpret_cast<CreateSoundCues>(module.resolve("DrupoCreateSoundCues")))
        cues_.reset(create());
    else
        qWarning().noquote() << QStringLiteral("Drupo: no sound cues, every cue is the default "
                                               "beep: cannot load the sound module: %1")
                                    .arg(module.errorString());
}

void LazySoundCues::Play(drupo::Cue cue) {
    // A cue wanted before the queued load has run loads the module here, and waits for it.
    Load();
    if (cues_)
        cues_->Play(cue);
    else
        QApplication::beep();
}
