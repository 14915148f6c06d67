// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Reading, merging, keeping aside and saving the records file.
#include "records_store.h"

#include "number_text.h"
#include "path_bytes.h"
#include "ranking.h"
#include "safe_file.h"

#include <QCoreApplication>
#include <QList>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>

namespace drupo {

namespace {

// Why `read` gave no records file, in the words of the notices.
QString ReadFailure(const FileRead& read) {
    switch (read.problem) {
    case FileRead::Problem::TooLarge:
        return QCoreApplication::translate("RecordsFile", "it is too large to be a records file");
    case FileRead::Problem::NotRegular:
        return QCoreApplication::translate("RecordsFile", "not a regular file");
    default:
        return SystemReason(read.error);
    }
}

// What keeps a save from writing `file`: the same for the same cause, so
// that the player is told it once.
QString Cause(const QString& file, QLatin1StringView what, int error = 0) {
    return file + u'|' + what + u' ' + QString::number(error);
}

bool Taken(const QByteArray& path) {
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0;
}

// Moves the unreadable file at `path` to the first of `path` + ".bad",
// ".bad.1", ".bad.2"... that is free, and says where in `kept`. Returns 0 on
// success, otherwise the system's error number.
int KeepAside(const QString& path, QString& kept) {
    const QByteArray from = PathBytes(path);
    for (int n = 0; n < 1000; ++n) {
        kept = n == 0 ? path + QStringLiteral(".bad") : path + QStringLiteral(".bad.%1").arg(n);
        const QByteArray to = PathBytes(kept);
        if (Taken(to))
            continue;
        // Without replacing: a file that took the name meanwhile stays.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) ==
            0)
            return 0;
        if (errno == EEXIST)
            continue;
        // A file system that cannot rename without replacing: the name was free just now.
        if ((errno == EINVAL || errno == ENOSYS) && ::rename(from.constData(), to.constData()) == 0)
            return 0;
        return errno;
    }
    return EEXIST;
}

// The empty entry, or what a file cut short reads as (no name, score 0,
// date 0): no game was ever played to give it.
bool IsNoGame(const TRecEntry& entry) {
    return entry.Name.isEmpty() && (RecordLine(entry) == RecordLine(TRecEntry{}) ||
                                    (entry.Score == 0 && entry.Date == 0.0));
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
    players.SaveFailureTold.clear();
    const FileRead read = ReadRegularFile(file, kMaxRecordsFileSize);
    if (read.problem == FileRead::Problem::Missing)
        return {}; // the first run
    // Another user's file, or a path too long to name a file: nothing to keep
    // aside. A save would fail for the same reason, which is told now.
    if (read.refused() || read.error == ENAMETOOLONG) {
        players.SaveFailureTold = Cause(file, QLatin1StringView("read"), read.error);
        //: Error box at start: %1 is the records file's path, %2 the system's reason.
        return QCoreApplication::translate(
                   "RecordsFile",
                   "The best-players file %1 could not be read (%2). It was left as it is: the "
                   "best-players tables start empty, and are not saved over it.")
            .arg(ShownPath(file), ReadFailure(read));
    }
    // A FIFO or a device is no records file, and is left alone.
    if (read.problem == FileRead::Problem::NotRegular) {
        players.SaveFailureTold = Cause(file, QLatin1StringView("not regular"));
        return QCoreApplication::translate(
                   "RecordsFile",
                   "The best-players file %1 could not be read: it is not a regular file. It was "
                   "left as it is: the best-players tables start empty, and are not saved over "
                   "it.")
            .arg(ShownPath(file));
    }
    const std::optional<BestPlayers> parsed = read.ok() ? ParseRecords(read.bytes) : std::nullopt;
    if (parsed) {
        for (int level = kFirstLevel; level <= kLastLevel; ++level)
            for (int rank = 1; rank <= kRanks; ++rank)
                players.Recs(level, rank) = parsed->Recs(level, rank);
        players.RecordsFileBytes = read.bytes;
        return {};
    }
    const QString reason =
        read.ok() ? QCoreApplication::translate("RecordsFile", "it holds a malformed number")
                  : ReadFailure(read);
    QString kept;
    const int keptError = KeepAside(file, kept);
    // Left in place, it is no file this game read: a save tries again to keep
    // it aside, and writes nothing over it until it can.
    if (keptError != 0) {
        players.SaveFailureTold = Cause(file, QLatin1StringView("keep aside"), keptError);
        return QCoreApplication::translate(
                   "RecordsFile",
                   "The best-players file %1 could not be read (%2), nor kept aside as %3 (%4). "
                   "The best-players tables start empty, and are not saved over it.")
            .arg(ShownPath(file), reason, ShownPath(kept), SystemReason(keptError));
    }
    return QCoreApplication::translate("RecordsFile",
                                       "The best-players file %1 could not be read (%2). It was "
                                       "kept as %3, and the best-players tables start empty.")
        .arg(ShownPath(file), reason, ShownPath(kept));
}

namespace {

struct SaveResult {
    QString message;
    QString failure; // what went wrong, the same for the same cause; empty when saved
};

// Whether this game's own new entry is in the file as last read or written.
bool OwnEntrySaved(const BestPlayers& players) {
    if (players.GalleryPos == kNoEntry)
        return true;
    const std::optional<BestPlayers> saved = ParseRecords(players.RecordsFileBytes);
    if (!saved)
        return false;
    const TRecEntry& entry = players.Recs(players.GalleryLevel, players.GalleryPos);
    for (int rank = 1; rank <= kRanks; ++rank)
        if (RecordLine(saved->Recs(players.GalleryLevel, rank)) == RecordLine(entry))
            return true;
    return false;
}

// What was not saved, where, why, and what happens next.
QString NotSaved(const BestPlayers& players, const QString& file, const QString& reason) {
    if (!OwnEntrySaved(players)) {
        const TRecEntry& entry = players.Recs(players.GalleryLevel, players.GalleryPos);
        //: Error box: %1 is the player's name, %2 the score, %3 the records file's path,
        //: %4 why it could not be written.
        return QCoreApplication::translate(
                   "RecordsFile",
                   "Your entry in the best-players table (%1, score %2) could not be saved in %3: "
                   "%4. It stays in the table while the game runs, and the game tries again "
                   "at each change and at Exit.")
            .arg(entry.Name, ThousandsText(entry.Score), ShownPath(file), reason);
    }
    //: Error box: %1 is the records file's path, %2 why it could not be written.
    return QCoreApplication::translate(
               "RecordsFile",
               "The best-players tables could not be saved in %1: %2. They stay as they are "
               "while the game runs, and the game tries again at each change and at Exit.")
        .arg(ShownPath(file), reason);
}

SaveResult SaveRecords(BestPlayers& players, const QString& path) {
    const QString file = ResolvedPath(path);
    const auto failure = [&](const QString& reason, QLatin1StringView what, int error = 0) {
        return SaveResult{NotSaved(players, file, reason), Cause(file, what, error)};
    };

    QString notice;
    const FileRead onDisk = ReadRegularFile(file, kMaxRecordsFileSize);
    if (onDisk.problem == FileRead::Problem::NotRegular)
        return failure(QCoreApplication::translate("RecordsFile", "not a regular file"),
                       QLatin1StringView("not regular"));
    // Another user's file, which this player may not read: theirs, left as it is.
    if (onDisk.refused() || onDisk.error == ENAMETOOLONG)
        return failure(QCoreApplication::translate(
                           "RecordsFile", "it could not be read (%1), and was left as it is")
                           .arg(ReadFailure(onDisk)),
                       QLatin1StringView("read"), onDisk.error);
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
                onDisk.ok()
                    ? QCoreApplication::translate("RecordsFile", "it holds a malformed number")
                    : ReadFailure(onDisk);
            QString kept;
            const int keptError = KeepAside(file, kept);
            if (keptError != 0)
                return failure(
                    QCoreApplication::translate(
                        "RecordsFile", "it could not be read (%1), nor kept aside as %2 (%3)")
                        .arg(reason, ShownPath(kept), SystemReason(keptError)),
                    QLatin1StringView("keep aside"), keptError);
            notice =
                QCoreApplication::translate(
                    "RecordsFile", "The best-players file %1 could not be read (%2). It was kept "
                                   "as %3, and the best-players tables were written in its place.")
                    .arg(ShownPath(file), reason, ShownPath(kept));
        }
    }

