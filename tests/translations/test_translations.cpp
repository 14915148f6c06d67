// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The catalogues in use: the language the game picks from the system's list,
// that it then speaks it (Qt's standard buttons too), with the plural forms of
// a count, and that every caption fits the box it is drawn in, in English and
// in every shipped language.
#include "translations.h"

#include "board_speech.h"
#include "game_windows.h"
#include "label3d.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

namespace {

const QString kFolder = QStringLiteral(DRUPO_TRANSLATIONS_DIR);

QStringList ShippedLanguages() {
    return QString::fromLatin1(DRUPO_LANGUAGES).split(QLatin1Char(','));
}

QString Describe(const QWidget* widget, const QString& text) {
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text);
}

// The widget's text and the width and height it needs to show it whole, or
// an empty text for a widget that shows none of its own.
struct Need {
    QString text;
    QSize size;
    QSize room;
};

Need PushButtonNeed(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // The label is the icon, a gap of four pixels, then the text.
    const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    const int width = button->fontMetrics().horizontalAdvance(button->text()) + iconWidth;
    return {button->text(), QSize(width, 0), QSize(contents.width(), 0)};
}

Need LabelNeed(const QLabel* label) {
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return {};
    const QRect room = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect text = label->fontMetrics().boundingRect(room, flags, label->text());
    return {label->text(), text.size(), room.size()};
}

Need WidgetNeed(const QWidget* widget) {
    if (const auto* label3d = qobject_cast<const TLabel3D*>(widget))
        return {label3d->Caption(), label3d->sizeHint(), label3d->size()};
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return LabelNeed(label);
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return PushButtonNeed(button);
    // A check box or radio item: its mark, the gap and the text, across.
    if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
        const auto* button = static_cast<const QAbstractButton*>(widget);
        return {button->text(), QSize(button->sizeHint().width(), 0), QSize(button->width(), 0)};
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        return {box->title(), QSize(title.right() + 1, 0), QSize(box->width(), 0)};
    }
    return {};
}

// The texts of a window that would be cut off: wider or taller than their
// box, a box that runs out of its parent, or two texts side by side that run
// into each other.
QStringList Misfits(QWidget* window) {
    QStringList misfits;
    QList<QWidget*> shown;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const Need need = WidgetNeed(widget);
        if (need.text.isEmpty())
            continue;
        shown.append(widget);
        if (need.size.width() > need.room.width() || need.size.height() > need.room.height())
            misfits << Describe(widget, need.text) + QStringLiteral(" needs %1 x %2 in %3 x %4")
                                                         .arg(need.size.width())
                                                         .arg(need.size.height())
                                                         .arg(need.room.width())
                                                         .arg(need.room.height());
        if (!widget->parentWidget()->contentsRect().contains(widget->geometry()))
            misfits << Describe(widget, need.text) + QStringLiteral(" runs out of its parent");
    }
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j) {
            const QWidget* a = shown[i];
            const QWidget* b = shown[j];
            if (a->parentWidget() != b->parentWidget())
                continue;
            // Only neighbours on one line: a box that grazes the next line's is no clash.
            const QRect both = a->geometry() & b->geometry();
            if (both.height() * 2 > std::min(a->height(), b->height()))
                misfits << Describe(a, WidgetNeed(a).text) + QStringLiteral(" runs into ") +
                               Describe(b, WidgetNeed(b).text);
        }
    return misfits;
}

// Each line of the rules shows as the translator broke it: none is wider than the memo.
QStringList RulesLinesWrapped(QPlainTextEdit* memo) {
    QStringList wrapped;
    const int room = memo->viewport()->width() - 2 * int(memo->document()->documentMargin()) - 1;
    for (const QString& line : memo->toPlainText().split(QLatin1Char('\n'))) {
        QString shown = line;
        while (shown.endsWith(QLatin1Char(' ')))
            shown.chop(1); // a blank at the end of a line takes no room
        const int width = memo->fontMetrics().horizontalAdvance(shown);
        if (width > room)
            wrapped << QStringLiteral("rules line \"%1\" is %2 wide in %3")
                           .arg(shown)
                           .arg(width)
                           .arg(room);
    }
    return wrapped;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        RemoveCatalogues();
        QLocale::setDefault(QLocale::system());
    }

    void pickedLanguage_data();
    void pickedLanguage();
    void installedCataloguesSpeakTheLanguage_data();
    void installedCataloguesSpeakTheLanguage();
    void countsTakeTheirPluralForm_data();
    void countsTakeTheirPluralForm();
    void captionsFitTheirBoxes_data();
    void captionsFitTheirBoxes();
};

