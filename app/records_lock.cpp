// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "records_lock.h"

#include "path_bytes.h"
#include "safe_file.h"

#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// How often a lock file that changes under the game is looked at again.
constexpr int kLockAttempts = 100;

// Whether a process runs as this user.
bool ProcessIsPlayer(pid_t process) {
    struct stat status {};
    const QByteArray path = "/proc/" + QByteArray::number(process);
    return process > 0 && ::stat(path.constData(), &status) == 0 && status.st_uid == ::geteuid();
}

// Whether `path` still names the file open as `file`.
bool StillNamed(int file, const QByteArray& path) {
    struct stat opened {
    }, named{};
    return ::fstat(file, &opened) == 0 && ::lstat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// The lock file opened for locking, made if missing; nothing when another
// start made it meanwhile (retry), or when it is unusable (why says why). The
// path is looked at before it is opened: a FIFO or a device there would hang
// or act on being opened.
Descriptor OpenLockFile(const QByteArray& path, bool& retry, QString& why) {
    Descriptor found(::open(path.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!found.Valid() && errno == ENOENT) {
        Descriptor made(::open(
            path.constData(),
            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
        retry = !made.Valid() && errno == EEXIST;
        if (!made.Valid() && !retry)
            why = drupo::SystemReason(errno);
        return made;
    }
    if (!found.Valid()) {
        why = drupo::SystemReason(errno);
        return {};
    }
    struct stat status {};
    if (::fstat(found.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        why = QStringLiteral("it is not a regular file");
        return {};
    }
    if (status.st_uid != ::geteuid()) {
        why = QStringLiteral("it belongs to another user");
        return {};
    }
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(found.Get());
    // Only the player's games open it: an unreadable lock is mended, one that
    // others could open is closed to them.
    if ((status.st_mode & 07777) != 0600)
        ::chmod(self.constData(), 0600);
    Descriptor opened(::open(self.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!opened.Valid())
        why = drupo::SystemReason(errno);
    return opened;
}

} // namespace

RecordsLock::RecordsLock(const QString& recordsPath)
    : path_(QFileInfo(recordsPath).absoluteFilePath() + QStringLiteral(".lock")) {}

RecordsLock::~RecordsLock() {
    Unlock();
}

// The kernel tells which process holds the lock, so no leftover lock needs judging.
RecordsLock::Outcome RecordsLock::TryLock(QString& why) {
    const QByteArray path = drupo::PathBytes(path_);
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        bool retry = false;
        Descriptor file = OpenLockFile(path, retry, why);
        if (retry)
            continue;
        if (!file.Valid())
            return Outcome::Unusable;
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        if (::fcntl(file.Get(), F_SETLK, &whole) == 0) {
            // A game that ended removed the file after this one opened it:
            // the lock is on a name no other game sees.
            if (!StillNamed(file.Get(), path))
                continue;
            held_ = std::move(file);
            return Outcome::Taken;
        }
        const int error = errno;
        const bool asked =
            (error == EAGAIN || error == EACCES) && ::fcntl(file.Get(), F_GETLK, &whole) == 0;
        if (!asked) {
            why = drupo::SystemReason(error);
            return Outcome::Unusable;
        }
        if (whole.l_type == F_UNLCK)
            continue;
        // A process of another user (or one that hides which it is) holds the
        // player's file: it is no game of the player's, and must not keep the
        // player out.
        if (!ProcessIsPlayer(whole.l_pid)) {
            why = QStringLiteral("another user's program holds it");
            return Outcome::Unusable;
        }
        return Outcome::HeldByPlayer;
    }
    why = QStringLiteral("it keeps changing");
    return Outcome::Unusable;
}

void RecordsLock::Unlock() {
    if (!held_.Valid())
        return;
    // Removed while still held, so that a start waiting on the old file sees
    // it gone and makes a new one.
    const QByteArray path = drupo::PathBytes(path_);
    if (StillNamed(held_.Get(), path))
        ::unlink(path.constData());
    held_.Reset();
}
