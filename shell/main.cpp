// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Drupo: start-up, the message loop, and shutdown.
#include "application.h"
#include "data_location.h"
#include "lazy_sound_cues.h"
#include "main_window.h"
#include "random_source.h"
#include "startup.h"

#include <QIcon>

int main(int argc, char** argv) {
    DrupoApplication app(argc, argv);
    MakeDataFolderCurrent();
    // The fallback icon has a relative path, so it is looked up from the current folder.
    app.setWindowIcon(QIcon::fromTheme(QString::fromLatin1(drupo::kApplicationId),
                                       QIcon(QStringLiteral("drupo.png"))));
    drupo::SeededRandom random(ClockSeed());
    TileImages tiles;
    QString error;
    if (!LoadTileImages(tiles, error)) {
        ShowErrorBox(error);
        return 1;
    }
    LazySoundCues cues;
    TForm1 form(tiles, cues, random);
    // Queued, so that the load runs from the event loop once the first paint has returned, and
    // does not hold it up. If a cue has already loaded the module, this call does nothing.
    QObject::connect(form.Image217, &BoardWidget::firstPainted, &cues, &LazySoundCues::Load,
                     Qt::QueuedConnection);
    form.showMaximized();
    const int status = app.exec();
    form.FormDestroy();
    return status;
}
