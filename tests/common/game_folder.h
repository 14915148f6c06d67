// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Shared by the tests that build the main window: a sound sink that records
// its cues, and a folder of its own holding the game's files.
#pragma once

#include "cue_sink.h"
#include "tile_pictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

class RecordingCues final : public CueSink {
public:
    void Play(drupo::Cue cue) override { played.push_back(cue); }
    std::vector<drupo::Cue> played;
};

// The game opens its files beside itself: copies them into dir, makes it the
// working directory with its settings under dir/config, and loads the tiles.
// Returns an error message, empty on success.
inline QString PrepareGameFolder(const QTemporaryDir& dir, TileImages& tiles) {
    if (!dir.isValid())
        return QStringLiteral("no temporary folder");
    const QDir assets(QStringLiteral(DRUPO_ASSET_DIR));
    for (const QString& name : assets.entryList({"*.bmp", "*.wav", "*.png"}, QDir::Files))
        if (!QFile::copy(assets.filePath(name), dir.filePath(name)))
            return QStringLiteral("cannot copy ") + name;
    if (!QDir::setCurrent(dir.path()))
        return QStringLiteral("cannot enter ") + dir.path();
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    QString error;
    LoadTileImages(tiles, error);
    return error;
}
