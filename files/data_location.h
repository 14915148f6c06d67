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

    // The records path for the save at exit, with the folder an installed game
    // keeps them in made first. A folder that cannot be made is reported by
    // the save.
    QString PrepareRecordsPath() const;
};

// The layout follows from what lies around the program's folder: portable
// when the pictures lie beside the program, installed when they lie in the
// installation's data folder, and portable again when they are in neither,
// so that the missing picture is reported beside the program.
DataLocation FindDataLocation(const QString& programFolder);

// This program's location, found on first use.
const DataLocation& ProgramDataLocation();

} // namespace drupo
