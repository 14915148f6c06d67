// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Where the game's files lie: a portable copy (the build folder is one) keeps
// everything beside the program; an installed game finds its pictures, sounds
// and sound module relative to the program and keeps the records per player.
#pragma once

#include "board.h"

#include <QString>

namespace drupo {

// The tile bitmaps, in colour order 1 blue .. 6 silver. The data folder is
// the one that holds them.
inline constexpr const char* kTileFiles[kColourCount] = {
    "azul1.bmp", "amarelo1.bmp", "verde1.bmp", "vermelho1.bmp", "cyan1.bmp", "prata1.bmp"};

// The best players' tables, in the data folder or the player's own.
inline constexpr char kRecordsFileName[] = "DRUPO.REC";

enum class Layout { Portable, Installed };

struct DataLocation {
    Layout layout = Layout::Portable;
    // The pictures and sounds; start-up makes it the working directory, where
    // they are opened by bare name.
    QString dataFolder;
    QString moduleFolder;
    // A bare name in a portable copy: the records lie in the working
    // directory, the program's folder. Installed, a path in the player's data
    // location.
    QString recordsPath;
};

// The layout follows from what lies around the program's folder: portable
// when the pictures lie beside the program, installed when they lie in the
// installation's data folder, and portable again when they are in neither,
// so that the missing picture is reported beside the program.
DataLocation FindDataLocation(const QString& programFolder);

// This program's location, found on first use.
const DataLocation& ProgramDataLocation();

// Where this game keeps the best players for the session: where they are
// kept (`usualPath`), unless the player may not use that file. A file the
// player cannot read for permission is left as it is; one on a read-only
// medium, or in a folder that takes no new file when the file itself cannot
// be written, is read but not written. Either way the player's own data
// folder takes this player's records instead, and is told at start.
struct RecordsPlace {
    enum class Change {
        None,
        Refused,     // the file cannot be read for permission
        ReadOnly,    // the file cannot be made or replaced there
        NameTooLong, // the path is longer than the system allows
    };
    QString usualPath;
    // The file this game reads and saves: `usualPath`, or the player's own.
    QString path;
    // A file whose records join the tables at start: the read-only usual one.
    QString seedPath;
    Change change = Change::None;
    int error = 0;          // the system's reason for the change
    QString refusingFolder; // the folder at fault, for Refused and ReadOnly
    // False when even the player's own file cannot be used: the tables then
    // live only while the game runs, and saves are not tried.
    bool saves = true;
    // Why the player's own file cannot be used, when `path` is it.
    int ownError = 0;
};

// Looks at the records file at `usualPath` as this player may use it, with
// `ownPath` (in the player's data folder) the place to go instead.
RecordsPlace ChooseRecordsPlace(const QString& usualPath, const QString& ownPath);

// This game's choice, made on first use (after the working directory is set):
// the records of ProgramDataLocation(), or the player's own.
const RecordsPlace& SessionRecordsPlace();

// The player's own records file: $XDG_DATA_HOME/drupo/DRUPO.REC.
QString OwnRecordsPath();

} // namespace drupo
