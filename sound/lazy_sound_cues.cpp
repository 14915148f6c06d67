// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The sound cues, loaded from the sound module only when first wanted.
#include "lazy_sound_cues.h"

#include "data_location.h"
#include "path_bytes.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLibrary>

#include <cerrno>
#include <cstring>

namespace {
using CreateSoundCues = CueSink* (*)();
}

LazySoundCues::LazySoundCues(const QString& modulePath, QObject* parent)
    : QObject(parent), modulePath_(modulePath) {}

LazySoundCues::~LazySoundCues() = default;

void LazySoundCues::Load() {
    if (loaded_)
        return;
    loaded_ = true;
    // Found only now, so that start-up looks for nothing more.
    if (modulePath_.isEmpty())
        modulePath_ = drupo::QtPath(drupo::ProgramDataLocation().moduleFolder +
                                    QStringLiteral("/drupo_sound.so"));
    // Never unloaded: the cues live until the program ends.
    QLibrary module(modulePath_);
    QString problem;
    // A missing module would be looked for under other names too, and the
    // loader's reason would name the last of them.
    if (!QFileInfo::exists(modulePath_)) {
        problem = QString::fromLocal8Bit(std::strerror(ENOENT));
    } else if (!module.load()) {
        problem = module.errorString();
    } else if (auto create =
                   reinterpret_cast<CreateSoundCues>(module.resolve("DrupoCreateSoundCues"))) {
        cues_.reset(create());
        return;
    } else {
        // The loader gives no reason for a missing symbol.
        problem = QStringLiteral("it has no function DrupoCreateSoundCues");
    }
    qWarning().noquote() << QStringLiteral("Drupo: no sound cues, every cue is the default "
                                           "beep: cannot load the sound module %1: %2")
                                .arg(modulePath_, problem);
}

void LazySoundCues::Play(drupo::Cue cue) {
    Load();
    if (cues_)
        cues_->Play(cue);
    else
        QApplication::beep();
}