    const QByteArray content = FormatRecords(players);
    const SaveOutcome saved = SaveFile(file, content);
    if (!saved.ok()) {
        const QString reason =
            saved.folderRefused
                //: Why a file could not be saved: %1 is its folder, %2 the
                //: system's reason.
                ? QCoreApplication::translate("RecordsFile", "the folder %1 cannot be written (%2)")
                      .arg(ShownPath(FolderOf(file)), SystemReason(saved.error))
                : SystemReason(saved.error);
        SaveResult result = failure(reason, QLatin1StringView("save"), saved.error);
        if (!notice.isEmpty())
            result.message = notice + u'\n' + result.message;
        return result;
    }
    players.RecordsFilePath = file;
    players.RecordsFileBytes = content;
    return {notice, {}};
}

} // namespace

QString GravaArqRec(BestPlayers& players, const QString& path) {
    return SaveRecords(players, path).message;
}

QString ReadSessionRecords(BestPlayers& players, const RecordsPlace& place) {
    QString notice = LeArqRec(players, place.path);
    if (!place.seedPath.isEmpty()) {
        const FileRead seed = ReadRegularFile(place.seedPath, kMaxRecordsFileSize);
        const std::optional<BestPlayers> found =
            seed.ok() ? ParseRecords(seed.bytes) : std::nullopt;
        if (found)
            MergeInto(players, *found, BestPlayers{});
    }
    const QString usual = ShownPath(ResolvedPath(place.usualPath));
    const QString own = ShownPath(place.path);
    const QString reason = SystemReason(place.error);
    using Change = RecordsPlace::Change;
    QString told;
    switch (place.change) {
    case Change::None:
        return notice;
    case Change::Refused:
        told = place.refusingFolder.isEmpty()
                   ? QCoreApplication::translate(
                         "RecordsFile",
                         "The best-players file %1 could not be read (%2). It was left as it is.")
                         .arg(usual, reason)
                   : QCoreApplication::translate(
                         "RecordsFile",
                         "The best-players file %1 could not be read: the folder %2 cannot be "
                         "entered (%3). The file was left as it is.")
                         .arg(usual, ShownPath(place.refusingFolder), reason);
        break;
    case Change::ReadOnly:
        told = place.seedPath.isEmpty()
                   ? QCoreApplication::translate(
                         "RecordsFile",
                         "The best-players file %1 cannot be made: the folder %2 cannot be "
                         "written (%3).")
                         .arg(usual, ShownPath(place.refusingFolder), reason)
                   : QCoreApplication::translate(
                         "RecordsFile",
                         "The best-players file %1 cannot be changed: the folder %2 cannot be "
                         "written (%3). Its best players are shown.")
                         .arg(usual, ShownPath(place.refusingFolder), reason);
        break;
    case Change::NameTooLong:
        told = QCoreApplication::translate(
                   "RecordsFile",
                   "The best-players file %1 cannot be used: its name is longer than the system "
                   "allows.")
                   .arg(usual);
        break;
    }
    told += u' ';
    if (place.saves)
        //: Said at start after why the usual best-players file is not used: %1 is the
        //: player's own records file.
        told +=
            QCoreApplication::translate("RecordsFile", "This game keeps your best players in %1.")
                .arg(own);
    else if (place.ownError != 0)
        //: Said at start after why the usual best-players file is not used: %1 is the
        //: player's own records file, %2 why it cannot be used either.
        told += QCoreApplication::translate(
                    "RecordsFile", "Nor can %1 be used (%2): the best-players tables are kept "
                                   "while the game runs, and are not saved.")
                    .arg(own, SystemReason(place.ownError));
    else
        told += QCoreApplication::translate(
            "RecordsFile",
            "The best-players tables are kept while the game runs, and are not saved.");
    if (!notice.isEmpty() && place.saves)
        told += u'\n' + notice;
    return told;
}

QString SaveSessionRecords(BestPlayers& players, const RecordsPlace& place) {
    if (!place.saves)
        return {};
    const QString file = ResolvedPath(place.path);
    SaveResult result;
    if (const int error = MakeFolders(FolderOf(file)); error != 0) {
        result.message =
            NotSaved(players, file,
                     QCoreApplication::translate("RecordsFile", "the folder %1 cannot be made (%2)")
                         .arg(ShownPath(FolderOf(file)), SystemReason(error)));
        result.failure = Cause(file, QLatin1StringView("folder"), error);
    } else {
        result = SaveRecords(players, file);
    }
    if (result.failure.isEmpty()) {
        players.SaveFailureTold.clear();
        return result.message;
    }
    if (result.failure == players.SaveFailureTold)
        return {};
    players.SaveFailureTold = result.failure;
    return result.message;
}

} // namespace drupo
