/*
 * Chooses between two layouts by looking for the first tile picture: everything beside the
 * program, or pictures and module in install folders with the records under the player's own data
 * folder. The choice is made on first use and shared by later callers. Only PrepareRecordsPath
 * creates a folder; finding the location just looks.
 */
#include "data_location.h"

#include "install_dirs.h"
#include "records_file.h"
#include "startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace drupo {

namespace {

bool HoldsPictures(const QString& folder) {
    return QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(kTileFiles[0])));
}

// Relative to the installed program's folder, set by the build from the
// install folders, so that an installation works from any prefix.
QString Beside(const QString& programFolder, const char* relative) {
    return QDir::cleanPath(QDir(programFolder).filePath(QString::fromUtf8(relative)));
}

} // namespace

QString DataLocation::PrepareRecordsPath() const {
    if (layout == Layout::Installed)
        QDir().mkpath(QFileInfo(recordsPath).path());
    return recordsPath;
}

DataLocation FindDataLocation(const QString& programFolder) {
    const QString installedData = Beside(programFolder, DRUPO_DATA_FROM_PROGRAM);
    // Pictures beside the program win even when installed ones exist, and Portable is also the
    // answer when neither folder has them. Its records path is a bare file name, so it follows the
    // current folder.
    if (HoldsPictures(programFolder) || !HoldsPictures(installedData))
        return {Layout::Portable, programFolder, programFolder,
                QString::fromLatin1(kRecordsFileName)};
    const QString playerData =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return {Layout::Installed, installedData, Beside(programFolder, DRUPO_MODULE_FROM_PROGRAM),
            playerData + QStringLiteral("/drupo/") + QString::fromLatin1(kRecordsFileName)};
}

const DataLocation& ProgramDataLocation() {
    // The application object must exist before the first call, as applicationDirPath() needs it.
    static const DataLocation location = FindDataLocation(QCoreApplication::applicationDirPath());
    return location;
}

} // namespace drupo
