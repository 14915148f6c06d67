// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// What start-up does before any window exists: the working directory, the
// random seed and the six tile pictures.
#pragma once

#include "board.h"

#include <QPixmap>
#include <QString>

#include <array>
#include <cstdint>

// Tile pictures indexed by colour 1..6 (index 0 unused).
using TileImages = std::array<QPixmap, drupo::kColourCount + 1>;

// The tile bitmaps, in colour order 1 blue .. 6 silver.
inline constexpr const char* kTileFiles[drupo::kColourCount] = {
    "azul1.bmp", "amarelo1.bmp", "verde1.bmp", "vermelho1.bmp", "cyan1.bmp", "prata1.bmp"};

// Pictures and sounds are opened by bare name, so they are found in the data
// folder: beside the program in a portable copy, in the installation's data
// folder otherwise.
void MakeDataFolderCurrent();

// The time of day to the millisecond.
std::uint32_t ClockSeed();

// Loads the six tiles from the working directory, drawn at twice the size where
// a screen wants it and the file is there. On failure (a missing tile at its
// own size) returns false and sets error to a message naming the file.
bool LoadTileImages(TileImages& tiles, QString& error);

// A backdrop or other picture from the working directory, drawn at twice the
// size where a screen wants it; null when missing. ReadPicture keeps it as
// stored (the backdrop's 8-bit colours take a quarter of a full-colour copy).
QImage ReadPicture(const QString& fileName);
QPixmap LoadPicture(const QString& fileName);
