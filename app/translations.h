// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The catalogues that make the game speak the player's language.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace drupo {

// The folder of the game's compiled catalogues, in its data folder: beside the
// program in a portable copy, with the pictures once installed.
QString TranslationsFolder();

// The language to speak, as the end of a catalogue's name ("pt_BR", "de"):
// the first of `uiLanguages` (best first, as QLocale::uiLanguages() gives
// them) that has a catalogue in `folder`, tried whole and then without its
// region. Empty when English, the language the game is written in, comes
// first, or when none has a catalogue.
QString CatalogueLanguage(const QStringList& uiLanguages, const QString& folder);

// Installs the game's catalogue for that language and Qt's own, which speaks
// for the standard buttons and the system's messages, where the system has it;
// for English, the game's English catalogue, which holds the plural forms.
// Returns the language, empty for English.
QString InstallTranslations(QCoreApplication& app, const QStringList& uiLanguages,
                            const QString& folder);

} // namespace drupo
