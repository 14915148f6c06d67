// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "startup.h"

#include "data_location.h"
#include "picture_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QTime>

void MakeDataFolderCurrent() {
    QDir::setCurrent(drupo::ProgramDataLocation().dataFolder);
}

std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
}

bool LoadTileImages(TileImages& tiles, QString& error) {
    for (int colour = 1; colour <= drupo::kColourCount; ++colour) {
        const QString name = QString::fromLatin1(kTileFiles[colour - 1]);
        QImageReader reader(name);
        const QImage image = reader.read();
        if (image.isNull()) {
            error = QStringLiteral("Cannot load the tile picture \"%1\" from %2: %3.")
                        .arg(name, QDir::currentPath(), reader.errorString());
            return false;
        }
        // The tile at its own size must be there; the double-size one is a bonus.
        const QImage doubleSize = ReadDoubleSize(name);
        tiles[colour] = QPixmap::fromImage(doubleSize.isNull() ? image : doubleSize);
    }
    return true;
}

QPixmap LoadPicture(const QString& fileName) {
    QImage image = ReadDoubleSize(fileName);
    if (image.isNull())
        image = QImage(fileName);
    // Converted once here rather than on every paint of a stretched part.
    return QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
}
