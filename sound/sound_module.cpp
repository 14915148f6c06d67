// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The sound module: the cues and the audio libraries they need, loaded by the
// game after its first frame.
#include "sound_cues.h"

extern "C" Q_DECL_EXPORT CueSink* DrupoCreateSoundCues() {
    return new SoundCues();
}
