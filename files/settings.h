// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The game's settings (player name, level, mute) and the file they live in.
#pragma once

#include "board.h"

#include <QString>

namespace drupo {

struct Settings {
    QString PlayerName;
    int Level = kMinLevel;
    bool Mute = false;
};

// DRUPO.INI in the "drupo" folder of the user's configuration location.
QString SettingsFilePath();

// Reading never fails: a missing file, section or key, or a value that is not
// a number, gives the default. A level outside 4..6 reads as 4. A file that is
// there but could not be read gives the defaults too, and `problem`, when
// given, a message for the error box naming the file and the reason.
Settings ReadSettings(const QString& path, QString* problem = nullptr);

// Writes Mute (1/0), Colors and Player into section Drupo, keeping everything
// else in the file. Returns an empty string on success, else
// "Unable to write to <path>: <reason>"; a failed write leaves the previous
// file whole.
QString WriteSettings(const QString& path, const Settings& settings);

} // namespace drupo
