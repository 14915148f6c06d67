// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "data_location.h"

#include "install_dirs.h"
#include "path_bytes.h"
#include "safe_file.h"
#include "xdg_home.h"

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace drupo {

namespace {

bool Exists(const QString& path) {
    struct stat status {};
    return ::stat(PathBytes(path).constData(), &status) == 0;
}

bool HoldsPictures(const QString& folder) {
    return Exists(folder + u'/' + QString::fromLatin1(kTileFiles[0]));
}

// A folder given relative to the program's, as the build worked it out from
// the install folders: an installation works from any prefix.
QString FromProgram(const QString& programFolder, const char* relative) {
    return QDir::cleanPath(programFolder + u'/' + QString::fromUtf8(relative));
}

// The folder of the running program, byte for byte: Qt's own decodes it as
// UTF-8, and a folder named in Latin-1 would not be found.
QString ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || size_t(length) >= sizeof path)
        return QString();
    return FolderOf(PathFromBytes(QByteArrayView(path, length)));
}

// The nearest of `folder` and the folders above it that exists: a save makes
// the rest, if that one may be written.
QString NearestExisting(QString folder) {
    while (!Exists(folder) && folder != u'/' && folder != u'.')
        folder = FolderOf(folder);
    return folder;
}

// Why a records file at `path` could not be made or saved, as far as can be
// told before trying: a name longer than the system allows, or a folder
// that takes no new file. 0 when it can.
int UnusableError(const QString& path) {
    const QString resolved = ResolvedPath(path);
    const QByteArray bytes = PathBytes(resolved);
    if (bytes.size() >= PATH_MAX)
        return ENAMETOOLONG;
    for (const QByteArray& name : bytes.split('/'))
        if (name.size() > NAME_MAX)
            return ENAMETOOLONG;
    if (::access(PathBytes(NearestExisting(FolderOf(resolved))).constData(), W_OK) != 0)
        return errno;
    return 0;
}

} // namespace

DataLocation FindDataLocation(const QString& programFolder) {
    const QString installedData = FromProgram(programFolder, DRUPO_DATA_FROM_PROGRAM);
    if (HoldsPictures(programFolder) || !HoldsPictures(installedData))
        return {Layout::Portable, programFolder, programFolder,
                QString::fromLatin1(kRecordsFileName)};
    return {Layout::Installed, installedData, FromProgram(programFolder, DRUPO_MODULE_FROM_PROGRAM),
            OwnRecordsPath()};
}

const DataLocation& ProgramDataLocation() {
    static const DataLocation location = FindDataLocation(ProgramFolder());
    return location;
}

QString OwnRecordsPath() {
    return PlayerDataHome() + QStringLiteral("/drupo/") + QString::fromLatin1(kRecordsFileName);
}

RecordsPlace ChooseRecordsPlace(const QString& usualPath, const QString& ownPath) {
    RecordsPlace place;
    place.usualPath = usualPath;
    place.path = usualPath;
    const QString file = ResolvedPath(usualPath);
    const QByteArray bytes = PathBytes(file);
    const QString folder = FolderOf(file);
    const auto elsewhere = [&](RecordsPlace::Change change, int error) {
        place.change = change;
        place.error = error;
        if (ResolvedPath(ownPath) == file) {
            place.saves = false;
            return place;
        }
        place.path = ownPath;
        place.ownError = UnusableError(ownPath);
        place.saves = place.ownError == 0;
        return place;
    };

    const int fd = ::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    const int readError = fd < 0 ? errno : 0;
    if (fd >= 0)
        ::close(fd);
    if (readError == ENAMETOOLONG)
        return elsewhere(RecordsPlace::Change::NameTooLong, readError);
    if (readError == EACCES || readError == EPERM) {
        // Blame the folder when the player may not even look into it.
        if (::access(PathBytes(folder).constData(), X_OK) != 0)
            place.refusingFolder = folder;
        return elsewhere(RecordsPlace::Change::Refused, readError);
    }
    // Saving makes a new file in the folder and renames it over the old one;
    // a missing folder is made by the save, which needs the nearest existing
    // one to take it.
    const QString writable = NearestExisting(folder);
    if (::access(PathBytes(writable).constData(), W_OK) == 0)
        return place;
    const int folderError = errno;
    // A file the player may write, in a folder that takes no new file, is
    // saved in place.
    if (readError == 0 && ::access(bytes.constData(), W_OK) == 0)
        return place;
    place.refusingFolder = writable;
    if (readError == 0)
        place.seedPath = file;
    return elsewhere(RecordsPlace::Change::ReadOnly, folderError);
}

const RecordsPlace& SessionRecordsPlace() {
    static const RecordsPlace place =
        ChooseRecordsPlace(ProgramDataLocation().recordsPath, OwnRecordsPath());
    return place;
}

} // namespace drupo
