// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The main window as a player meets it: clicks through the window on a board
// set through the engine, the displays, Back, level, mute, the end of a game,
// and the files written at shutdown.
#include "main_window.h"

#include "fixed_number.h"
#include "game_folder.h"
#include "next_modal.h"
#include "scripted_board.h"

#include "gallery.h"
#include "message_window.h"
#include "records_store.h"
#include "rules_window.h"
#include "scoring.h"
#include "settings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <array>
#include <functional>
#include <memory>

using drupo::Cue;

namespace {

drupo::BoardColours Board(const std::vector<std::string>& rows) {
    return ScriptedBoard(rows);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clickThroughTheWindowPlaysTheMove();
    void rightButtonOnTheBackdropRunsBack();
    void rightButtonCountsWhereItIsReleased();
    void largerTilePictureStaysInItsCell();
    void backButtonFollowsTheHistory();
    void levelBoxDealsAtOnceButNotWhileCreating();
    void muteSilencesOnlyTheMoveAndFailureCues();
    void endOfGameShowsTheMessageThenEmptiesTheBoard();
    void scoreShowsTheLocaleSeparator();
    void shutdownWritesSettingsAndRecords();
    void unwritableSettingsAreReportedAndRecordsStillWritten();
    void unwritableSettingsAreReportedAndRecordsStillWritten_data();
    void unwritableRecordsAreReportedAndSettingsStillWritten();
    void unreadableRecordsAreKeptAsideWithOneNotice();
    void namedEntryAndResetAreWrittenAtOnce();
    void failedWriteOnChangeIsReportedAndTheGameGoesOn();
    void helpButtonShowsTheRules();
    void theRulesListEveryCommandWithItsKeys();
    void eachWindowIsMadeOnItsFirstUse_data();
    void eachWindowIsMadeOnItsFirstUse();

private:
    void CreateForm();
    QPoint CellPoint(int column, int row) const;
    void Click(Qt::MouseButton button, QPoint windowPoint);
    void ClickCell(int column, int row, Qt::MouseButton button = Qt::LeftButton);
    void ClickWidget(QWidget* widget);
    QRgb BoardPixel(int column, int row) const;
    void OnNextModal(std::function<void(QWidget*)> action) {
        ::OnNextModal(scope_.get(), std::move(action));
    }

    QTemporaryDir dir_;
    TileImages tiles_;
    RecordingCues cues_;
    FixedNumber random_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<QObject> scope_ = std::make_unique<QObject>(); // one test's modal polls
};

void TestMainWindow::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString error = PrepareGameFolder(dir_, tiles_);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestMainWindow::init() {
    QFile::remove(QStringLiteral("DRUPO.REC"));
    QFile::remove(QStringLiteral("DRUPO.REC.bad"));
    QDir(dir_.filePath("config")).removeRecursively();
    cues_.played.clear();
    random_.draws = 0;
}

void TestMainWindow::cleanup() {
    scope_ = std::make_unique<QObject>();
    form_.reset();
}

void TestMainWindow::CreateForm() {
    form_ = std::make_unique<TForm1>(tiles_, cues_, random_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

QPoint TestMainWindow::CellPoint(int column, int row) const {
    const QRect cell = form_->Image217->CellRect(drupo::IndicePeca(column, row));
    return form_->Image217->mapTo(form_.get(), cell.center());
}

void TestMainWindow::Click(Qt::MouseButton button, QPoint windowPoint) {
    QTest::mouseClick(form_->windowHandle(), button, {}, windowPoint);
}

void TestMainWindow::ClickCell(int column, int row, Qt::MouseButton button) {
    Click(button, CellPoint(column, row));
}

void TestMainWindow::ClickWidget(QWidget* widget) {
    Click(Qt::LeftButton, widget->mapTo(form_.get(), widget->rect().center()));
}

QRgb TestMainWindow::BoardPixel(int column, int row) const {
    const QImage image = form_->Image217->grab().toImage();
    return image.pixel(form_->Image217->CellRect(drupo::IndicePeca(column, row)).center());
}

void TestMainWindow::clickThroughTheWindowPlaysTheMove() {
    CreateForm();
    form_->Game().DealBoard(Board({"1.", "22", "33"}));
    QCOMPARE(form_->Panel4->text(), QStringLiteral("5"));
    QCOMPARE(form_->Panel5->text(), QStringLiteral("0"));

    ClickCell(1, 11);

    const QRgb blue = tiles_[1].toImage().pixel(16, 16);
    const QRgb green = tiles_[3].toImage().pixel(16, 16);
    QCOMPARE(BoardPixel(1, 11), blue); // the 1 fell onto the gap
    QCOMPARE(BoardPixel(1, 12), green);
    QVERIFY(BoardPixel(1, 10) != blue); // the backdrop shows where it was
    QVERIFY(BoardPixel(2, 11) != tiles_[2].toImage().pixel(16, 16));
    QCOMPARE(form_->Panel4->text(), QStringLiteral("3"));
    const int score = form_->Game().Current().Score;
    const int timeTerm = score - drupo::TilesLeftBonus(4, 3) - 8;
    QVERIFY(timeTerm >= 0 && timeTerm <= 120 && timeTerm % 3 == 0);
    QCOMPARE(form_->Panel5->text(), QLocale().toString(score));
    QCOMPARE(cues_.played, std::vector<Cue>{Cue::Move});

    // A left click on the backdrop where a tile was does nothing.
    ClickCell(1, 10);
    QCOMPARE(form_->Game().Current().Score, score);
}

void TestMainWindow::rightButtonOnTheBackdropRunsBack() {
    CreateForm();
    form_->Game().DealBoard(Board({"1.", "22", "33"}));
    ClickCell(1, 11);
    QVERIFY(!form_->Game().Cell(drupo::IndicePeca(1, 10)).visible);
    ClickCell(1, 10, Qt::RightButton);
    QCOMPARE(cues_.played, (std::vector<Cue>{Cue::Move, Cue::Back}));
    QVERIFY(form_->Game().Cell(drupo::IndicePeca(1, 10)).visible);
    QCOMPARE(form_->Panel4->text(), QStringLiteral("5"));
    QCOMPARE(form_->Panel5->text(), QStringLiteral("0"));
    QCOMPARE(BoardPixel(2, 11), tiles_[2].toImage().pixel(16, 16));
}

void TestMainWindow::rightButtonCountsWhereItIsReleased() {
    CreateForm();
    form_->Game().DealBoard(Board({"1.", "22", "33"}));
    ClickCell(1, 11);
    QCOMPARE(form_->Game().BackCount(), 2);
    QWindow* window = form_->windowHandle();
    const QPoint sidePanel = form_->Panel3->mapTo(form_.get(), QPoint(50, 280));
    const QPoint outside(form_->width() + 20, form_->height() / 2);

    // Pressed on the board, released over the side panel or outside the window: no Back.
    for (const QPoint release : {sidePanel, outside}) {
        QTest::mousePress(window, Qt::RightButton, {}, CellPoint(1, 12));
        QTest::mouseRelease(window, Qt::RightButton, {}, release);
        QCOMPARE(form_->Game().BackCount(), 2);
    }
    // Pressed on the side panel, released over the board: Back.
    QTest::mousePress(window, Qt::RightButton, {}, sidePanel);
    QTest::mouseRelease(window, Qt::RightButton, {}, CellPoint(5, 5));
    QCOMPARE(form_->Game().BackCount(), 1);
    QCOMPARE(cues_.played, (std::vector<Cue>{Cue::Move, Cue::Back}));
}

void TestMainWindow::largerTilePictureStaysInItsCell() {
    TileImages big = tiles_;
    QPixmap red(40, 40);
    red.fill(Qt::red);
    big[1] = red;
    form_ = std::make_unique<TForm1>(big, cues_, random_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    form_->Game().DealBoard(Board({"1.", "1."}));
    const QImage image = form_->Image217->grab().toImage();
    const QPoint cell = form_->Image217->CellRect(drupo::IndicePeca(1, drupo::kRows)).topLeft();
    QCOMPARE(image.pixel(cell + QPoint(31, 31)), QColor(Qt::red).rgb());
    // Right of it the backdrop shows, and below the cell above the next tile starts.
    QVERIFY(image.pixel(cell + QPoint(35, 10)) != QColor(Qt::red).rgb());
    QVERIFY(image.pixel(cell + QPoint(35, -20)) != QColor(Qt::red).rgb());
    QCOMPARE(image.pixel(cell + QPoint(10, -1)), QColor(Qt::red).rgb());
}

void TestMainWindow::backButtonFollowsTheHistory() {
    CreateForm();
    form_->Game().DealBoard(Board({"3.", "22", "11", "44"}));
    QVERIFY(!form_->SpeedButton5->isEnabled());
    // The disabled glyph is not the normal one.
    const QIcon icon = form_->SpeedButton5->icon();
    QVERIFY(icon.pixmap(16, 16, QIcon::Normal).toImage() !=
            icon.pixmap(16, 16, QIcon::Disabled).toImage());
    ClickCell(1, 10); // the 2s
    QVERIFY(form_->SpeedButton5->isEnabled());
    ClickWidget(form_->SpeedButton5);
    QVERIFY(!form_->SpeedButton5->isEnabled());
    QCOMPARE(form_->Game().Current().TilesLeft, 7);
}

void TestMainWindow::levelBoxDealsAtOnceButNotWhileCreating() {
    drupo::WriteSettings(drupo::SettingsFilePath(), {QStringLiteral("Ann"), 5, false});
    CreateForm();
    // Creation set the box to 5 colours and dealt exactly once.
    QVERIFY(form_->findChildren<QRadioButton*>().at(1)->isChecked());
    QCOMPARE(random_.draws, 1);
    QCOMPARE(form_->Game().Number(), (drupo::GameNumber{5, 0}));

    ClickWidget(form_->findChildren<QRadioButton*>().at(2));
    QCOMPARE(form_->Game().Level(), 6);
    QCOMPARE(random_.draws, 2);
    QCOMPARE(form_->Game().Number(), (drupo::GameNumber{6, 0}));
}

void TestMainWindow::muteSilencesOnlyTheMoveAndFailureCues() {
    CreateForm();
    ClickWidget(form_->CheckBox1);
    QVERIFY(form_->CheckBox1->isChecked());
    form_->Game().DealBoard(Board({"1.", "22", "33"}));
    ClickCell(1, 10); // fails
    ClickCell(1, 11); // removes the 2s
    QVERIFY(cues_.played.empty());
    ClickWidget(form_->SpeedButton5);
    QCOMPARE(cues_.played, std::vector<Cue>{Cue::Back});
}

void TestMainWindow::endOfGameShowsTheMessageThenEmptiesTheBoard() {
    CreateForm();
    // A full table of better games: this one makes no entry.
    for (int rank = 1; rank <= drupo::kRanks; ++rank)
        form_->BestPlayers().Recs(4, rank) = {QStringLiteral("Ann"), 1000000, 0, 36221.5};
    form_->Game().DealBoard(Board({"3.", "22"}));
    bool sawMessage = false;
    bool cellsShownWhileOpen = false;
    OnNextModal([&](QWidget* modal) {
        sawMessage = modal == form_->Mensagem;
        cellsShownWhileOpen = form_->Game().Cell(drupo::IndicePeca(1, 12)).visible;
        QTest::keyClick(modal, Qt::Key_Return);
    });
    ClickCell(1, 12);
    QVERIFY(sawMessage);
    QVERIFY(cellsShownWhileOpen);
    QCOMPARE(cues_.played, (std::vector<Cue>{Cue::Move, Cue::GameOver}));
    for (int i = 0; i < drupo::kCells; ++i)
        QVERIFY(!form_->Game().Cell(i).visible);
    QVERIFY(BoardPixel(1, 12) != tiles_[3].toImage().pixel(16, 16));
    QVERIFY(!form_->SpeedButton5->isEnabled());
    QCOMPARE(form_->Panel4->text(), QStringLiteral("1"));
}

void TestMainWindow::scoreShowsTheLocaleSeparator() {
    CreateForm();
    // A failed click with many tiles left scores less than a thousand.
    form_->Game().DealBoard(Board(
        {"121212121212121212", "212121212121212121", "121212121212121212", "212121212121212133"}));
    ClickCell(1, 12);
    QVERIFY(form_->Game().Current().Score < 1000);
    QVERIFY(!form_->Panel5->text().contains(u','));
    // A whole board of one colour in one click: over ten million.
    form_->Game().DealBoard(
        Board(std::vector<std::string>(drupo::kRows, std::string(drupo::kColumns, '1'))));
    OnNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    ClickCell(1, 1);
    const int score = form_->Game().Current().Score;
    QVERIFY(score > 10000000);
    QCOMPARE(form_->Panel5->text().count(u','), 2);
    QCOMPARE(form_->Panel5->text(), QLocale().toString(score));
}

void TestMainWindow::shutdownWritesSettingsAndRecords() {
    CreateForm();
    QVERIFY(!QFile::exists(drupo::SettingsFilePath()));
    ClickWidget(form_->findChildren<QRadioButton*>().at(2));
    ClickWidget(form_->CheckBox1);
    ClickWidget(form_->SpeedButton4);
    QTRY_VERIFY(!form_->isVisible());
    form_->FormDestroy();
    const drupo::Settings saved = drupo::ReadSettings(drupo::SettingsFilePath());
    QCOMPARE(saved.Level, 6);
    QCOMPARE(saved.Mute, true);
    QFile records(QStringLiteral("DRUPO.REC"));
    QVERIFY(records.open(QIODevice::ReadOnly));
    QCOMPARE(records.size(), qint64(2340));
}

void TestMainWindow::unwritableSettingsAreReportedAndRecordsStillWritten() {
    QFETCH(bool, folderAtFileFromTheStart);
    QFETCH(QString, reason);
    const QString path = drupo::SettingsFilePath();
    QStringList shown;
    const auto note = [&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            shown << box->windowTitle() + "|" + box->text();
        modal->close();
    };
    if (folderAtFileFromTheStart) {
        // A folder where the settings file must go stops even root.
        QVERIFY(QDir().mkpath(path));
    } else {
        const QString folder = QFileInfo(path).path();
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly)); // a file where its folder must go
    }
    OnNextModal(note);
    CreateForm();
    if (folderAtFileFromTheStart) {
        // Said once at the start, with the reason; the game starts on the
        // defaults, and the exit says it no more.
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shown.takeFirst(), "Drupo|Unable to read " + path + ": " + reason +
                                        ". The game starts with the default settings, and does "
                                        "not save them over it.");
        form_->FormDestroy();
        QCOMPARE(shown.size(), 0);
    } else {
        QCOMPARE(shown.size(), 0);
        form_->FormDestroy();
        QCOMPARE(shown.size(), 1);
        const QString said =
            "Drupo|The settings (player name, level and Mute) could not be saved in " + path + ": ";
        QVERIFY2(shown.first().startsWith(said), qPrintable(shown.first()));
        QVERIFY2(shown.first().endsWith(". The next game starts with the settings saved before."),
                 qPrintable(shown.first()));
    }
    QVERIFY(QFile::exists(QStringLiteral("DRUPO.REC")));
}

void TestMainWindow::unwritableSettingsAreReportedAndRecordsStillWritten_data() {
    QTest::addColumn<bool>("folderAtFileFromTheStart");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder at the file") << true << QStringLiteral("not a regular file");
    // The system's own words, whatever they are.
    QTest::newRow("a file at the folder") << false << QString();
}

void TestMainWindow::unwritableRecordsAreReportedAndSettingsStillWritten() {
    CreateForm();
    QVERIFY(QDir().mkdir(QStringLiteral("DRUPO.REC")));
    QString shown;
    OnNextModal([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            shown = box->text();
        modal->close();
    });
    form_->FormDestroy();
    QDir().rmdir(QStringLiteral("DRUPO.REC"));
    QVERIFY2(shown.contains(QStringLiteral("DRUPO.REC")), qPrintable(shown));
    QVERIFY(QFile::exists(drupo::SettingsFilePath()));
}

void TestMainWindow::unreadableRecordsAreKeptAsideWithOneNotice() {
    const QByteArray damaged = "                 Ann 98x0 3  3.62215000000000E+0004\r\n";
    const QByteArray earlier = "an earlier unreadable file";
    for (const auto& [name, bytes] :
         {std::pair{"DRUPO.REC", damaged}, {"DRUPO.REC.bad", earlier}}) {
        QFile file(QString::fromLatin1(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QStringList shown;
    OnNextModal([&](QWidget* modal) {
        shown << qobject_cast<QMessageBox*>(modal)->text();
        modal->close();
    });
    CreateForm();
    QTRY_COMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QDir::current().filePath("DRUPO.REC.bad.1")),
             qPrintable(shown.first()));
    QVERIFY(form_->BestPlayers().Recs(4, 1) == drupo::TRecEntry{});
    form_->FormDestroy();
    QCOMPARE(shown.size(), 1);

    const auto bytesOf = [](const char* name) {
        QFile file(QString::fromLatin1(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QCOMPARE(bytesOf("DRUPO.REC.bad"), earlier);
    QCOMPARE(bytesOf("DRUPO.REC.bad.1"), damaged);
    QCOMPARE(bytesOf("DRUPO.REC"), drupo::FormatRecords(drupo::BestPlayers{}));
    QFile::remove(QStringLiteral("DRUPO.REC.bad.1"));
}

// The records file as the game would write the tables now.
static QByteArray RecordsOnDisk() {
    QFile records(QStringLiteral("DRUPO.REC"));
    return records.open(QIODevice::ReadOnly) ? records.readAll() : QByteArray();
}

void TestMainWindow::namedEntryAndResetAreWrittenAtOnce() {
    CreateForm();
    form_->Game().DealBoard(Board({"3.", "22"}));
    OnNextModal([](QWidget* gallery) {
        auto* name = gallery->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        name->setText(QStringLiteral("Ann"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    ClickCell(1, 12);
    // Named, and on disk before any exit.
    QCOMPARE(form_->BestPlayers().Recs(4, 1).Name, QStringLiteral("Ann"));
    QCOMPARE(RecordsOnDisk(), drupo::FormatRecords(form_->BestPlayers()));

    // Reset, answered OK: the emptied table is on disk while the gallery is still open.
    QByteArray whileOpen;
    OnNextModal([&](QWidget* gallery) {
        OnNextModal([](QWidget* question) {
            qobject_cast<QMessageBox*>(question)->button(QMessageBox::Ok)->click();
        });
        gallery->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
        whileOpen = RecordsOnDisk();
    });
    ClickWidget(form_->SpeedButton3);
    QCOMPARE(whileOpen, drupo::FormatRecords(drupo::BestPlayers{}));
}

void TestMainWindow::failedWriteOnChangeIsReportedAndTheGameGoesOn() {
    CreateForm();
    QVERIFY(QDir().mkdir(QStringLiteral("DRUPO.REC")));
    form_->Game().DealBoard(Board({"3.", "22"}));
    QString shown;
    OnNextModal([&](QWidget* gallery) {
        OnNextModal([&](QWidget* box) {
            shown = qobject_cast<QMessageBox*>(box)->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::keyClick(gallery->findChild<QLineEdit*>(QStringLiteral("Edit1")), Qt::Key_Return);
    });
    ClickCell(1, 12);
    QDir().rmdir(QStringLiteral("DRUPO.REC"));
    QVERIFY2(shown.contains(QStringLiteral("DRUPO.REC")), qPrintable(shown));
    // The game goes on: the entry is kept in memory and a new game deals.
    QVERIFY(form_->isVisible());
    QCOMPARE(form_->BestPlayers().Recs(4, 1).Score, form_->Game().Current().Score);
    ClickWidget(form_->SpeedButton1);
    QCOMPARE(form_->Panel4->text(), QStringLiteral("216"));
}

void TestMainWindow::helpButtonShowsTheRules() {
    CreateForm();
    QString title;
    OnNextModal([&](QWidget* modal) {
        title = modal->windowTitle();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    ClickWidget(form_->SpeedButton6);
    QCOMPARE(title, QStringLiteral("Drupo rules"));
}

void TestMainWindow::theRulesListEveryCommandWithItsKeys() {
    CreateForm();
    QString page;
    OnNextModal([&](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_F1);
        page = static_cast<TFormRules*>(modal)->KeysMemo->toPlainText();
    });
    ClickWidget(form_->SpeedButton6);
    QCOMPARE(page, QStringLiteral(
                       "KEYS\n"
                       "\n"
                       "Arrows: move the cursor one cell.\n"
                       "Home, End: the cursor to the start or end of its row.\n"
                       "Page Up, Page Down: the cursor to the top or bottom of its column.\n"
                       "Space, Enter: play the tile under the cursor.\n"
                       "Ctrl+Z, Backspace: Back (so does the right mouse button).\n"
                       "Ctrl+Shift+Z, Ctrl+Y: Redo, a move taken back played again.\n"
                       "Ctrl+N, F2: New game.\n"
                       "Ctrl+R: Restart, the same game again from its deal.\n"
                       "Ctrl+Shift+N: play a game by its number, such as 5-123456789.\n"
                       "Ctrl+4, Ctrl+5, Ctrl+6: play with 4, 5 or 6 colors (deals a new game).\n"
                       "Ctrl+M: Mute on or off.\n"
                       "F1: the rules; F1 again: these keys.\n"
                       "Ctrl+G: the gallery of best players.\n"
                       "Ctrl+Q: Exit.\n"
                       "\n"
                       "In the gallery, Esc asks to reset the table.\n"));
}

void TestMainWindow::eachWindowIsMadeOnItsFirstUse_data() {
    QTest::addColumn<QString>("opener");
    QTest::newRow("Gallery button") << "gallery";
    QTest::newRow("Help button") << "help";
    QTest::newRow("game end without an entry") << "game end";
    QTest::newRow("game end with an entry") << "entry";
}

void TestMainWindow::eachWindowIsMadeOnItsFirstUse() {
    QFETCH(QString, opener);
    form_ = std::make_unique<TForm1>(tiles_, cues_, random_);
    QSignalSpy firstFrame(form_->Image217, &BoardWidget::firstPainted);
    form_->show();
    // What follows the first frame has run.
    QTRY_COMPARE(firstFrame.count(), 1);
    QCoreApplication::processEvents();
    const auto made = [this] {
        return std::array<QWidget*, 3>{form_->Gallery, form_->FormRules, form_->Mensagem};
    };
    QCOMPARE(made(), (std::array<QWidget*, 3>{}));

    if (opener == "game end")
        for (int rank = 1; rank <= drupo::kRanks; ++rank)
            form_->BestPlayers().Recs(4, rank) = {QStringLiteral("Ann"), 1000000, 0, 36221.5};
    const auto open = [&] {
        if (opener == "gallery")
            ClickWidget(form_->SpeedButton3);
        else if (opener == "help")
            ClickWidget(form_->SpeedButton6);
        else {
            form_->Game().DealBoard(Board({"3.", "22"}));
            ClickCell(1, 12);
        }
    };
    QWidget* first = nullptr;
    OnNextModal([&](QWidget* modal) { first = modal; });
    open();
    QVERIFY(first);
    const std::array<QWidget*, 3> expected = {
        opener == "gallery" || opener == "entry" ? first : nullptr,
        opener == "help" ? first : nullptr, opener == "game end" ? first : nullptr};
    QCOMPARE(made(), expected);

    // Shown again, it is the same window.
    QWidget* second = nullptr;
    OnNextModal([&](QWidget* modal) { second = modal; });
    open();
    QCOMPARE(second, first);
    QCOMPARE(made(), expected);
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
