// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Under a catalogue that wraps every text and turns its letters into
// accented look-alikes ("[!! Ñéŵ ĝáɱé !!]"), every text of every window, tool
// tip, accessible name and description, question and error box shows so: a
// text that escaped translation is the one with plain ASCII letters, also
// where it is put into a translated text.
#include "game_windows.h"
#include "label3d.h"
#include "next_modal.h"
#include "records_store.h"
#include "settings.h"

#include "error_box.h"

#include <QAccessible>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kOpen = QStringLiteral("[!! ");
const QString kClose = QStringLiteral(" !!]");

// No word of the text is left in plain ASCII letters; numbers, punctuation and
// the letter of a shortcut's key ("+N" of Ctrl+N, the same in every language)
// are not words.
bool IsTranslated(QString text) {
    static const QRegularExpression shortcutKey(QStringLiteral("\\+[A-Z](?![A-Za-z])"));
    text.remove(shortcutKey);
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
}

// The texts a widget shows or gives a screen reader.
QStringList TextsOf(QWidget* widget) {
    QStringList texts{widget->toolTip(), widget->accessibleName(), widget->accessibleDescription()};
    if (widget->isWindow())
        texts << widget->windowTitle();
    if (auto* label = qobject_cast<QLabel*>(widget))
        texts << label->text();
    if (auto* label3d = qobject_cast<TLabel3D*>(widget))
        texts << label3d->Caption();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        texts << button->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        texts << box->title();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        texts << memo->toPlainText() << memo->placeholderText();
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget))
        texts << accessible->text(QAccessible::Name) << accessible->text(QAccessible::Description);
    return texts;
}

// "Class name: text" for every text of the window and its visible controls
// that shows bare.
QStringList Untranslated(QWidget* window) {
    QStringList bare;
    QList<QWidget*> widgets{window};
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->isVisibleTo(window))
            widgets << child;
    for (QWidget* widget : widgets)
        for (const QString& text : TextsOf(widget))
            if (!IsTranslated(text))
                bare << QStringLiteral("%1 %2: \"%3\"")
                            .arg(QString::fromLatin1(widget->metaObject()->className()),
                                 widget->objectName(), text);
    bare.removeDuplicates();
    return bare;
}

} // namespace

class TestPseudoTranslation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void bareTextIsSeen_data();
    void bareTextIsSeen();
    void everyWindowIsTranslated();
    void errorTextsAreTranslated();
};

void TestPseudoTranslation::initTestCase() {
    QVERIFY(InstallCatalogue(QStringLiteral(DRUPO_PSEUDO_CATALOGUE)));
}

// The check itself: it must tell a bare text from a translated one.
void TestPseudoTranslation::bareTextIsSeen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("translated");
    QTest::newRow("translated") << QStringLiteral("[!! Ñéŵ ĝáɱé !!]") << true;
    QTest::newRow("bare") << QStringLiteral("New game") << false;
    QTest::newRow("number") << QStringLiteral("1,234") << true;
    QTest::newRow("in a translated one") << QStringLiteral("[!! Šçóŕé: 12 !!]") << true;
    QTest::newRow("bare in a translated one") << QStringLiteral("[!! ŕéášóñ: it is !!]") << false;
    QTest::newRow("shortcut") << QStringLiteral("[!! Ķéýš: [!! Çţŕĺ !!]+N. !!]") << true;
    QTest::newRow("bare key name") << QStringLiteral("[!! Ķéýš: Ctrl+N. !!]") << false;
    QTest::newRow("lines") << QStringLiteral("[!! ŔÚĹÉŠ !!]\n\n[!! á\nƀ !!]\n") << true;
}

void TestPseudoTranslation::bareTextIsSeen() {
    QFETCH(QString, text);
    QFETCH(bool, translated);
    QCOMPARE(IsTranslated(text), translated);
}

void TestPseudoTranslation::everyWindowIsTranslated() {
    GameWindows windows;
    QCOMPARE(windows.Prepare(), QString());
    TForm1& form = *windows.form;

    QStringList bare = Untranslated(&form);
    for (bool withNameBox : {true, false}) {
        TGallery* gallery = windows.ShowGallery(withNameBox);
        bare += Untranslated(gallery);
        if (withNameBox) {
            // The question before the table is emptied, answered Cancel.
            OnNextModal(this, [&bare](QWidget* question) { bare += Untranslated(question); });
            gallery->BitBtn2Click();
        }
        gallery->hide();
    }
    form.Mensagem->show();
    bare += Untranslated(form.Mensagem);
    form.FormRules->show();
    bare += Untranslated(form.FormRules);
    form.FormRules->ToggleKeys(); // the page of keys behind F1
    bare += Untranslated(form.FormRules);
    QVERIFY2(bare.isEmpty(), qPrintable(bare.join(QLatin1Char('\n'))));
}

void TestPseudoTranslation::errorTextsAreTranslated() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir::setCurrent(folder.path()));
    // A message with the system's reason in it is wrapped whole.
    const auto wholeWrapped = [](const QString& text) {
        return text.startsWith(kOpen) && text.endsWith(kClose);
    };
    // A message whose other parts are file names, ours all.
    const auto wrappedBesides = [](QString text, const QStringList& paths) {
        for (const QString& path : paths)
            text.remove(QDir::toNativeSeparators(path));
        return IsTranslated(text);
    };
    TileImages tiles;
    QString noTile;
    QVERIFY(!LoadTileImages(tiles, noTile)); // no pictures here
    QVERIFY2(wholeWrapped(noTile), qPrintable(noTile));
    QVERIFY(QFile(folder.filePath("file")).open(QIODevice::WriteOnly));
    const QString unwritable =
        drupo::WriteSettings(folder.filePath("file/DRUPO.INI"), drupo::Settings{});
    QVERIFY2(wholeWrapped(unwritable), qPrintable(unwritable));
    // Settings and records in the place of a folder, and a records file that cannot be read.
    QVERIFY(QDir(folder.path()).mkdir("folder"));
    QString unreadableSettings;
    drupo::ReadSettings(folder.filePath("folder"), &unreadableSettings);
    QVERIFY2(wrappedBesides(unreadableSettings, {folder.filePath("folder")}),
             qPrintable(unreadableSettings));
    drupo::BestPlayers players;
    const QString notARecordsFile = drupo::LeArqRec(players, folder.filePath("folder"));
    QVERIFY2(wrappedBesides(notARecordsFile, {folder.filePath("folder")}),
             qPrintable(notARecordsFile));
    const QString unwritableRecords = drupo::GravaArqRec(players, folder.filePath("folder"));
    QVERIFY2(wrappedBesides(unwritableRecords, {folder.filePath("folder")}),
             qPrintable(unwritableRecords));
    QFile malformed(folder.filePath("DRUPO.REC"));
    QVERIFY(malformed.open(QIODevice::WriteOnly) &&
            malformed.write("                 Ann 12a45 3  3.62215000000000E+0004\r\n") > 0);
    malformed.close();
    const QString unreadable = drupo::LeArqRec(players, malformed.fileName());
    QVERIFY2(wrappedBesides(unreadable, {malformed.fileName() + ".bad", malformed.fileName()}),
             qPrintable(unreadable));

    QStringList bare;
    OnNextModal(this, [&bare](QWidget* box) { bare += Untranslated(box); });
    ShowErrorBox(QStringLiteral("[!! ţéẋţ !!]"));
    QVERIFY2(bare.isEmpty(), qPrintable(bare.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPseudoTranslation)
#include "test_pseudo_translation.moc"
