// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The one way the game opens and saves its files. A read opens only a regular
// file, never blocks (a FIFO in a file's place would wait forever for a
// writer) and reads up to a limit; a save replaces the file atomically and has
// reached the disk before it reports success.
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
    QString reason; // the system's words, for Unreadable

    bool ok() const { return problem == Problem::None; }
};

// The bytes of the regular file at `path`, links followed, when it holds at
// most `limit` bytes.
FileRead ReadRegularFile(const QString& path, qsizetype limit);

// `path` made absolute, with its links followed to the file they lead to,
// which need not exist yet.
QString ResolvedPath(const QString& path);

// Replaces the file that `path` leads to by `content`: written whole to a temporary file
// beside it, flushed to the disk, renamed over it, and the folder flushed.
// A file already there keeps its permissions. Returns an empty string on
// success, otherwise the system's reason; the previous file is then whole and
// no temporary file is left.
QString SaveAtomically(const QString& path, QByteArrayView content);

// Removes the temporary files that saves of `path` cut short left beside it
// (a killed game, a power cut), when they are at least `minimumAgeSeconds`
// old. Only names that SaveAtomically makes, on regular files of this user,
// go: a file the player made is never touched, whatever its name.
void RemoveInterruptedSaves(const QString& path, int minimumAgeSeconds = 0);

} // namespace drupo
