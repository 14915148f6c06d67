// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "safe_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace drupo {

namespace {

// ".<name>.drupo-save-" and six letters or digits: hidden, and a name that no
// player's copy has by chance, so that the cleanup can tell its own files.
constexpr char kSaveMarker[] = ".drupo-save-";

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, for the error a close can report (NFS reports write errors there).
    int Close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

bool WriteAll(int fd, QByteArrayView content) {
    for (qsizetype done = 0; done < content.size();) {
        const ssize_t written = ::write(fd, content.data() + done, size_t(content.size() - done));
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
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

} // namespace

FileRead ReadRegularFile(const QString& path, qsizetype limit) {
    FileRead read;
    const auto fail = [&read](FileRead::Problem problem, int error = 0) {
        read.problem = problem;
        read.bytes.clear();
        if (error)
            read.reason = SystemReason(error);
        return read;
    };
    // Without blocking: opening a FIFO for reading would wait for a writer.
    const Descriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return fail(errno == ENOENT || errno == ENOTDIR ? FileRead::Problem::Missing
                                                        : FileRead::Problem::Unreadable,
                    errno);
    // Judged on what was opened, not on the name, which may change meanwhile.
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        return fail(FileRead::Problem::Unreadable, errno);
    if (!S_ISREG(status.st_mode))
        return fail(FileRead::Problem::NotRegular);
    if (status.st_size > limit)
        return fail(FileRead::Problem::TooLarge);
    // Read through Qt, which retries an interrupted read: the sound module
    // links this too, and a hardened build wants no unchecked read() of its own.
    QFile file;
    if (!file.open(fd.get(), QIODevice::ReadOnly | QIODevice::Unbuffered,
                   QFileDevice::DontCloseHandle)) {
        read.reason = file.errorString();
        return fail(FileRead::Problem::Unreadable);
    }
    // The size may grow while it is read: read one byte past the limit to see.
    read.bytes.resize(qsizetype(status.st_size) + 1);
    qsizetype got = 0;
    for (;;) {
        if (got == read.bytes.size()) {
            if (got > limit)
                return fail(FileRead::Problem::TooLarge);
            read.bytes.resize(std::min<qsizetype>(got * 2 + 64, limit + 1));
        }
        const qint64 n = file.read(read.bytes.data() + got, read.bytes.size() - got);
        if (n < 0) {
            read.reason = file.errorString();
            return fail(FileRead::Problem::Unreadable);
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > limit)
        return fail(FileRead::Problem::TooLarge);
    read.bytes.truncate(got);
    return read;
}

QString ResolvedPath(const QString& path) {
    QFileInfo info(QFileInfo(path).absoluteFilePath());
    for (int links = 0; links < 40 && info.isSymLink(); ++links)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

QString SaveAtomically(const QString& path, QByteArrayView content) {
    // A link stays a link: the file it leads to is the one replaced.
    const QFileInfo target(ResolvedPath(path));
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    QByteArray temporary =
        folder + "/." + QFile::encodeName(target.fileName()) + kSaveMarker + "XXXXXX";
    const auto failure = [&temporary](int error, bool made) {
        if (made)
            ::unlink(temporary.constData());
        return SystemReason(error);
    };

    struct stat existing {};
    const bool exists = ::stat(QFile::encodeName(target.absoluteFilePath()).constData(),
                               &existing) == 0;
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0)
        return failure(errno, false);
    const mode_t mode = exists ? (existing.st_mode & 07777) : DefaultFileMode();
    if (::fchmod(fd.get(), mode) != 0 || !WriteAll(fd.get(), content) ||
        ::fdatasync(fd.get()) != 0 || fd.Close() != 0)
        return failure(errno, true);
    if (::rename(temporary.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) !=
        0)
        return failure(errno, true);
    SyncFolder(folder);
    return {};
}

void RemoveInterruptedSaves(const QString& path, int minimumAgeSeconds) {
    const QFileInfo file(path);
    const QDir folder = file.absoluteDir();
    const QString prefix = u'.' + file.fileName() + QLatin1String(kSaveMarker);
    const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(prefix) + QStringLiteral("[A-Za-z0-9]{6}")));
    const QStringList names = folder.entryList({prefix + QStringLiteral("??????")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const QString& name : names) {
        if (!ours.match(name).hasMatch())
            continue;
        const QByteArray full = QFile::encodeName(folder.filePath(name));
        struct stat status {};
        if (::lstat(full.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid())
            continue;
        if (now - status.st_mtim.tv_sec < minimumAgeSeconds)
            continue; // a save under way
        ::unlink(full.constData());
    }
}

} // namespace drupo
