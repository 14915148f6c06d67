// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "safe_file.h"

#include "descriptor.h"
#include "path_bytes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <utility>

namespace drupo {

namespace {

// ".<name>.drupo-save-" and six letters or digits: hidden, and a name that no
// player's copy has by chance, so that the cleanup can tell its own files.
constexpr char kSaveMarker[] = ".drupo-save-";
constexpr int kMostLinks = 40;

// Writes `content` at `offset`, however many calls it takes. A file-size
// limit gives EFBIG here, SIGXFSZ being ignored.
bool WriteAllAt(int fd, QByteArrayView content, off_t offset) {
    for (qsizetype done = 0; done < content.size();) {
        const ssize_t written = ::pwrite(fd, content.data() + done, size_t(content.size() - done),
                                         offset + off_t(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC; // the disk took nothing and said nothing
            return false;
        }
        done += written;
    }
    return true;
}

mode_t DefaultFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const QByteArray& folder) {
    const Descriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot flush a folder; the file itself is on the disk.
    if (fd.Get() >= 0)
        ::fsync(fd.Get());
}

SaveOutcome Failed(int error, bool folderRefused = false) {
    return {error, folderRefused, SystemReason(error)};
}

// Gives the new file `fd` what the file it replaces has, where the system
// lets it: the owner (only root may give a file away), then the group (a
// player may give only a group they belong to), then the mode, last because
// a change of owner clears the set-id bits. Returns whether the new file now
// has the old one's group and permissions.
bool KeepOwnership(int fd, const struct stat& old) {
    // Each step is best effort: what they achieved is judged below. FAT and
    // FUSE file systems may have no chown or chmod at all (ENOSYS, EPERM).
    const uid_t owner = ::geteuid() == 0 ? old.st_uid : uid_t(-1);
    [[maybe_unused]] const int owned = ::fchown(fd, owner, old.st_gid);
    [[maybe_unused]] const int moded = ::fchmod(fd, old.st_mode & 07777);
    struct stat now {};
    return ::fstat(fd, &now) == 0 && now.st_gid == old.st_gid &&
           (now.st_mode & 0777) == (old.st_mode & 0777);
}

// Rewrites the file at `file` in place: for a file the player may write in a
// folder that takes no new file, or a file whose group a replacement would
// lose. Less safe than a rename (a power cut in the middle of the write can
// leave a mix), so used only then; a write that fails puts the old bytes back.
SaveOutcome RewriteInPlace(const QByteArray& file, QByteArrayView content) {
    Descriptor fd(::open(file.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0)
        return Failed(errno);
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0)
        return Failed(errno);
    if (!S_ISREG(status.st_mode))
        return Failed(EINVAL);
    QByteArray old(qsizetype(status.st_size), Qt::Uninitialized);
    for (qsizetype got = 0; got < old.size();) {
        const ssize_t n = ::pread(fd.Get(), old.data() + got, size_t(old.size() - got), got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            old.truncate(got);
            break;
        }
        got += n;
    }
    if (!WriteAllAt(fd.Get(), content, 0) || ::ftruncate(fd.Get(), off_t(content.size())) != 0 ||
        ::fdatasync(fd.Get()) != 0) {
        const int error = errno;
        if (WriteAllAt(fd.Get(), old, 0) && ::ftruncate(fd.Get(), off_t(old.size())) == 0)
            ::fdatasync(fd.Get());
        return Failed(error);
    }
    if (fd.Close() != 0)
        return Failed(errno);
    return {};
}

} // namespace

bool FolderRefusal(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

QString FolderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.first(slash);
}

QString NameOf(const QString& path) {
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

QString ResolvedPath(const QString& path) {
    QByteArray file = PathBytes(path);
    for (int links = 0; links <= kMostLinks; ++links) {
        if (!file.startsWith('/')) {
            const QByteArray here = PathBytes(CurrentFolder());
            file = here.endsWith('/') ? here + file : here + '/' + file;
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(file.constData(), target, sizeof target);
        if (length <= 0 || size_t(length) >= sizeof target)
            break;
        const QByteArray link(target, length);
        if (link.startsWith('/'))
            file = link;
        else
            file = PathBytes(FolderOf(PathFromBytes(file))) + '/' + link;
    }
    return QDir::cleanPath(PathFromBytes(file));
}

int MakeFolders(const QString& folder) {
    const QByteArray bytes = PathBytes(folder);
    for (qsizetype slash = bytes.indexOf('/', 1);; slash = bytes.indexOf('/', slash + 1)) {
        const QByteArray step = slash < 0 ? bytes : bytes.first(slash);
        if (!step.isEmpty() && ::mkdir(step.constData(), 0777) != 0) {
            const int error = errno;
            struct stat status {};
            // A folder that exists gives EACCES or EROFS on a read-only medium.
            if (::stat(step.constData(), &status) != 0)
                return error;
            if (!S_ISDIR(status.st_mode))
                return ENOTDIR;
        }
        if (slash < 0)
            return 0;
    }
}

SaveOutcome SaveFile(const QString& path, QByteArrayView content) {
    // A link stays a link: the file it leads to is the one replaced.
    const QString resolved = ResolvedPath(path);
    const QByteArray target = PathBytes(resolved);
    const QByteArray folder = PathBytes(FolderOf(resolved));
    QByteArray temporary = folder + "/." + PathBytes(NameOf(resolved)) + kSaveMarker + "XXXXXX";

    struct stat existing {};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    const bool mayWrite = exists && ::access(target.constData(), W_OK) == 0;
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.Get() < 0) {
        const int error = errno;
        if (FolderRefusal(error) && mayWrite)
            return RewriteInPlace(target, content);
        return Failed(error, FolderRefusal(error));
    }
    const auto failure = [&temporary](int error) {
        ::unlink(temporary.constData());
        return Failed(error);
    };
    bool kept = true;
    if (exists)
        kept = KeepOwnership(fd.Get(), existing);
    else
        (void)::fchmod(fd.Get(), DefaultFileMode());
    if (!kept && mayWrite) {
        // A shared file would leave its group, or lose the bits that share it.
        ::unlink(temporary.constData());
        return RewriteInPlace(target, content);
    }
    if (!WriteAllAt(fd.Get(), content, 0) || ::fdatasync(fd.Get()) != 0 || fd.Close() != 0)
        return failure(errno);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return failure(errno);
    SyncFolder(folder);
    return {};
}

QString SaveAtomically(const QString& path, QByteArrayView content) {
    return SaveFile(path, content).reason;
}

void RemoveInterruptedSaves(const QString& path, int minimumAgeSeconds) {
    const QString resolved = ResolvedPath(path);
    const QByteArray folder = PathBytes(FolderOf(resolved));
    const QByteArray prefix = '.' + PathBytes(NameOf(resolved)) + kSaveMarker;
    DIR* entries = ::opendir(folder.constData());
    if (!entries)
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArrayView name(entry->d_name);
        if (!name.startsWith(prefix) || name.size() != prefix.size() + 6 ||
            !std::all_of(name.begin() + prefix.size(), name.end(), [](char c) {
                return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
            }))
            continue;
        const QByteArray full = folder + '/' + name.toByteArray();
        struct stat status {};
        if (::lstat(full.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid())
            continue;
        if (now - status.st_mtim.tv_sec < minimumAgeSeconds)
            continue; // a save under way
        ::unlink(full.constData());
    }
    ::closedir(entries);
}

} // namespace drupo
