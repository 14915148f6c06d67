// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Loading the catalogues for the player's language.
#include "translations.h"

#include "data_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace drupo {

namespace {

const QString kGameCatalogue = QStringLiteral("drupo_");
const QString kQtCatalogue = QStringLiteral("qtbase_");

bool IsEnglish(const QString& name) {
    return name == u"en" || name.startsWith(u"en_");
}

} // namespace

QString TranslationsFolder() {
    return ProgramDataLocation().dataFolder + QStringLiteral("/translations");
}

QString CatalogueLanguage(const QStringList& uiLanguages, const QString& folder) {
    const QDir catalogues(folder);
    for (const QString& entry : uiLanguages) {
        QString name = entry;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (IsEnglish(name))
            return {};
        for (;;) {
            if (catalogues.exists(kGameCatalogue + name + QStringLiteral(".qm")))
                return name;
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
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
    if (language.isEmpty())
        return {};
    const std::pair<QString, QString> catalogues[] = {
        {kGameCatalogue + language, folder},
        {kQtCatalogue + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
    };
    for (const auto& [name, where] : catalogues) {
        auto* translator = new QTranslator(&app);
        if (translator->load(name, where))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    return language;
}

} // namespace drupo
