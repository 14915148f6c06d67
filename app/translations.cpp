// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Loading the catalogues for the player's language.
#include "translations.h"

#include "data_location.h"
#include "path_bytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <utility>
#include <vector>

namespace drupo {

namespace {

// CatalogueLanguage completes this with a language and ".qm", so "pt_BR" is looked up as
// "drupo_pt_BR.qm".
const QString kGameCatalogue = QStringLiteral("drupo_");
const QString kQtCatalogue = QStringLiteral("qtbase_");
const QString kEnglish = QStringLiteral("en");

bool IsEnglish(const QString& name) {
    // The underscore in the prefix matters: a bare "en" would also catch languages whose longer
    // codes merely begin with those letters.
    return name == u"en" || name.startsWith(u"en_");
}

} // namespace

QString TranslationsFolder() {
    return QtPath(ProgramDataLocation().dataFolder + QStringLiteral("/translations"));
}

QString CatalogueLanguage(const QStringList& uiLanguages, const QString& folder) {
    const QDir catalogues(folder);
    for (const QString& entry : uiLanguages) {
        QString name = entry;
        // QLocale::uiLanguages() writes "pt-BR" where the catalogues' names have "pt_BR".
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        // English ends the whole search, not just this entry: for "en-GB", "de" the result is
        // empty even if a German catalogue exists.
        if (IsEnglish(name))
            return {};
        // Each pass drops the last part: "zh_Hant_TW", then "zh_Hant", then "zh", all before the
        // next preferred language is looked at.
        for (;;) {
            if (catalogues.exists(kGameCatalogue + name + QStringLiteral(".qm")))
                return name;
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            // -1 means that no underscore is left; 0 would cut the name down to nothing.
            if (cut <= 0)
                break;
            name.truncate(cut);
        }
    }
    return {};
}

QString InstallTranslations(QCoreApplication& app, const QStringList& uiLanguages,
                            const QString& folder) {
    const QString language = CatalogueLanguage(uiLanguages, folder);
    // English, the language of the sources, still needs its catalogue for
    // the plural forms of a count ("1 tile left"); Qt has no English one.
    std::vector<std::pair<QString, QString>> catalogues = {
        {kGameCatalogue + (language.isEmpty() ? kEnglish : language), folder}};
    if (!language.isEmpty())
        catalogues.emplace_back(kQtCatalogue + language,
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const auto& [name, where] : catalogues) {
        // installTranslator() does not take ownership, so the application is the parent and keeps
        // the translator alive after this function returns.
        auto* translator = new QTranslator(&app);
        // load() shortens the name at underscores by itself, so "qtbase_pt_BR" can fall back to
        // "qtbase_pt".
        if (translator->load(name, where))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    return language;
}

} // namespace drupo
