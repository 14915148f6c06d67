// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "data_location.h"

#include "install_dirs.h"
#include "xdg_home.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace drupo {

namespace {

bool HoldsPictures(const QString& folder) {
    return QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(kTileFiles[0])));
}

// A folder given relative to the program's, as the build worked it out from
// the install folders: an installation works from any prefix.
QString FromProgram(const QString& programFolder, const char* relative) {
    return QDir::cleanPath(QDir(programFolder).filePath(QString::fromUtf8(relative)));
}

} // namespace

QString DataLocation::PrepareRecordsPath() const {
    if (layout == Layout::Installed)
        QDir().mkpath(QFileInfo(recordsPath).path());
    return recordsPath;
}

DataLocation FindDataLocation(const QString& programFolder) {
    const QString installedData = FromProgram(programFolder, DRUPO_DATA_FROM_PROGRAM);
    if (HoldsPictures(programFolder) || !HoldsPictures(installedData))
        return {Layout::Portable, programFolder, programFolder,
                QString::fromLatin1(kRecordsFileName)};
    const QString playerData = PlayerDataHome();
    return {Layout::Installed, installedData, FromProgram(programFolder, DRUPO_MODULE_FROM_PROGRAM),
            playerData + QStringLiteral("/drupo/") + QString::fromLatin1(kRecordsFileName)};
}

const DataLocation& ProgramDataLocation() {
    static const DataLocation location = FindDataLocation(QCoreApplication::applicationDirPath());
    return location;
}

} // namespace drupo
