// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The one way the game opens and saves its files. A read opens only a regular
// file, never blocks (a FIFO in a file's place would wait forever for a
// writer) and reads up to a limit; a save replaces the file atomically and has
// reached the disk before it reports success. Paths are used byte for byte
// (path_bytes.h).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace drupo {

struct FileRead {
    enum class Problem {
        None,
        Missing,    // nothing at the path (a dangling link, a file for a folder)
        NotRegular, // a folder, FIFO, device or socket: never read
        TooLarge,   // more bytes than the limit
        Unreadable, // the system refused: `reason` says why
    };
    Problem problem = Problem::None;
    QByteArray bytes;
    QString reason; // the system's words, for Missing and Unreadable
    int error = 0;  // the system's error number, for Missing and Unreadable

    bool ok() const { return problem == Problem::None; }
    // The system refused for permission: the file is someone else's to
    // change, not a damaged one.
    bool refused() const;
};

// The bytes of the regular file at `path`, links followed, when it holds at
// most `limit` bytes.
FileRead ReadRegularFile(const QString& path, qsizetype limit);

// `path` made absolute, with its links followed to the file they lead to,
// which need not exist yet.
QString ResolvedPath(const QString& path);

// The folder that holds the file at `path`, and its name in it.
QString FolderOf(const QString& path);
QString NameOf(const QString& path);

// Makes `folder` and the folders above it that are missing. Returns 0, or
// the system's error number.
int MakeFolders(const QString& folder);

// The system's words for an error number.
QString SystemReason(int error);

// Whether an error making or replacing a file is the folder's refusal (its
// permissions, a read-only medium) rather than the file's or the disk's.
bool FolderRefusal(int error);

struct SaveOutcome {
    int error = 0; // 0 when saved
    // The folder refused the new file (its permissions, a read-only medium),
    // rather than the file or the disk.
    bool folderRefused = false;
    QString reason; // the system's words

    bool ok() const { return error == 0; }
};

// Replaces the file that `path` leads to by `content`: written whole to a
// temporary file beside it, flushed to the disk, renamed over it, and the
// folder flushed. A file already there keeps its mode, group and owner as far
// as the system allows (a FAT or FUSE file system may have no chmod; a player
// can give a file only a group of their own): should the replacement lose
// what it could not keep, or should the folder take no new file, a file the
// player may write is rewritten in place instead, its old bytes put back if
// that fails. A failed save leaves the previous file whole and no temporary
// file behind.
SaveOutcome SaveFile(const QString& path, QByteArrayView content);

// SaveFile, with an empty string on success, otherwise the system's reason.
QString SaveAtomically(const QString& path, QByteArrayView content);

// Removes the temporary files that saves of `path` cut short left beside it
// (a killed game, a power cut), when they are at least `minimumAgeSeconds`
// old. Only names that SaveAtomically makes, on regular files of this user,
// go: a file the player made is never touched, whatever its name.
void RemoveInterruptedSaves(const QString& path, int minimumAgeSeconds = 0);

} // namespace drupo
