// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The ranking of a finished game into the best-players table of its level.
#pragma once

#include "best_players.h"

#include <cstdint>

namespace drupo {

// Lets the finished game rise from the bottom of `level`'s table past every
// entry with a lower score, dropping the old rank 15, and sets GalleryPos to
// the rank it reached (kNoEntry when it reached none) and GalleryLevel to
// `level`. Only the score decides:
// among equal scores the older entry stays above. The new entry's name stays
// empty; `now` is its date.
void AtualizaGaleria(BestPlayers& players, int level, std::int32_t score, std::int32_t tilesLeft,
                     double now);

} // namespace drupo
