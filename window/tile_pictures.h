// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The six tile pictures, read once at start-up before any window exists.
#pragma once

#include "board.h"

#include <QPixmap>
#include <QString>

#include <array>

// Tile pictures indexed by colour 1..6 (index 0 unused).
using TileImages = std::array<QPixmap, drupo::kColourCount + 1>;

// Loads the six tiles from the working directory, drawn at twice the size where
// a screen wants it and the file is there. On failure (a missing tile at its
// own size) returns false and sets error to a message naming the file.
bool LoadTileImages(TileImages& tiles, QString& error);
