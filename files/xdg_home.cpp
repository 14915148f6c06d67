// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The player's XDG base folders.
#include "xdg_home.h"

#include <QDir>
#include <QStandardPaths>

namespace drupo {

namespace {

QString BaseFolder(const char* variable, QStandardPaths::StandardLocation location,
                   const QString& defaultUnderHome) {
    const QString value = qEnvironmentVariable(variable);
    // Qt takes the variable as it is; a relative one would put the files
    // wherever the game was started from. Test mode keeps Qt's own folders.
    if (!value.isEmpty() && QDir::isRelativePath(value) && !QStandardPaths::isTestModeEnabled())
        return QDir::homePath() + defaultUnderHome;
    return QStandardPaths::writableLocation(location);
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
