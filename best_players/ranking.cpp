// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The ranking of a finished game.
#include "ranking.h"

namespace drupo {

void AtualizaGaleria(BestPlayers& players, int level, std::int32_t score, std::int32_t tilesLeft,
                     double now) {
    players.GalleryPos = kNoEntry;
    players.GalleryLevel = level;
    int i = kNoEntry;
    while (i > 1 && players.Recs(level, i - 1).Score < score) {
        players.GalleryPos = i - 1;
        // At the first step the old rank 15 is overwritten, not moved.
        if (i < kNoEntry)
            players.Recs(level, i) = players.Recs(level, i - 1);
        players.Recs(level, i - 1) = TRecEntry{QString(), score, tilesLeft, now};
        --i;
    }
}

} // namespace drupo
