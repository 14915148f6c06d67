// Under a catalogue that wraps every text as "[!! text !!]", every text of
// every window, tool tip, accessible name and description, question and
// error box shows wrapped: a text that escaped translation shows bare.
#include "game_windows.h"
#include "label3d.h"
#include "next_modal.h"
#include "settings.h"

#include "application.h"

#include <QAccessible>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kOpen = QStringLiteral("[!! ");
const QString kClose = QStringLiteral(" !!]");

// True when nothing of the text is left to read once every wrapped part,
// innermost first, is taken out: numbers and punctuation are not words.
bool IsWrapped(QString text) {
    for (qsizetype open; (open = text.lastIndexOf(kOpen)) >= 0;) {
        const qsizetype close = text.indexOf(kClose, open);
        if (close < 0)
            return false;
        text.remove(open, close + kClose.size() - open);
    }
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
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
            if (!IsWrapped(text))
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
    void wrappingIsSeen_data();
    void wrappingIsSeen();
    void everyWindowIsTranslated();
    void errorTextsAreTranslated();
};

void TestPseudoTranslation::initTestCase() {
    QVERIFY(InstallCatalogue(QStringLiteral(DRUPO_PSEUDO_CATALOGUE)));
}

// The check itself: it must tell a bare text from a wrapped one.
void TestPseudoTranslation::wrappingIsSeen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("wrapped") << "[!! New game !!]" << true;
    QTest::newRow("bare") << "New game" << false;
    QTest::newRow("number") << "1,234" << true;
    QTest::newRow("nested") << "[!! [!! Score !!]: 12 !!]" << true;
    QTest::newRow("bare part") << "[!! Score !!]: points" << false;
    QTest::newRow("lines") << "[!! RULES !!]\n\n[!! a\nb !!]\n" << true;
    QTest::newRow("unclosed") << "[!! Score" << false;
}

void TestPseudoTranslation::wrappingIsSeen() {
    QFETCH(QString, text);
    QFETCH(bool, wrapped);
    QCOMPARE(IsWrapped(text), wrapped);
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
    QVERIFY2(bare.isEmpty(), qPrintable(bare.join(QLatin1Char('\n'))));
}

void TestPseudoTranslation::errorTextsAreTranslated() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir::setCurrent(folder.path()));
    // A message with a file name and the system's reason in it is wrapped whole.
    const auto wholeWrapped = [](const QString& text) {
        return text.startsWith(kOpen) && text.endsWith(kClose);
    };
    TileImages tiles;
    QString noTile;
    QVERIFY(!LoadTileImages(tiles, noTile)); // no pictures here
    QVERIFY2(wholeWrapped(noTile), qPrintable(noTile));
    QVERIFY(QFile(folder.filePath("file")).open(QIODevice::WriteOnly));
    const QString unwritable =
        drupo::WriteSettings(folder.filePath("file/DRUPO.INI"), drupo::Settings{});
    QVERIFY2(wholeWrapped(unwritable), qPrintable(unwritable));

    QStringList bare;
    OnNextModal(this, [&bare](QWidget* box) { bare += Untranslated(box); });
    ShowErrorBox(QStringLiteral("[!! text !!]"));
    QVERIFY2(bare.isEmpty(), qPrintable(bare.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPseudoTranslation)
#include "test_pseudo_translation.moc"
