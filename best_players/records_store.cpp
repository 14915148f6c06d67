// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Reading, merging, keeping aside and saving the records file.
#include "records_store.h"

#include "ranking.h"
#include "safe_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <optional>

namespace drupo {

namespace {

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Why `read` gave no records file, in the words of the notices.
QString ReadFailure(const FileRead& read) {
    switch (read.problem) {
    case FileRead::Problem::TooLarge:
        return QCoreApplication::translate("RecordsFile", "it is too large to be a records file");
    case FileRead::Problem::NotRegular:
        return QCoreApplication::translate("RecordsFile", "not a regular file");
    default:
        return read.reason;
    }
}

// Moves the unreadable file at `path` to the first of `path` + ".bad",
// ".bad.1", ".bad.2"... that is free, and says where in `kept`. Returns an
// empty string on success, otherwise why it failed.
QString KeepAside(const QString& path, QString& kept) {
    kept = path + QStringLiteral(".bad");
    for (int n = 1; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = path + QStringLiteral(".bad.%1").arg(n);
    // Qt renames without replacing: a file that took the name meanwhile stays.
    QFile file(path);
    return file.rename(kept) ? QString() : file.errorString();
}

// The empty entry, or what a file cut short reads as (no name, score 0,
// date 0): no game was ever played to give it.
bool IsNoGame(const TRecEntry& entry) {
    return entry.Name.isEmpty() &&
           (RecordLine(entry) == RecordLine(TRecEntry{}) || (entry.Score == 0 && entry.Date == 0.0));
}

// Ranks `entry` into `level`'s table as the game ranks a new entry, and moves
// the mark of this game's own new entry down with the rows it pushes down.
void RankInto(BestPlayers& players, int level, const TRecEntry& entry) {
    int ownRank = players.GalleryPos;
    const int ownLevel = players.GalleryLevel;
    AtualizaGaleria(players, level, entry.Score, entry.Left, entry.Date);
    const int rank = players.GalleryPos;
    if (rank != kNoEntry) {
        players.Recs(level, rank).Name = entry.Name;
        if (level == ownLevel && ownRank != kNoEntry && rank <= ownRank)
            ownRank = ownRank == kRanks ? kNoEntry : ownRank + 1;
    }
    players.GalleryPos = ownRank;
    players.GalleryLevel = ownLevel;
}

// Ranks into `players` each real entry of `found` that is new since `known`
// (what this game last read or wrote there) and that the tables do not hold
// already. What the player removed since stays removed; what another game
// added comes in.
void MergeInto(BestPlayers& players, const BestPlayers& found, const BestPlayers& known) {
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        QList<QByteArray> seen;
        QList<QByteArray> held;
        for (int rank = 1; rank <= kRanks; ++rank) {
            seen.append(RecordLine(known.Recs(level, rank)));
            held.append(RecordLine(players.Recs(level, rank)));
        }
        for (int rank = 1; rank <= kRanks; ++rank) {
            const TRecEntry& entry = found.Recs(level, rank);
            const QByteArray line = RecordLine(entry);
            if (IsNoGame(entry) || seen.removeOne(line) || held.removeOne(line))
                continue;
            RankInto(players, level, entry);
        }
    }
}

} // namespace

QString LeArqRec(BestPlayers& players, const QString& path) {
    const QString file = ResolvedPath(path);
    players.EmptyAll();
    players.RecordsFilePath = file;
    players.RecordsFileBytes.clear();
    const FileRead read = ReadRegularFile(file, kMaxRecordsFileSize);
    if (read.problem == FileRead::Problem::Missing)
        return {}; // the first run
    // A FIFO or a device is no records file, and is left alone.
    if (read.problem == FileRead::Problem::NotRegular) {
        return QCoreApplication::translate("RecordsFile", "The best-players file %1 could not be read: it is not "
                          "a regular file. It was left as it is, and the "
                          "best-players tables start empty.")
            .arg(Native(file));
    }
    const std::optional<BestPlayers> parsed =
        read.ok() ? ParseRecords(read.bytes) : std::nullopt;
    if (parsed) {
        for (int level = kFirstLevel; level <= kLastLevel; ++level)
            for (int rank = 1; rank <= kRanks; ++rank)
                players.Recs(level, rank) = parsed->Recs(level, rank);
        players.RecordsFileBytes = read.bytes;
        return {};
    }
    const QString reason =
        read.ok() ? QCoreApplication::translate("RecordsFile", "it holds a malformed number") : ReadFailure(read);
    QString kept;
    const QString keptError = KeepAside(file, kept);
    // Left in place, it is no file this game read: a save tries again to keep
    // it aside, and writes nothing over it until it can.
    if (!keptError.isEmpty()) {
        return QCoreApplication::translate("RecordsFile", "The best-players file %1 could not be read (%2), nor "
                          "kept aside as %3 (%4). The best-players tables start "
                          "empty.")
            .arg(Native(file), reason, Native(kept), keptError);
    }
    return QCoreApplication::translate("RecordsFile", "The best-players file %1 could not be read (%2). It was "
                      "kept as %3, and the best-players tables start empty.")
        .arg(Native(file), reason, Native(kept));
}

QString GravaArqRec(BestPlayers& players, const QString& path) {
    const QString file = ResolvedPath(path);
    const auto failure = [&](const QString& reason) {
        return QCoreApplication::translate("RecordsFile", "Unable to write to %1: %2").arg(Native(file), reason);
    };

    QString notice;
    const FileRead onDisk = ReadRegularFile(file, kMaxRecordsFileSize);
    if (onDisk.problem == FileRead::Problem::NotRegular)
        return failure(QCoreApplication::translate("RecordsFile", "not a regular file"));
    const bool lastSeen = players.RecordsFilePath == file;
    const bool unchanged = lastSeen && onDisk.ok() && onDisk.bytes == players.RecordsFileBytes;
    if (onDisk.problem != FileRead::Problem::Missing && !unchanged) {
        const std::optional<BestPlayers> found =
            onDisk.ok() ? ParseRecords(onDisk.bytes) : std::nullopt;
        if (found) {
            // Read from the file that this game knew; from another, all is new.
            const std::optional<BestPlayers> known =
                lastSeen ? ParseRecords(players.RecordsFileBytes) : std::nullopt;
            MergeInto(players, *found, known ? *known : BestPlayers{});
        } else {
            const QString reason =
                onDisk.ok() ? QCoreApplication::translate("RecordsFile", "it holds a malformed number") : ReadFailure(onDisk);
            QString kept;
            const QString keptError = KeepAside(file, kept);
            if (!keptError.isEmpty())
                return failure(QCoreApplication::translate("RecordsFile", "it could not be read (%1), nor kept aside as %2 (%3)")
                                   .arg(reason, Native(kept), keptError));
            notice = QCoreApplication::translate("RecordsFile", "The best-players file %1 could not be read (%2). It was kept "
                                "as %3, and the best-players tables were written in its place.")
                         .arg(Native(file), reason, Native(kept));
        }
    }

    const QByteArray content = FormatRecords(players);
    const QString error = SaveAtomically(file, content);
    if (!error.isEmpty())
        return notice.isEmpty() ? failure(error) : notice + u'\n' + failure(error);
    players.RecordsFilePath = file;
    players.RecordsFileBytes = content;
    return notice;
}

} // namespace drupo
