// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The game's settings and where they live.
#include "settings.h"

#include "board.h"
#include "one_line_text.h"
#include "path_bytes.h"
#include "profile_file.h"
#include "safe_file.h"
#include "xdg_home.h"

#include <QCoreApplication>

namespace drupo {

namespace {
const QString kSection = QStringLiteral("Drupo");
const QString kPlayer = QStringLiteral("Player");
const QString kColors = QStringLiteral("Colors");
const QString kMute = QStringLiteral("Mute");
} // namespace

QString SettingsFilePath() {
    return PlayerConfigHome() + QStringLiteral("/drupo/DRUPO.INI");
}

Settings ReadSettings(const QString& path, QString* problem) {
    const ProfileFile file(path);
    if (problem && !file.ErrorString().isEmpty())
        *problem =
            QCoreApplication::translate(
                "Settings", "Unable to read %1: %2. The game starts with the default settings, "
                            "and does not save them over it.")
                .arg(ShownPath(path), file.ErrorString());
    Settings settings;
    settings.PlayerName =
        drupo::WithoutControlCharacters(file.ReadString(kSection, kPlayer, QString()));
    const int level = file.ReadInteger(kSection, kColors, kMinLevel);
    // Outside 4..6 there is no level to select and no picture for the extra colours.
    settings.Level = level >= kMinLevel && level <= kMaxLevel ? level : kMinLevel;
    settings.Mute = file.ReadInteger(kSection, kMute, 0) == 1;
    return settings;
}

QString WriteSettings(const QString& path, const Settings& settings) {
    ProfileFile file(path);
    file.WriteInteger(kSection, kMute, settings.Mute ? 1 : 0);
    file.WriteInteger(kSection, kColors, settings.Level);
    file.WriteString(kSection, kPlayer, settings.PlayerName);
    if (file.Save())
        return QString();
    // A file that could not be read is never written over, and the start said why.
    if (file.Unreadable())
        return QString();
    const QString reason =
        file.FolderRefused()
            //: Why the settings could not be saved: %1 is their folder, %2 the system's reason.
            ? QCoreApplication::translate("Settings", "the folder %1 cannot be written (%2)")
                  .arg(ShownPath(FolderOf(ResolvedPath(path))), file.ErrorString())
            : file.ErrorString();
    //: Error box at exit: %1 is the settings file's path, %2 why it could not be written.
    return QCoreApplication::translate("Settings",
                                       "The settings (player name, level and Mute) could not be "
                                       "saved in %1: %2. The next game starts with the settings "
                                       "saved before.")
        .arg(ShownPath(path), reason);
}

} // namespace drupo
