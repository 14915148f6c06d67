// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The best-players tables.
#include "best_players.h"

#include <cassert>

namespace drupo {

void EmptyEntry(TRecEntry& entry) {
    // Assigning a whole fresh entry resets every field, including one added to the type later.
    entry = TRecEntry{};
}

// Counts characters rather than UTF-16 units, so a surrogate pair uses up one of the kNameLength
// places and is never cut in half. Shorter text comes back whole.
QString StoredName(const QString& text) {
    qsizetype units = 0;
    for (int chars = 0; chars < kNameLength && units < text.size(); ++chars) {
        // The length test comes before the second unit is read; a lone surrogate counts as one
        // character.
        const bool pair = text[units].isHighSurrogate() && units + 1 < text.size() &&
                          text[units + 1].isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return text.left(units);
}

std::size_t BestPlayers::Index(int level, int rank) {
    assert(level >= kFirstLevel && level <= kLastLevel);
    assert(rank >= 1 && rank <= kRanks);
    // Levels lie one after another, kRanks entries each: rank 1 of the first level is 0, rank 1 of
    // the next is kRanks.
    return static_cast<std::size_t>((level - kFirstLevel) * kRanks + (rank - 1));
}

TRecEntry& BestPlayers::Recs(int level, int rank) {
    return entries_[Index(level, rank)];
}

const TRecEntry& BestPlayers::Recs(int level, int rank) const {
    return entries_[Index(level, rank)];
}

void BestPlayers::EmptyAll() {
    for (TRecEntry& entry : entries_)
        EmptyEntry(entry);
}

void NameNewEntry(BestPlayers& players) {
    // A position outside the table means that there is no entry to name, and nothing changes.
    if (players.GalleryPos >= 1 && players.GalleryPos <= kRanks)
        players.Recs(players.GalleryLevel, players.GalleryPos).Name =
            StoredName(players.PlayerName);
}

} // namespace drupo
