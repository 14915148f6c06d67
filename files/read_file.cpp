// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Reading a file safely. Apart from saving, so that the sound module, which
// only reads, links only this: a hardened build wants no unchecked read() or
// readlink() of the module's own.
#include "safe_file.h"

#include "descriptor.h"
#include "path_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace drupo {

namespace {

// Reads through Qt, which retries an interrupted read. Returns what read()
// returns, with errno set on a failure.
qint64 ReadSome(QFile& file, char* into, qint64 size) {
    errno = 0;
    const qint64 n = file.read(into, size);
    if (n < 0 && errno == 0)
        errno = EIO;
    return n;
}

} // namespace

bool FileRead::refused() const {
    return problem == Problem::Unreadable && (error == EACCES || error == EPERM);
}

QString SystemReason(int error) {
    // The system's "File name too long" reads as if a file were at fault.
    if (error == ENAMETOOLONG)
        return QCoreApplication::translate("SafeFile", "the name is longer than the system allows");
    return QString::fromLocal8Bit(std::strerror(error));
}

FileRead ReadRegularFile(const QString& path, qsizetype limit) {
    FileRead read;
    const auto fail = [&read](FileRead::Problem problem, int error = 0) {
        read.problem = problem;
        read.bytes.clear();
        read.error = error;
        if (error)
            read.reason = SystemReason(error);
        return read;
    };
    // Without blocking: opening a FIFO for reading would wait for a writer.
    const Descriptor fd(
        ::open(PathBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.Valid())
        return fail(errno == ENOENT || errno == ENOTDIR ? FileRead::Problem::Missing
                                                        : FileRead::Problem::Unreadable,
                    errno);
    // Judged on what was opened, not on the name, which may change meanwhile.
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0)
        return fail(FileRead::Problem::Unreadable, errno);
    if (!S_ISREG(status.st_mode))
        return fail(FileRead::Problem::NotRegular);
    if (status.st_size > limit)
        return fail(FileRead::Problem::TooLarge);
    QFile file;
    if (!file.open(fd.Get(), QIODevice::ReadOnly | QIODevice::Unbuffered,
                   QFileDevice::DontCloseHandle))
        return fail(FileRead::Problem::Unreadable, EBADF);
    // The size may grow while it is read: read one byte past the limit to see.
    read.bytes.resize(qsizetype(status.st_size) + 1);
    qsizetype got = 0;
    for (;;) {
        if (got == read.bytes.size()) {
            if (got > limit)
                return fail(FileRead::Problem::TooLarge);
            read.bytes.resize(std::min<qsizetype>(got * 2 + 64, limit + 1));
        }
        const qint64 n = ReadSome(file, read.bytes.data() + got, read.bytes.size() - got);
        if (n < 0)
            return fail(FileRead::Problem::Unreadable, errno);
        if (n == 0)
            break;
        got += n;
    }
    if (got > limit)
        return fail(FileRead::Problem::TooLarge);
    read.bytes.truncate(got);
    return read;
}

} // namespace drupo
