// Drupo: start-up, the message loop, and shutdown.
#include "application.h"
#include "data_location.h"
#include "lazy_sound_cues.h"
#include "main_window.h"
#include "random_source.h"
#include "startup.h"
#include "translations.h"

#include <QIcon>
#include <QLocale>

int main(int argc, char** argv) {
    DrupoApplication app(argc, argv);
    drupo::InstallTranslations(app, QLocale::system().uiLanguages(), drupo::TranslationsFolder());
    MakeDataFolderCurrent();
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
    QObject::connect(form.Image217, &BoardWidget::firstPainted, &cues, &LazySoundCues::Load,
                     Qt::QueuedConnection);
    form.showMaximized();
    const int status = app.exec();
    form.FormDestroy();
    return status;
}
