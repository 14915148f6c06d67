// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Speed of the game's two files: the records file and the settings file, each
// read and written as the game does it, on disk and in memory.
#include "best_players.h"
#include "profile_file.h"
#include "records_store.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace drupo;

namespace {

// Tables full of names beyond ASCII, dates of every digit and scores of every length.
BestPlayers FullTables() {
    BestPlayers players;
    // Levels and ranks both run to their last value included, as Index expects. The score is a
    // whole-number division, so rank 3 gets 1000000 / 3 = 333333, and the field after it is the
    // remainder by 7, so it stays within 0 to 6.
    for (int level = kFirstLevel; level <= kLastLevel; ++level)
        for (int rank = 1; rank <= kRanks; ++rank)
            players.Recs(level, rank) = {QStringLiteral("Zoë Ñandú %1").arg(rank), 1'000'000 / rank,
                                         rank % 7, 46000.123456789 + rank};
    return players;
}

void RecordsInMemory(benchmark::State& state) {
    // Formatted once, outside the loop, so that each pass times one parse and one format.
    const QByteArray bytes = FormatRecords(FullTables());
    for (auto _ : state) {
        // Dereferenced below without a test, so the bytes must be ones that ParseRecords accepts.
        const std::optional<BestPlayers> read = ParseRecords(bytes);
        benchmark::DoNotOptimize(FormatRecords(*read));
    }
}
BENCHMARK(RecordsInMemory)->Unit(benchmark::kMicrosecond);

void RecordsFileReadAndWrite(benchmark::State& state) {
    // The folder and its contents are deleted when this goes out of scope, so it has to outlive
    // the loop.
    QTemporaryDir dir;
    const QString path = dir.filePath(kRecordsFileName);
    BestPlayers players = FullTables();
    // Puts a file in place before timing starts, so that the first read finds one too.
    GravaArqRec(players, path);
    for (auto _ : state) {
        LeArqRec(players, path);
        benchmark::DoNotOptimize(GravaArqRec(players, path));
    }
}
BENCHMARK(RecordsFileReadAndWrite)->Unit(benchmark::kMicrosecond);

// The comment line and the foreign section make the parser deal with more than the game's own
// keys.
const QByteArray kSettings = "; kept\n[Other]\nx=1\n[Drupo]\nPlayer=Zoë Ñandú\nColors=5\nMute=1\n";

void SettingsInMemory(benchmark::State& state) {
    for (auto _ : state) {
        // Parsed anew on each pass, so the writes below start from the same text every time: Mute
        // goes from 1 to 0 and Colors from 5 to 6.
        ProfileFile file = ProfileFile::FromBytes(kSettings);
        benchmark::DoNotOptimize(file.ReadString(u"Drupo", u"Player", {}));
        file.WriteInteger(u"Drupo", u"Mute", 0);
        file.WriteInteger(u"Drupo", u"Colors", 6);
        file.WriteString(u"Drupo", u"Player", u"Ann");
        benchmark::DoNotOptimize(file.ToBytes());
    }
}
BENCHMARK(SettingsInMemory)->Unit(benchmark::kMicrosecond);

void SettingsFileReadAndWrite(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DRUPO.INI"));
    {
        // Leaves a file that this benchmark has given only Player; the block ends this object
        // before the timed ones open the same path.
        ProfileFile file(path);
        file.WriteString(u"Drupo", u"Player", u"Zoë Ñandú");
        file.Save();
    }
    for (auto _ : state) {
        ProfileFile file(path);
        benchmark::DoNotOptimize(file.ReadString(u"Drupo", u"Player", {}));
        // The first pass adds Mute and Colors; once that is saved, later passes write values the
        // file already holds.
        file.WriteInteger(u"Drupo", u"Mute", 0);
        file.WriteInteger(u"Drupo", u"Colors", 6);
        file.WriteString(u"Drupo", u"Player", u"Zoë Ñandú");
        benchmark::DoNotOptimize(file.Save());
    }
}
BENCHMARK(SettingsFileReadAndWrite)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
