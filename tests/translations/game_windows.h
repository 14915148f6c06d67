// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Shared by the catalogue tests: the game's windows as a player meets them,
// built in a folder of their own under whatever catalogue the test installed.
#pragma once

#include "gallery.h"
#include "game_folder.h"
#include "main_window.h"
#include "message_window.h"
#include "random_source.h"
#include "rules_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTranslator>

#include <memory>

struct GameWindows {
    // Empty on success, otherwise why the game folder could not be made.
    QString Prepare() {
        const QString error = PrepareGameFolder(folder, tiles);
        if (!error.isEmpty())
            return error;
        form = std::make_unique<TForm1>(tiles, cues, random);
        form->show();
        form->MakeGallery();
        form->MakeFormRules();
        form->MakeMensagem();
        return {};
    }

    // The gallery as a finished game that made an entry opens it (with the
    // name box) or as the Gallery button opens it (without), shown modeless.
    TGallery* ShowGallery(bool withNameBox) {
        TGallery* gallery = form->Gallery;
        gallery->Edit1->setVisible(withNameBox);
        gallery->Label81->setVisible(withNameBox);
        gallery->AtualizaTela();
        gallery->show();
        return gallery;
    }

    QTemporaryDir folder;
    TileImages tiles;
    RecordingCues cues;
    drupo::SeededRandom random{1};
    std::unique_ptr<TForm1> form;
};

// Installs the catalogue at path; false when it cannot be read.
inline bool InstallCatalogue(const QString& path) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(path) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

// Removes every catalogue installed in the application.
inline void RemoveCatalogues() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
