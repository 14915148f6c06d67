// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The three best-players tables (levels 4..6, ranks 1..15) and the state
// that the gallery shares with the main window.
#pragma once

#include "board.h"
#include "one_line_text.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace drupo {

inline constexpr int kRanks = 15;
inline constexpr int kNoEntry = 16; // GalleryPos when the last game made no entry
inline constexpr int kFirstLevel = kMinLevel;
inline constexpr int kLastLevel = kMaxLevel;
inline constexpr int kNameLength = 20; // characters a stored name keeps

// One finished game. The default value is the empty entry.
struct TRecEntry {
    QString Name;
    std::int32_t Score = -1;
    std::int32_t Left = -1;
    double Date = -1.0; // days since 30 December 1899

    friend bool operator==(const TRecEntry&, const TRecEntry&) = default;
};

// Makes `entry` the empty entry: no name, -1, -1, -1.0.
void EmptyEntry(TRecEntry& entry);

// The first kNameLength characters (code points, not UTF-16 units) of `text`:
// what a name keeps when it is stored into an entry.
QString StoredName(const QString& text);

class BestPlayers final {
public:
    TRecEntry& Recs(int level, int rank);
    const TRecEntry& Recs(int level, int rank) const;
    void EmptyAll();

    // This game's own new entry: its rank in the table of GalleryLevel.
    int GalleryPos = kNoEntry;
    int GalleryLevel = kFirstLevel;
    QString PlayerName; // any length

    // What this game last read from or wrote to its records file: the file's
    // path, links followed, and its bytes (none when it was missing). A save
    // that finds anything else there merges with it or keeps it aside. No
    // path before the first read or write.
    QString RecordsFilePath;
    QByteArray RecordsFileBytes;
    // Why the last save failed, once the player has been told: the same
    // failure is not told again.
    QString SaveFailureTold;

private:
    static std::size_t Index(int level, int rank);

    std::array<TRecEntry, (kLastLevel - kFirstLevel + 1) * kRanks> entries_{};
};

// Gives this game's new entry, unless a Reset removed it, the player's name
// as a table stores it.
void NameNewEntry(BestPlayers& players);

} // namespace drupo
