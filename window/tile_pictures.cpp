// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "tile_pictures.h"

#include "data_location.h"
#include "picture_files.h"

#include <QCoreApplication>
#include <QDir>

bool LoadTileImages(TileImages& tiles, QString& error) {
    for (int colour = 1; colour <= drupo::kColourCount; ++colour) {
        const QString name = QString::fromLatin1(drupo::kTileFiles[colour - 1]);
        QString reason;
        const QImage image = ReadBitmap(name, &reason);
        if (image.isNull()) {
            //: Shown when the game cannot start: %1 is a file name, %2 its folder, %3 the reason.
            error = QCoreApplication::translate("Startup",
                                                "Cannot load the tile picture \"%1\" from %2: %3.")
                        .arg(name, QDir::currentPath(), reason);
            return false;
        }
        // The tile at its own size must be there; the double-size one is a bonus.
        const QImage doubleSize = ReadDoubleSize(name);
        tiles[colour] = QPixmap::fromImage(doubleSize.isNull() ? image : doubleSize);
    }
    return true;
}
