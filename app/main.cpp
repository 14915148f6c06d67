// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Drupo: start-up, the message loop, and shutdown.
#include "application.h"
#include "bring_to_front.h"
#include "clock_seed.h"
#include "command_line.h"
#include "data_location.h"
#include "error_box.h"
#include "lazy_sound_cues.h"
#include "main_window.h"
#include "orderly_shutdown.h"
#include "picture_files.h"
#include "random_source.h"
#include "safe_file.h"
#include "settings.h"
#include "single_instance.h"
#include "tile_pictures.h"
#include "translations.h"
#include "working_folder.h"

#include <QIcon>
#include <QLocale>
#include <QPixmap>

#include <csignal>

namespace {

// A settings save older than this was cut short: no save takes so long.
constexpr int kSettingsSaveSeconds = 60;

// Looking the icon up reads every icon theme's index, a quarter of the work
// before the first frame: it waits for that frame, or for an error box.
// Without a themed icon, the one beside the pictures, read as they are read.
void SetWindowIcon() {
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(drupo::kApplicationId));
    if (icon.isNull() || icon.availableSizes().isEmpty())
        icon = QIcon(QPixmap::fromImage(ReadPng(QStringLiteral("drupo.png"))));
    QApplication::setWindowIcon(icon);
}

} // namespace

int main(int argc, char** argv) {
    // A closed standard output or error (a terminal gone, a pipe whose reader
    // ended) fails the write instead of ending the game unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    // A file-size limit fails the save that reaches it, which is reported,
    // instead of ending the game with its entries unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    const CommandLine commandLine = ReadCommandLine(argc, argv);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    DrupoApplication app(argc, argv);
    MakeDataFolderCurrent();
    drupo::InstallTranslations(app, QLocale::system().uiLanguages(), drupo::TranslationsFolder());
    // One game per records file, settled before the file is read, beside the
    // file this game saves (the player's own when the usual one is not theirs).
    const QString recordsPath = drupo::SessionRecordsPlace().path;
    if (drupo::SessionRecordsPlace().saves)
        drupo::MakeFolders(drupo::FolderOf(drupo::ResolvedPath(recordsPath)));
    SingleInstance instance(drupo::ResolvedPath(recordsPath));
    const SingleInstance::Role role = instance.Start();
    if (role == SingleInstance::Role::Forwarded)
        return 0;
    // No other save of the records can be under way while the lock is held; a
    // save of the settings, which every game shares, takes a moment at most.
    if (role == SingleInstance::Role::Running)
        drupo::RemoveInterruptedSaves(drupo::ResolvedPath(recordsPath));
    drupo::RemoveInterruptedSaves(drupo::SettingsFilePath(), kSettingsSaveSeconds);
    drupo::SeededRandom random(ClockSeed());
    TileImages tiles;
    QString error;
    if (!LoadTileImages(tiles, error)) {
        SetWindowIcon();
        ShowErrorBox(error);
        return 1;
    }
    LazySoundCues cues;
    TForm1 form(tiles, cues, random, commandLine.game);
    QObject::connect(&form, &TForm1::firstPainted, &cues, &LazySoundCues::Load,
                     Qt::QueuedConnection);
    // The shown window takes the icon up when it comes.
    QObject::connect(&form, &TForm1::firstPainted, &app, &SetWindowIcon, Qt::QueuedConnection);
    QObject::connect(&instance, &SingleInstance::bringToFrontRequested, &form,
                     [&form] { BringToFront(form); });
    OrderlyShutdown shutdown(form, [&form] { form.SaveFiles(); });
    form.showMaximized();
    const int status = app.exec();
    instance.StopListening();
    form.FormDestroy();
    return status;
}
