// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The player's XDG base folders.
#include "xdg_home.h"

#include "path_bytes.h"

#include <QDir>
#include <QStandardPaths>

namespace drupo {

namespace {

QString HomeFolder() {
    const QString home = EnvironmentPath("HOME");
    // Without HOME, Qt asks the password database.
    return home.isEmpty() ? QDir::homePath() : home;
}

QString BaseFolder(const char* variable, QStandardPaths::StandardLocation location,
                   const QString& defaultUnderHome) {
    // Test mode keeps Qt's own folders.
    if (QStandardPaths::isTestModeEnabled())
        return QStandardPaths::writableLocation(location);
    // Read as bytes: Qt decodes the variables as UTF-8 and would send a
    // folder named in another encoding to a look-alike. A relative one would
    // put the files wherever the game was started from, so it is ignored.
    const QString value = EnvironmentPath(variable);
    if (!value.isEmpty() && value.startsWith(u'/'))
        return QDir::cleanPath(value);
    return QDir::cleanPath(HomeFolder() + defaultUnderHome);
}

} // namespace

QString PlayerDataHome() {
    return BaseFolder("XDG_DATA_HOME", QStandardPaths::GenericDataLocation,
                      QStringLiteral("/.local/share"));
}

QString PlayerConfigHome() {
    return BaseFolder("XDG_CONFIG_HOME", QStandardPaths::GenericConfigLocation,
                      QStringLiteral("/.config"));
}

} // namespace drupo