void TestTranslations::pickedLanguage_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("picked");
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "en-US"} << "pt_BR";
    QTest::newRow("German alone") << QStringList{"de"} << "de";
    QTest::newRow("German of Austria") << QStringList{"de-AT"} << "de";
    QTest::newRow("Spanish of Mexico") << QStringList{"es-MX", "es"} << "es";
    QTest::newRow("French of Canada") << QStringList{"fr-CA"} << "fr";
    QTest::newRow("unknown, then French") << QStringList{"it-IT", "it", "fr-FR"} << "fr";
    QTest::newRow("English first") << QStringList{"en-US", "de-DE"} << "";
    QTest::newRow("English of Britain first") << QStringList{"en-GB", "fr"} << "";
    QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT", "pt"} << "";
    QTest::newRow("script and region") << QStringList{"zh-Hans-CN"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void TestTranslations::pickedLanguage() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, picked);
    QCOMPARE(drupo::CatalogueLanguage(uiLanguages, kFolder), picked);
}

void TestTranslations::installedCataloguesSpeakTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString& language : ShippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::installedCataloguesSpeakTheLanguage() {
    QFETCH(QString, language);
    const QString system = language.isEmpty() ? QStringLiteral("en-US") : language;
    QCOMPARE(drupo::InstallTranslations(*qApp, {QString(system).replace('_', '-')}, kFolder),
             language);
    // The game's own texts, and Qt's for the buttons of the game's question.
    const QString newGame = QCoreApplication::translate("TForm1", "New game");
    QMessageBox question(QMessageBox::NoIcon, QString(), QString(),
                         QMessageBox::Ok | QMessageBox::Cancel);
    const QString cancel = question.button(QMessageBox::Cancel)->text();
    if (language.isEmpty()) {
        QCOMPARE(newGame, QStringLiteral("New game"));
        QCOMPARE(cancel, QStringLiteral("Cancel"));
    } else {
        QVERIFY2(newGame != QStringLiteral("New game"), qPrintable(newGame));
        QVERIFY2(cancel != QStringLiteral("Cancel"), qPrintable(cancel));
    }
}

void TestTranslations::countsTakeTheirPluralForm_data() {
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("tilesLeft");
    QTest::addColumn<QString>("words");
    QTest::newRow("en, one tile") << "en-US" << 1343 << 1 << "Score 1,343, 1 tile left.";
    QTest::newRow("en, tiles") << "en-US" << 1343 << 187 << "Score 1,343, 187 tiles left.";
    QTest::newRow("en, none") << "en-GB" << 0 << 0 << "Score 0, 0 tiles left.";
    // A language without a catalogue is spoken in English, plurals and all.
    QTest::newRow("it, in English") << "it-IT" << 980 << 1 << "Score 980, 1 tile left.";
    QTest::newRow("de, one tile") << "de-DE" << 1343 << 1 << "1.343 Punkte, 1 Stein übrig.";
    QTest::newRow("de, tiles") << "de-DE" << 1343 << 2 << "1.343 Punkte, 2 Steine übrig.";
    // French counts nought in the singular.
    QTest::newRow("fr, none") << "fr-FR" << 980 << 0 << "Score 980, il reste 0 tuile.";
    QTest::newRow("fr, tiles") << "fr-FR" << 980 << 2 << "Score 980, il reste 2 tuiles.";
}

void TestTranslations::countsTakeTheirPluralForm() {
    QFETCH(QString, system);
    QFETCH(int, score);
    QFETCH(int, tilesLeft);
    QFETCH(QString, words);
    QLocale::setDefault(QLocale(system));
    drupo::InstallTranslations(*qApp, {system}, kFolder);
    QCOMPARE(BoardSpeech::TallyWords(score, tilesLeft), words);
}

void TestTranslations::captionsFitTheirBoxes_data() {
    installedCataloguesSpeakTheLanguage_data();
}

void TestTranslations::captionsFitTheirBoxes() {
    QFETCH(QString, language);
    if (!language.isEmpty())
        QVERIFY(InstallCatalogue(kFolder + QStringLiteral("/drupo_") + language));
    GameWindows windows;
    QCOMPARE(windows.Prepare(), QString());
    TForm1& form = *windows.form;

    QStringList misfits = Misfits(&form);
    for (bool withNameBox : {true, false}) {
        misfits += Misfits(windows.ShowGallery(withNameBox));
        form.Gallery->hide();
    }
    form.Mensagem->show();
    misfits += Misfits(form.Mensagem);
    form.FormRules->show();
    misfits += Misfits(form.FormRules);
    misfits += RulesLinesWrapped(form.FormRules->Memo1);
    misfits.removeDuplicates();
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
