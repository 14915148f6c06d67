// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The ranking of a finished game: where it enters its level's table, what
// moves down and what drops out, and what never breaks a tie.
#include "best_players.h"
#include "ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drupo {

void PrintTo(const TRecEntry& e, std::ostream* os) {
    *os << '{' << e.Name.toStdString() << ", " << e.Score << ", " << e.Left << ", " << e.Date
        << '}';
}

namespace {

constexpr int kLevel = 5;
constexpr double kNow = 45000.75;
// In an expected layout: the finished game's entry, and the empty entry.
constexpr int kNew = 0;
constexpr int kEmpty = -1;

// Rank r scores 1000 - 50 (r - 1): 1000 down to 300. Names, tiles left and
// dates tell the entries apart; rank 3 is the newest of all, and each rank
// leaves more tiles than the one below it.
TRecEntry Old(int rank) {
    return {QStringLiteral("P%1").arg(rank), 1000 - 50 * (rank - 1), 40 - rank,
            40000.0 + (rank == 3 ? 999 : rank)};
}

struct Case {
    const char* what;
    int emptyFrom; // ranks from here on hold the empty entry (16: none)
    std::int32_t score;
    std::int32_t tilesLeft;
    int galleryPos;
    std::vector<int> layout; // for ranks 1..15: the old rank now there, or kNew
};

const std::vector<int> kUnchanged{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

const Case kCases[] = {
    {"equal to rank 15, with fewer tiles left", 16, 300, 0, kNoEntry, kUnchanged},
    {"below rank 15", 16, 299, 0, kNoEntry, kUnchanged},
    {"equal to rank 3 (newer, fewer tiles) and above rank 4",
     16,
     900,
     0,
     4,
     {1, 2, 3, kNew, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {"above rank 1 of a full table",
     16,
     1001,
     50,
     1,
     {kNew, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {"just above rank 15", 16, 301, 9, 15, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, kNew}},
    {"score 0 with ranks 6 to 15 empty",
     6,
     0,
     100,
     6,
     {1, 2, 3, 4, 5, kNew, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"score 0 in an empty table",
     1,
     0,
     216,
     1,
     {kNew, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty,
      kEmpty, kEmpty, kEmpty}},
};

TEST(AtualizaGaleria, RanksByScoreAloneAndDropsTheOldRank15) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        BestPlayers players;
        for (int rank = 1; rank <= kRanks; ++rank) {
            if (rank < c.emptyFrom)
                players.Recs(kLevel, rank) = Old(rank);
            players.Recs(4, rank) = players.Recs(6, rank) = {QStringLiteral("other"), 7, 7, 7.0};
        }
        players.GalleryPos = 3; // left over from an earlier game

        AtualizaGaleria(players, kLevel, c.score, c.tilesLeft, kNow);

        EXPECT_EQ(players.GalleryPos, c.galleryPos);
        for (int rank = 1; rank <= kRanks; ++rank) {
            SCOPED_TRACE(rank);
            const int from = c.layout[rank - 1];
            TRecEntry expected; // the empty entry
            if (from == kNew)
                expected = {QString(), c.score, c.tilesLeft, kNow};
            else if (from != kEmpty)
                expected = Old(from);
            EXPECT_EQ(players.Recs(kLevel, rank), expected);
            EXPECT_EQ(players.Recs(4, rank), (TRecEntry{QStringLiteral("other"), 7, 7, 7.0}));
            EXPECT_EQ(players.Recs(6, rank), (TRecEntry{QStringLiteral("other"), 7, 7, 7.0}));
        }
    }
}

TEST(AtualizaGaleria, EqualScoresKeepTheOlderEntryAbove) {
    // Three games of the same score one after another: each new one below.
    BestPlayers players;
    for (int game = 1; game <= 3; ++game)
        AtualizaGaleria(players, 4, 500, 10 - game, 100.0 + game);
    ASSERT_EQ(players.GalleryPos, 3);
    for (int rank = 1; rank <= 3; ++rank)
        EXPECT_EQ(players.Recs(4, rank), (TRecEntry{QString(), 500, 10 - rank, 100.0 + rank}));
    EXPECT_EQ(players.Recs(4, 4), TRecEntry{});
}

TEST(NameNewEntry, GivesTheEntryThePlayersNameCutToTheTableWidthAndNothingOnceItIsGone) {
    BestPlayers players;
    players.PlayerName = QStringLiteral("Annabel Lee of the Kingdom by the Sea");
    AtualizaGaleria(players, 6, 700, 0, 100.0);
    NameNewEntry(players);
    EXPECT_EQ(players.Recs(6, 1).Name, QStringLiteral("Annabel Lee of the K"));

    // A Reset took the entry away while the gallery was open: no row takes the name.
    EmptyEntry(players.Recs(6, 1));
    players.GalleryPos = kNoEntry;
    players.PlayerName = QStringLiteral("Ann");
    NameNewEntry(players);
    for (int level = kFirstLevel; level <= kLastLevel; ++level)
        for (int rank = 1; rank <= kRanks; ++rank)
            EXPECT_EQ(players.Recs(level, rank), TRecEntry{}) << level << " " << rank;
}

} // namespace
} // namespace drupo
