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
#include "game_number.h"
#include "message_window.h"
#include "number_text.h"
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
#include <bitset>
#include <cstdlib>
#include <functional>
#include <memory>

using drupo::Cue;

namespace {

// The strings are the lowest rows of the board from the top down, filled from column 1. With
// {"1.", "22", "33"} the 1 is at (1, 10), the 2s lie in row 11 and the 3s in row 12, the bottom
// row. A dot is an empty cell, and a digit is a tile number that also indexes tiles_.
drupo::BoardColours Board(const std::vector<std::string>& rows) {
    return ScriptedBoard(rows);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. initTestCase, init and cleanup
// are its own hooks and not tests, and a slot ending in _data fills the table for the test of the
// same name. init and cleanup run around each data row too, so every row starts with no form.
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
    void pointerMarksTheGroupUnderIt_data();
    void pointerMarksTheGroupUnderIt();
    void markIsDrawnOverTheGroupAlone();
    void markFollowsTheBoard();
    void pointerMoveRepaintsOnlyWhatItsMarkChanged();
    void keyboardCursorMarksItsGroup();
    void redoKeysAndButtonFollowTheHistory();
    void restartDealsTheSameGameAgain();
    void playGameNumberRefusesWhatIsNoNumber_data();
    void playGameNumberRefusesWhatIsNoNumber();
    void playGameNumberDealsThatGameAtItsLevel();
    void firstGameCanBeGiven();

private:
    void CreateForm();
    // Column and row count from 1 at the top left, so (1, 12) is the bottom left cell. The point
    // returned is in window coordinates, as Click and Point expect.
    QPoint CellPoint(int column, int row) const;
    void Click(Qt::MouseButton button, QPoint windowPoint);
    void ClickCell(int column, int row, Qt::MouseButton button = Qt::LeftButton);
    void ClickWidget(QWidget* widget);
    void Point(QPoint windowPoint);
    void Key(const QString& keys);
    QRgb BoardPixel(int column, int row) const;
    // The cells marked on the board, once the window has caught up with the
    // last command, and what the side panel says of the group.
    std::bitset<drupo::kCells> Marked() const;
    QString GroupFigure() const;
    // Hides the free function of the same name, hence the :: in the body. It ties the action to
    // scope_, so that a poll still waiting when a test ends goes away with that scope. Arm it
    // before the step that opens the window, because a modal window holds up that step until it
    // closes.
    void OnNextModal(std::function<void(QWidget*)> action) {
        ::OnNextModal(scope_.get(), std::move(action));
    }

    QTemporaryDir dir_;
    TileImages tiles_;
    RecordingCues cues_;
    // Supplies the number of each new game, 0 in these tests, and counts in draws how often it was
    // asked. A deal from a given number or a restart must leave that count alone.
    FixedNumber random_;
    // Declared after the cues and the number source, which the form goes on using after its
    // construction, so that it is destroyed before them.
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<QObject> scope_ = std::make_unique<QObject>(); // one test's modal polls
};

void TestMainWindow::initTestCase() {
    // The expected texts have commas, such as "5,027", and the tests format scores with QLocale().
    // Fixing the default locale makes both independent of the machine's own settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Returns an empty text on success and the reason otherwise. A failure in initTestCase makes
    // Qt Test skip all the test functions, so none runs without its folder and tiles.
    const QString error = PrepareGameFolder(dir_, tiles_);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Each test starts without records or settings, so it meets empty tables and the default level
// unless it writes files itself. QFile::remove does not delete a folder, so a test that puts a
// folder at DRUPO.REC has to remove it on its own.
void TestMainWindow::init() {
    QFile::remove(QStringLiteral("DRUPO.REC"));
    QFile::remove(QStringLiteral("DRUPO.REC.bad"));
    // Recursive because a test may leave a folder where the settings file goes, or a file where
    // its folder goes.
    QDir(dir_.filePath("config")).removeRecursively();
    cues_.played.clear();
    random_.draws = 0;
}

// Runs after a failed test as well. The waiting modal polls go first, so that none can fire while
// the form is being destroyed.
void TestMainWindow::cleanup() {
    scope_ = std::make_unique<QObject>();
    form_.reset();
}

void TestMainWindow::CreateForm() {
    // With no game number given, the form draws one from random_ during its construction. Tests
    // that count draws therefore expect 1 after this call.
    form_ = std::make_unique<TForm1>(tiles_, cues_, random_);
    form_->show();
    // Clicks and keys are sent to the native window, which must be on screen to pass them on. A
    // failed QVERIFY leaves only this helper; the test is then already marked as failed.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

// The cell's rectangle is in the coordinates of the board widget, so its centre is mapped to the
// window. An empty cell has a rectangle as well, which lets tests click where no tile is.
QPoint TestMainWindow::CellPoint(int column, int row) const {
    const QRect cell = form_->Image217->CellRect(drupo::IndicePeca(column, row));
    return form_->Image217->mapTo(form_.get(), cell.center());
}

// The event goes to the window and not to a widget, so Qt itself finds the widget under the point,
// as it does for a real click. A widget that is covered or disabled thus behaves as it would for a
// player.
void TestMainWindow::Click(Qt::MouseButton button, QPoint windowPoint) {
    QTest::mouseClick(form_->windowHandle(), button, {}, windowPoint);
}

void TestMainWindow::ClickCell(int column, int row, Qt::MouseButton button) {
    Click(button, CellPoint(column, row));
}

void TestMainWindow::ClickWidget(QWidget* widget) {
    Click(Qt::LeftButton, widget->mapTo(form_.get(), widget->rect().center()));
}

void TestMainWindow::Point(QPoint windowPoint) {
    QTest::mouseMove(form_->windowHandle(), windowPoint);
}

// Reads the portable key names, such as "Ctrl+Shift+Z", and sends the first combination of the
// sequence only. It goes to the window, so shortcuts and focus decide who gets it.
void TestMainWindow::Key(const QString& keys) {
    const QKeySequence sequence = QKeySequence::fromString(keys);
    QTest::keyClick(form_->windowHandle(), sequence[0].key(), sequence[0].keyboardModifiers());
}

std::bitset<drupo::kCells> TestMainWindow::Marked() const {
    // A mark may be brought up to date by a queued event, so the queue is emptied before the mark
    // is read.
    QCoreApplication::processEvents();
    return form_->Image217->Mark();
}

QString TestMainWindow::GroupFigure() const {
    QCoreApplication::processEvents();
    // A hidden label counts as no figure, whatever text it still holds. The null string returned
    // then compares equal to the empty texts in the data rows.
    return form_->GroupLabel->isVisible() ? form_->GroupLabel->text() : QString();
}

namespace {

// Turns column and row pairs into the board's bit set, one bit per cell index, so that expected
// groups can be written as they are seen on the board.
std::bitset<drupo::kCells> Cells(std::initializer_list<std::pair<int, int>> cells) {
    std::bitset<drupo::kCells> set;
    for (const auto& [column, row] : cells)
        set.set(drupo::IndicePeca(column, row));
    return set;
}

} // namespace

QRgb TestMainWindow::BoardPixel(int column, int row) const {
    // grab() renders the widget at the time of the call, so the picture shows the present board
    // even if no paint event has been handled since the last command.
    const QImage image = form_->Image217->grab().toImage();
    return image.pixel(form_->Image217->CellRect(drupo::IndicePeca(column, row)).center());
}

void TestMainWindow::clickThroughTheWindowPlaysTheMove() {
    CreateForm();
    form_->Game().DealBoard(Board({"1.", "22", "33"}));
    // One 1, two 2s and two 3s make five tiles, and a dealt board starts with a score of 0.
    QCOMPARE(form_->Panel4->text(), QStringLiteral("5"));
    QCOMPARE(form_->Panel5->text(), QStringLiteral("0"));

    // Takes the two 2s of row 11. The 1 above drops from row 10 to row 11, while nothing stood
    // above the right-hand 2, so (2, 11) is left empty.
    ClickCell(1, 11);

    const QRgb blue = tiles_[1].toImage().pixel(16, 16);
    const QRgb green = tiles_[3].toImage().pixel(16, 16);
    QCOMPARE(BoardPixel(1, 11), blue); // the 1 fell onto the gap
    QCOMPARE(BoardPixel(1, 12), green);
    QVERIFY(BoardPixel(1, 10) != blue); // the backdrop shows where it was
    QVERIFY(BoardPixel(2, 11) != tiles_[2].toImage().pixel(16, 16));
    QCOMPARE(form_->Panel4->text(), QStringLiteral("3"));
    const int score = form_->Game().Current().Score;
    // The score is the bonus for three tiles left at level 4, the two removed tiles cubed (8), and
    // a term for time. The test does not control the clock, so what remains is checked only for
    // its range of 0 to 120 and its steps of 3.
    const int timeTerm = score - drupo::TilesLeftBonus(4, 3) - 8;
    QVERIFY(timeTerm >= 0 && timeTerm <= 120 && timeTerm % 3 == 0);
    QCOMPARE(form_->Panel5->text(), QLocale().toString(score));
    // Exactly one cue: the move must not also sound as a failure or as the end of the game, since
    // the two 3s can still be played.
    QCOMPARE(cues_.played, std::vector<Cue>{Cue::Move});

    // A left click on the backdrop where a tile was does nothing.
    ClickCell(1, 10);
    QCOMPARE(form_->Game().Current().Score, score);
}

void TestMainWindow::rightButtonOnTheBackdropRunsBack() {
    CreateForm();
    form_->Game().DealBoard(Board({"1.", "22", "33"}));
    ClickCell(1, 11);
    // The 1 has fallen, so the right click below lands on backdrop and not on a tile.
    QVERIFY(!form_->Game().Cell(drupo::IndicePeca(1, 10)).visible);
    ClickCell(1, 10, Qt::RightButton);
    QCOMPARE(cues_.played, (std::vector<Cue>{Cue::Move, Cue::Back}));
    // Back restores the whole position: the 1 is in row 10 again, five tiles are counted, and the
    // score is 0 as before the move.
    QVERIFY(form_->Game().Cell(drupo::IndicePeca(1, 10)).visible);
    QCOMPARE(form_->Panel4->text(), QStringLiteral("5"));
    QCOMPARE(form_->Panel5->text(), QStringLiteral("0"));
    QCOMPARE(BoardPixel(2, 11), tiles_[2].toImage().pixel(16, 16));
}

void TestMainWindow::rightButtonCountsWhereItIsReleased() {
    CreateForm();
    form_->Game().DealBoard(Board({"1.", "22", "33"}));
    ClickCell(1, 11);
    // The dealt position counts too: 1 after the deal, 2 after one move, and 1 again once the move
    // is taken back.
    QCOMPARE(form_->Game().BackCount(), 2);
    QWindow* window = form_->windowHandle();
    const QPoint sidePanel = form_->Panel3->mapTo(form_.get(), QPoint(50, 280));
    // Twenty pixels to the right of the window, at half its height.
    const QPoint outside(form_->width() + 20, form_->height() / 2);

    // Pressed on the board, released over the side panel or outside the window: no Back.
    for (const QPoint release : {sidePanel, outside}) {
        // Qt sends the release to the widget that got the press, even when the pointer has left
        // it. The place of the release must therefore be judged from its position and not from the
        // widget that receives it.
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

// A 40 by 40 picture is put in place of tile 1, and pixels around its cell show whether it spills
// over. The form is built here because CreateForm always passes tiles_.
void TestMainWindow::largerTilePictureStaysInItsCell() {
    TileImages big = tiles_;
    QPixmap red(40, 40);
    red.fill(Qt::red);
    big[1] = red;
    form_ = std::make_unique<TForm1>(big, cues_, random_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // Two tiles of the same picture stand in column 1, rows 11 and 12, with column 2 empty beside
    // them.
    form_->Game().DealBoard(Board({"1.", "1."}));
    const QImage image = form_->Image217->grab().toImage();
    const QPoint cell = form_->Image217->CellRect(drupo::IndicePeca(1, drupo::kRows)).topLeft();
    // Offset (31, 31) is still inside the cell and shows the picture. An uncut picture would reach
    // offset 39, so offset 35 in the next checks lies in the part that must be cut off.
    QCOMPARE(image.pixel(cell + QPoint(31, 31)), QColor(Qt::red).rgb());
    // Right of it the backdrop shows, and below the cell above the next tile starts.
    QVERIFY(image.pixel(cell + QPoint(35, 10)) != QColor(Qt::red).rgb());
    // Twenty pixels above the lower cell is beside the upper tile, so the cut is checked for both.
    QVERIFY(image.pixel(cell + QPoint(35, -20)) != QColor(Qt::red).rgb());
    QCOMPARE(image.pixel(cell + QPoint(10, -1)), QColor(Qt::red).rgb());
}

void TestMainWindow::backButtonFollowsTheHistory() {
    CreateForm();
    form_->Game().DealBoard(Board({"3.", "22", "11", "44"}));
    // After a deal the history holds no move, so there is nothing to take back.
    QVERIFY(!form_->SpeedButton5->isEnabled());
    // The disabled glyph is not the normal one.
    const QIcon icon = form_->SpeedButton5->icon();
    QVERIFY(icon.pixmap(16, 16, QIcon::Normal).toImage() !=
            icon.pixmap(16, 16, QIcon::Disabled).toImage());
    ClickCell(1, 10); // the 2s
    QVERIFY(form_->SpeedButton5->isEnabled());
    ClickWidget(form_->SpeedButton5);
    QVERIFY(!form_->SpeedButton5->isEnabled());
    // One 3 and two each of 2, 1 and 4 make seven tiles, so the two removed ones are back.
    QCOMPARE(form_->Game().Current().TilesLeft, 7);
}

void TestMainWindow::levelBoxDealsAtOnceButNotWhileCreating() {
    // Written before the form exists, because the form reads its settings while it is being
    // created.
    drupo::WriteSettings(drupo::SettingsFilePath(), {QStringLiteral("Ann"), 5, false});
    CreateForm();
    // Creation set the box to 5 colours and dealt exactly once.
    QVERIFY(form_->findChildren<QRadioButton*>().at(1)->isChecked());
    // Setting the box from the settings changes the selected button, which must not count as the
    // player's choice and deal a second time.
    QCOMPARE(random_.draws, 1);
    QCOMPARE(form_->Game().Number(), (drupo::GameNumber{5, 0}));

    ClickWidget(form_->findChildren<QRadioButton*>().at(2));
    QCOMPARE(form_->Game().Level(), 6);
    QCOMPARE(random_.draws, 2);
    // Choosing a level draws a new number and pairs it with that level: 5-0 becomes 6-0.
    QCOMPARE(form_->Game().Number(), (drupo::GameNumber{6, 0}));
}

void TestMainWindow::muteSilencesOnlyTheMoveAndFailureCues() {
    CreateForm();
    ClickWidget(form_->CheckBox1);
    QVERIFY(form_->CheckBox1->isChecked());
    form_->Game().DealBoard(Board({"1.", "22", "33"}));
    // The 1 at (1, 10) has no neighbour of its own colour, so the click is a failed move, which
    // would otherwise sound its own cue.
    ClickCell(1, 10); // fails
    ClickCell(1, 11); // removes the 2s
    QVERIFY(cues_.played.empty());
    ClickWidget(form_->SpeedButton5);
    // The list was empty just before, so the cue of Back is the first one heard, with Mute still
    // on.
    QCOMPARE(cues_.played, std::vector<Cue>{Cue::Back});
}

void TestMainWindow::endOfGameShowsTheMessageThenEmptiesTheBoard() {
    CreateForm();
    // A full table of better games: this one makes no entry.
    for (int rank = 1; rank <= drupo::kRanks; ++rank)
        form_->BestPlayers().Recs(4, rank) = {QStringLiteral("Ann"), 1000000, 0, 36221.5};
    // One click on the 2s leaves a single 3, which cannot be played, so the game ends with that
    // move.
    form_->Game().DealBoard(Board({"3.", "22"}));
    bool sawMessage = false;
    bool cellsShownWhileOpen = false;
    // The click does not return until the message is closed, so the action is armed first. It
    // writes to locals of this test, which outlive it because the test is still inside ClickCell
    // at that time.
    OnNextModal([&](QWidget* modal) {
        sawMessage = modal == form_->Mensagem;
        // When the 2s go, the 3 falls from row 11 to (1, 12). The cell must still be shown while
        // the message is open, since the board is emptied only afterwards.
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
    // Back is off after the end of a game, although a move was made.
    QVERIFY(!form_->SpeedButton5->isEnabled());
    // Emptying the board hides its cells but leaves the count of the finished game on display: the
    // one 3 that was left.
    QCOMPARE(form_->Panel4->text(), QStringLiteral("1"));
}

void TestMainWindow::scoreShowsTheLocaleSeparator() {
    CreateForm();
    // A failed click with many tiles left scores less than a thousand.
    form_->Game().DealBoard(Board(
        {"121212121212121212", "212121212121212121", "121212121212121212", "212121212121212133"}));
    // The 1s and 2s alternate like a chessboard, so the 2 at (1, 12) has only 1s beside it and the
    // click fails. The 3s at the bottom right are a pair, so a move remains and the game does not
    // end.
    ClickCell(1, 12);
    QVERIFY(form_->Game().Current().Score < 1000);
    QVERIFY(!form_->Panel5->text().contains(u','));
    // A whole board of one colour in one click: over ten million.
    form_->Game().DealBoard(
        Board(std::vector<std::string>(drupo::kRows, std::string(drupo::kColumns, '1'))));
    // The click below clears the board and so ends the game. Return closes the window that this
    // opens.
    OnNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    ClickCell(1, 1);
    const int score = form_->Game().Current().Score;
    // The 216 tiles cubed give 10,077,696, over ten million before any bonus is added, so two
    // separators are expected.
    QVERIFY(score > 10000000);
    QCOMPARE(form_->Panel5->text().count(u','), 2);
    QCOMPARE(form_->Panel5->text(), QLocale().toString(score));
}

void TestMainWindow::shutdownWritesSettingsAndRecords() {
    CreateForm();
    // Nothing has been saved yet, so the values read back below come from this session.
    QVERIFY(!QFile::exists(drupo::SettingsFilePath()));
    ClickWidget(form_->findChildren<QRadioButton*>().at(2));
    ClickWidget(form_->CheckBox1);
    ClickWidget(form_->SpeedButton4);
    // SpeedButton4 closes the window, which may take some turns of the event loop, so the check is
    // repeated until it holds or times out.
    QTRY_VERIFY(!form_->isVisible());
    // Closing only hides the form, as form_ still owns it. The test calls the shutdown step
    // itself, and this is where settings and records are written.
    form_->FormDestroy();
    const drupo::Settings saved = drupo::ReadSettings(drupo::SettingsFilePath());
    QCOMPARE(saved.Level, 6);
    QCOMPARE(saved.Mute, true);
    QFile records(QStringLiteral("DRUPO.REC"));
    QVERIFY(records.open(QIODevice::ReadOnly));
    // No game was finished, so the tables are empty, yet the file has its full size.
    QCOMPARE(records.size(), qint64(2340));
}

// The first row blocks the settings file already at the start, the second only the write at the
// end. In both, the player is told once and the records file is written regardless.
void TestMainWindow::unwritableSettingsAreReportedAndRecordsStillWritten() {
    QFETCH(bool, folderAtFileFromTheStart);
    QFETCH(QString, reason);
    const QString path = drupo::SettingsFilePath();
    QStringList shown;
    // Notes message boxes with title and text but closes whatever window appears, so that an
    // unexpected one cannot hold up the test.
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
        // Makes the parent only. The name of the settings folder itself must stay free for the
        // plain file created next.
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly)); // a file where its folder must go
    }
    // Armed before the form is created, because in the first row the notice comes with the start.
    // In the second row it keeps waiting until FormDestroy.
    OnNextModal(note);
    CreateForm();
    if (folderAtFileFromTheStart) {
        // Said once at the start, with the reason; the game starts on the
        // defaults, and the exit says it no more.
        QTRY_COMPARE(shown.size(), 1);
        // takeFirst also empties the list, so the size checked after FormDestroy does not count
        // this notice again.
        QCOMPARE(shown.takeFirst(), "Drupo|Unable to read " + path + ": " + reason +
                                        ". The game starts with the default settings, and does "
                                        "not save them over it.");
        form_->FormDestroy();
        QCOMPARE(shown.size(), 0);
    } else {
        QCOMPARE(shown.size(), 0);
        form_->FormDestroy();
        QCOMPARE(shown.size(), 1);
        // The middle of this message is the system's own reason and differs between systems, so
        // only the beginning and the end are compared. The reason column is not used in this row.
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
    // A folder of that name makes the write fail. It is made after the form, so the start still
    // finds no records file and raises no notice of its own.
    QVERIFY(QDir().mkdir(QStringLiteral("DRUPO.REC")));
    QString shown;
    OnNextModal([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            shown = box->text();
        modal->close();
    });
    form_->FormDestroy();
    // Removed before the checks, since a failed check leaves the function at once. init could not
    // clear the folder, and later tests would find it in their way.
    QDir().rmdir(QStringLiteral("DRUPO.REC"));
    QVERIFY2(shown.contains(QStringLiteral("DRUPO.REC")), qPrintable(shown));
    QVERIFY(QFile::exists(drupo::SettingsFilePath()));
}

void TestMainWindow::unreadableRecordsAreKeptAsideWithOneNotice() {
    // The x in "98x0" makes the score unreadable as a number, which spoils the file.
    const QByteArray damaged = "                 Ann 98x0 3  3.62215000000000E+0004\r\n";
    // The name DRUPO.REC.bad is already taken, so the damaged file has to go to DRUPO.REC.bad.1
    // without replacing the earlier one.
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
    // The notice appears once the event loop runs after the start, so the test waits for it and
    // does not check at once.
    QTRY_COMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QDir::current().filePath("DRUPO.REC.bad.1")),
             qPrintable(shown.first()));
    // The tables start empty: nothing is taken over from the damaged line.
    QVERIFY(form_->BestPlayers().Recs(4, 1) == drupo::TRecEntry{});
    form_->FormDestroy();
    // The write at shutdown goes through and adds no second notice.
    QCOMPARE(shown.size(), 1);

    const auto bytesOf = [](const char* name) {
        QFile file(QString::fromLatin1(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QCOMPARE(bytesOf("DRUPO.REC.bad"), earlier);
    QCOMPARE(bytesOf("DRUPO.REC.bad.1"), damaged);
    // With the damaged file moved away, shutdown writes a new file of empty tables in its place.
    QCOMPARE(bytesOf("DRUPO.REC"), drupo::FormatRecords(drupo::BestPlayers{}));
    // init clears DRUPO.REC and DRUPO.REC.bad but not this name, so the test removes it.
    QFile::remove(QStringLiteral("DRUPO.REC.bad.1"));
}

// The records file as the game would write the tables now.
static QByteArray RecordsOnDisk() {
    QFile records(QStringLiteral("DRUPO.REC"));
    // A file that cannot be opened gives empty bytes, which never equal the formatted tables, so a
    // missing file fails the comparison.
    return records.open(QIODevice::ReadOnly) ? records.readAll() : QByteArray();
}

void TestMainWindow::namedEntryAndResetAreWrittenAtOnce() {
    CreateForm();
    // The tables are empty, so this short game earns an entry and the gallery opens to ask for the
    // name.
    form_->Game().DealBoard(Board({"3.", "22"}));
    OnNextModal([](QWidget* gallery) {
        auto* name = gallery->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        name->setText(QStringLiteral("Ann"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    // Returns once the gallery has closed, with the name already entered.
    ClickCell(1, 12);
    // Named, and on disk before any exit.
    QCOMPARE(form_->BestPlayers().Recs(4, 1).Name, QStringLiteral("Ann"));
    QCOMPARE(RecordsOnDisk(), drupo::FormatRecords(form_->BestPlayers()));

    // Reset, answered OK: the emptied table is on disk while the gallery is still open.
    QByteArray whileOpen;
    OnNextModal([&](QWidget* gallery) {
        // Armed inside the outer action, because the question opens on top of the gallery. It has
        // to come before the click on BitBtn2, which does not return until the question is
        // answered.
        OnNextModal([](QWidget* question) {
            qobject_cast<QMessageBox*>(question)->button(QMessageBox::Ok)->click();
        });
        gallery->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
        // Read while the gallery is still open, so a write made only on closing it would not pass.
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
        // The box that reports the failed write comes up from within the Return in Edit1, so its
        // action must be waiting before that key is sent.
        OnNextModal([&](QWidget* box) {
            shown = qobject_cast<QMessageBox*>(box)->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::keyClick(gallery->findChild<QLineEdit*>(QStringLiteral("Edit1")), Qt::Key_Return);
    });
    ClickCell(1, 12);
    // The folder goes before any check can leave the function, as init would not remove it.
    QDir().rmdir(QStringLiteral("DRUPO.REC"));
    QVERIFY2(shown.contains(QStringLiteral("DRUPO.REC")), qPrintable(shown));
    // The game goes on: the entry is kept in memory and a new game deals.
    QVERIFY(form_->isVisible());
    // The file could not be written, but the entry stands at rank 1 in memory with the score of
    // the game just ended.
    QCOMPARE(form_->BestPlayers().Recs(4, 1).Score, form_->Game().Current().Score);
    ClickWidget(form_->SpeedButton1);
    // A new game fills all 18 columns of 12 rows, which is 216 tiles.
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
        // The first F1 comes from the Help button here, so one F1 inside the window turns to the
        // page of keys.
        QTest::keyClick(modal, Qt::Key_F1);
        page = static_cast<TFormRules*>(modal)->KeysMemo->toPlainText();
    });
    ClickWidget(form_->SpeedButton6);
    // Compared as a whole, line breaks included, so a command added, dropped or given another key
    // needs the same change here.
    QCOMPARE(page, QStringLiteral(
                       "KEYS\n"
                       "\n"
                       "Arrows: move the cursor one cell.\n"
                       "Home, End: the cursor to the start or end of its row.\n"
                       "Page Up, Page Down: the cursor to the top or bottom of its column.\n"
                       "Space, Enter: play the tile under the cursor.\n"
                       "Ctrl+Z, Backspace: Back (so does the right mouse button).\n"
                       "Ctrl+Shift+Z, Ctrl+Y: Redo (play a move taken back again).\n"
                       "Ctrl+N, F2: New game.\n"
                       "Ctrl+R: Restart (the same game again from its deal).\n"
                       "Ctrl+Shift+N: play a game by its number (such as 5-123456789).\n"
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

// The gallery, the rules and the message must not exist after the start. Each opener may make only
// the window it shows, and must show that same window the second time.
void TestMainWindow::eachWindowIsMadeOnItsFirstUse() {
    QFETCH(QString, opener);
    form_ = std::make_unique<TForm1>(tiles_, cues_, random_);
    // The spy has to be connected before show(), or the signal of the first frame could be missed.
    // That is why CreateForm is not used.
    QSignalSpy firstFrame(form_->Image217, &BoardWidget::firstPainted);
    form_->show();
    // What follows the first frame has run.
    QTRY_COMPARE(firstFrame.count(), 1);
    // Runs the work that the first frame queued, so a window made by such work would be found by
    // the next check.
    QCoreApplication::processEvents();
    const auto made = [this] {
        // Reads the three pointers afresh on each call; a null pointer means that the window has
        // not been made.
        return std::array<QWidget*, 3>{form_->Gallery, form_->FormRules, form_->Mensagem};
    };
    QCOMPARE(made(), (std::array<QWidget*, 3>{}));

    // A level 4 table full of better scores keeps the short game out, so the message opens. The
    // "entry" row leaves the table empty and gets the gallery.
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
    // In the order of made(): gallery, rules, message. An entry opens the same gallery as the
    // Gallery button, so both rows expect it there.
    const std::array<QWidget*, 3> expected = {
        opener == "gallery" || opener == "entry" ? first : nullptr,
        opener == "help" ? first : nullptr, opener == "game end" ? first : nullptr};
    QCOMPARE(made(), expected);

    // Shown again, it is the same window.
    QWidget* second = nullptr;
    OnNextModal([&](QWidget* modal) { second = modal; });
    // For the entry row the first game has taken one place only, so the second game earns an entry
    // too and opens the gallery again.
    open();
    QCOMPARE(second, first);
    QCOMPARE(made(), expected);
}

// The bottom rows of the boards below: a group of three 2s, a lone 1 on a
// pair of 3s, and empty cells on the right.
const std::vector<std::string> kMarkBoard = {"1..", "322", "332"};

void TestMainWindow::pointerMarksTheGroupUnderIt_data() {
    QTest::addColumn<QPoint>("cell");   // column and row; (0, 0): off the board
    QTest::addColumn<QString>("where"); // "cell", "side panel" or "backdrop"
    QTest::addColumn<QList<QPoint>>("marked");
    QTest::addColumn<QString>("figure");
    // Taking three of seven tiles leaves four: 27 and the tiles-left bonus of 5,000.
    const QList<QPoint> twos = {{2, 11}, {3, 11}, {3, 12}};
    // Three tiles cubed give 27, and with the 5,000 for four tiles left that makes 5,027. The 3s
    // also form a group of three out of seven tiles, so they get the same figure.
    QTest::newRow("a group") << QPoint(3, 12) << "cell" << twos
                             << "3 tiles, 5,027 points (without time bonus)";
    QTest::newRow("another cell of it")
        << QPoint(2, 11) << "cell" << twos << "3 tiles, 5,027 points (without time bonus)";
    QTest::newRow("another group")
        << QPoint(1, 12) << "cell" << QList<QPoint>{{1, 11}, {1, 12}, {2, 12}}
        << "3 tiles, 5,027 points (without time bonus)";
    // A tile without a neighbour of its colour is no group: it gets neither a mark nor a figure.
    QTest::newRow("a lone tile") << QPoint(1, 10) << "cell" << QList<QPoint>{} << "";
    QTest::newRow("an empty cell") << QPoint(3, 10) << "cell" << QList<QPoint>{} << "";
    QTest::newRow("the backdrop") << QPoint(0, 0) << "backdrop" << QList<QPoint>{} << "";
    QTest::newRow("the side panel") << QPoint(0, 0) << "side panel" << QList<QPoint>{} << "";
}

void TestMainWindow::pointerMarksTheGroupUnderIt() {
    QFETCH(QPoint, cell);
    QFETCH(QString, where);
    QFETCH(QList<QPoint>, marked);
    QFETCH(QString, figure);
    CreateForm();
    form_->Game().DealBoard(Board(kMarkBoard));
    QPoint point;
    if (where == u"cell")
        point = CellPoint(cell.x(), cell.y());
    else if (where == u"backdrop")
        point = form_->Image217->mapTo(form_.get(), QPoint(20, 20));
    else
        point = form_->Panel3->mapTo(form_.get(), QPoint(50, 180));
    // From a group first, so that what is not a group must clear its mark.
    Point(CellPoint(1, 11));
    QVERIFY(Marked().any());
    Point(point);
    std::bitset<drupo::kCells> expected;
    for (const QPoint& c : marked)
        expected.set(drupo::IndicePeca(c.x(), c.y()));
    QCOMPARE(Marked(), expected);
    QCOMPARE(GroupFigure(), figure);
}

// The mark shows on the group's tiles and nowhere else: each keeps its colour
// at the centre under a light veil, with a dark band along the group's edge.
void TestMainWindow::markIsDrawnOverTheGroupAlone() {
    CreateForm();
    form_->Game().DealBoard(Board(kMarkBoard));
    // Lets pending updates finish, so that the two pictures differ by the mark alone.
    QCoreApplication::processEvents();
    const QImage before = form_->Image217->grab().toImage();
    Point(CellPoint(3, 12));
    QVERIFY(Marked().any());
    const QImage after = form_->Image217->grab().toImage();
    for (int i = 0; i < drupo::kCells; ++i) {
        const QRect cell = form_->Image217->CellRect(i);
        const bool inGroup = Cells({{2, 11}, {3, 11}, {3, 12}})[i];
        bool same = true;
        for (int y = cell.top(); y <= cell.bottom() && same; ++y)
            for (int x = cell.left(); x <= cell.right() && same; ++x)
                same = before.pixel(x, y) == after.pixel(x, y);
        // Both ways at once: a cell of the group must differ in at least one pixel, and a cell
        // outside it must be identical in all of them.
        QVERIFY2(same != inGroup, qPrintable(QStringLiteral("cell %1").arg(i)));
    }
    const QRect cell = form_->Image217->CellRect(drupo::IndicePeca(3, 12));
    const QColor tile = before.pixelColor(cell.center());
    const QColor veiled = after.pixelColor(cell.center());
    // The veil may lighten the colour but hardly shift it: the hue stays within 3 degrees, so the
    // tile can still be told from the others.
    QVERIFY(std::abs(veiled.hue() - tile.hue()) <= 3);
    QVERIFY(veiled.lightness() > tile.lightness());
    // The bottom edge and the right edge are the group's; the top is not (the
    // 2 above belongs to it).
    QVERIFY(qGray(after.pixel(cell.center().x(), cell.bottom())) < 40);
    QVERIFY(qGray(after.pixel(cell.right(), cell.center().y())) < 40);
    const QPoint top(cell.center().x(), cell.top());
    // (3, 11) and (3, 12) belong to one group, so no dark band may run between them; the veil can
    // only make that edge lighter.
    QVERIFY(qGray(after.pixel(top)) >= qGray(before.pixel(top)));
}

// After a move, Back, Redo and a deal the mark is that of the group now under
// the pointer; leaving the board clears it.
void TestMainWindow::markFollowsTheBoard() {
    CreateForm();
    form_->Game().DealBoard(Board({"1..", "322", "332"}));
    Point(CellPoint(2, 12));
    const auto threes = Cells({{1, 11}, {1, 12}, {2, 12}});
    QCOMPARE(Marked(), threes);
    // The pointer stays where it is, so the mark has to be renewed by the change of the board and
    // not by a mouse move.
    ClickCell(2, 12);
    // The 2s above fell into the gap: (2, 12) now holds a 2 of a group of three.
    const auto twosFallen = Cells({{2, 12}, {3, 11}, {3, 12}});
    QCOMPARE(Marked(), twosFallen);
    // Four tiles are left, and taking these three would leave one: 27 plus a bonus of 10,000.
    QCOMPARE(GroupFigure(), QStringLiteral("3 tiles, 10,027 points (without time bonus)"));
    Key(QStringLiteral("Ctrl+Z"));
    QCOMPARE(Marked(), threes);
    Key(QStringLiteral("Ctrl+Y"));
    QCOMPARE(Marked(), twosFallen);
    Key(QStringLiteral("Ctrl+N")); // game 4-0, whose top left holds three green tiles
    // The expected mark is taken from the engine, since this test does not fix what game 4-0 holds
    // at (2, 12).
    QCOMPARE(Marked(), form_->Game().GroupAt(drupo::IndicePeca(2, 12)).cells);
    QCOMPARE(form_->Game().Number(), (drupo::GameNumber{4, 0}));
    Point(CellPoint(1, 1));
    QCOMPARE(Marked().count(), 3u);
    // From a full board 213 tiles would be left, which earns no bonus, so the figure is the 27
    // alone.
    QCOMPARE(GroupFigure(), QStringLiteral("3 tiles, 27 points (without time bonus)"));
    Point(form_->Panel3->mapTo(form_.get(), QPoint(50, 180))); // off the board
    QCOMPARE(Marked(), std::bitset<drupo::kCells>());
    QCOMPARE(GroupFigure(), QString());
}

namespace {

// The parts of a widget repainted, as its paint events tell them.
class PaintedRegion final : public QObject {
public:
    // Watches from outside without changing the widget. Qt drops the filter by itself when this
    // object is destroyed.
    explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
    // The union of all regions painted since the filter was installed, in the widget's
    // coordinates.
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // False passes the event on, so the widget still paints itself.
        return false;
    }
};

} // namespace

// A pointer move repaints the cells of the group it leaves and of the one it
// comes to, and nothing within a cell or between two cells of one group.
void TestMainWindow::pointerMoveRepaintsOnlyWhatItsMarkChanged() {
    CreateForm();
    form_->Game().DealBoard(Board(kMarkBoard));
    Point(CellPoint(3, 12));
    QVERIFY(Marked().any());
    // Installed after the first mark has been drawn, so its painting is not counted.
    PaintedRegion region(form_->Image217);
    // Five pixels off the centre is still the same cell, and (2, 11) belongs to the same group of
    // 2s, so neither move changes the mark.
    Point(CellPoint(3, 12) + QPoint(5, 5));
    Point(CellPoint(2, 11));
    // Repaints are put off until events are processed. Without this the region would be empty even
    // if a repaint had been asked for.
    QCoreApplication::processEvents();
    QVERIFY(region.painted.isEmpty());
    Point(CellPoint(1, 12));
    QCoreApplication::processEvents();
    QRegion expected;
    for (const auto& [column, row] :
         {std::pair{2, 11}, {3, 11}, {3, 12}, {1, 11}, {1, 12}, {2, 12}})
        expected += form_->Image217->CellRect(drupo::IndicePeca(column, row));
    // Six cells: the three 2s that lose the mark and the three 3s that gain it. The regions must
    // match exactly, so one rectangle around them all would fail.
    QCOMPARE(region.painted, expected);
}

// While the keyboard is in use its cursor's group is marked; the mouse takes
// the mark back as it moves.
void TestMainWindow::keyboardCursorMarksItsGroup() {
    CreateForm();
    form_->Game().DealBoard(Board(kMarkBoard));
    Point(CellPoint(3, 12));
    // The pointer still rests on the 2s, but a key hands the mark to the keyboard cursor.
    Key(QStringLiteral("PgDown")); // the cursor to (1, 12), on the 3s
    QCOMPARE(Marked(), Cells({{1, 11}, {1, 12}, {2, 12}}));
    Key(QStringLiteral("Space"));
    // Taking the three 3s leaves four of the seven tiles.
    QCOMPARE(form_->Game().Current().TilesLeft, 4);
    QCOMPARE(Marked(), std::bitset<drupo::kCells>()); // the lone 1 fell under the cursor
    Key(QStringLiteral("Right"));
    // The cursor moves to (2, 12), where a 2 has fallen into the gap left by a 3.
    QCOMPARE(Marked(), Cells({{2, 12}, {3, 11}, {3, 12}}));
    // (5, 5) is empty, so the mark is cleared and does not stay with the cursor, which is still on
    // a group.
    Point(CellPoint(5, 5));
    QCOMPARE(Marked(), std::bitset<drupo::kCells>());
}

void TestMainWindow::redoKeysAndButtonFollowTheHistory() {
    CreateForm();
    form_->Game().DealBoard(Board({"3.", "22", "11", "44"}));
    QVERIFY(!form_->RedoButton->isEnabled());
    ClickCell(1, 10); // the 2s
    // A copy of the position, kept to compare with after each Redo.
    const drupo::TGameState afterMove = form_->Game().Current();
    // Both key combinations do the same. Each pass ends with the move played again, which is the
    // position the next pass starts from.
    for (const char* keys : {"Ctrl+Y", "Ctrl+Shift+Z"}) {
        Key(QStringLiteral("Ctrl+Z"));
        QVERIFY(form_->RedoButton->isEnabled());
        QCOMPARE(form_->Panel4->text(), QStringLiteral("7"));
        Key(QString::fromLatin1(keys));
        QVERIFY(!form_->RedoButton->isEnabled());
        QCOMPARE(form_->Game().Current().Board, afterMove.Board);
        QCOMPARE(form_->Game().Current().Score, afterMove.Score);
        QCOMPARE(form_->Panel4->text(), QStringLiteral("5"));
        // Redo brings back the score of the first playing, time term included, and does not work
        // it out again.
        QCOMPARE(form_->Panel5->text(), ThousandsText(afterMove.Score));
        // The 3 stood at (1, 9) and fell to row 10 with the move, so its old cell must be hidden
        // again.
        QVERIFY(!form_->Game().Cell(drupo::IndicePeca(1, 9)).visible);
    }
    // The button does it too; a new move drops what Back left.
    Key(QStringLiteral("Ctrl+Z"));
    ClickWidget(form_->RedoButton);
    QCOMPARE(form_->Game().Current().Board, afterMove.Board);
    Key(QStringLiteral("Ctrl+Z"));
    ClickCell(1, 11); // the 1s
    // The 1s were played from the position that Back restored, so the move that was taken back no
    // longer follows from the board.
    QVERIFY(!form_->RedoButton->isEnabled());
}

void TestMainWindow::restartDealsTheSameGameAgain() {
    CreateForm();
    const drupo::BoardColours dealt = form_->Game().Current().Board;
    // The board follows from level and number alone, so the test can work out game 4-0 by itself
    // and compare.
    QCOMPARE(dealt, drupo::NumberedBoard({4, 0}));
    QCOMPARE(form_->GameNumberLabel->text(), QStringLiteral("4-0"));
    ClickCell(1, 1); // three green tiles
    QVERIFY(form_->Game().Current().TilesLeft < drupo::kCells);
    Key(QStringLiteral("Ctrl+R"));
    QCOMPARE(form_->Game().Current().Board, dealt);
    QCOMPARE(form_->Game().Current().Score, 0);
    QCOMPARE(form_->Panel4->text(), QStringLiteral("216"));
    // Restart also clears the history: Back cannot return to the game before it.
    QVERIFY(!form_->SpeedButton5->isEnabled());
    QCOMPARE(random_.draws, 1); // no new number drawn
    ClickWidget(form_->RestartButton);
    QCOMPARE(form_->Game().Current().Board, dealt);
    QCOMPARE(form_->GameNumberLabel->text(), QStringLiteral("4-0"));
    // The number can be selected and copied, and a screen reader names it.
    QVERIFY(form_->GameNumberLabel->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(form_->GameNumberLabel->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QCOMPARE(form_->GameNumberLabel->accessibleName(), QStringLiteral("Game number 4-0"));
}

void TestMainWindow::playGameNumberRefusesWhatIsNoNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problem");
    QTest::newRow("nothing") << ""
                             << "Type a game number, such as 5-123456789.";
    QTest::newRow("no level") << "7-1"
                              << "The level, before the dash, must be 4, 5 or 6.";
    // The number is limited to an unsigned 32-bit value. 4294967295 is the largest one, and this
    // row types the next.
    QTest::newRow("too large") << "5-4294967296"
                               << "The number after the dash must be at most 4294967295.";
    const char* malformed =
        "A game number is a level, a dash and a number, in digits alone, such as 5-123456789.";
    QTest::newRow("letters") << "5-abc" << malformed;
    QTest::newRow("no number") << "5-" << malformed;
    QTest::newRow("blank inside") << "5- 12" << malformed;
}

void TestMainWindow::playGameNumberRefusesWhatIsNoNumber() {
    QFETCH(QString, typed);
    QFETCH(QString, problem);
    CreateForm();
    QString said;
    bool stayedOpen = false;
    OnNextModal([&](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>();
        edit->selectAll();
        // The typed text replaces the selected one. In the "nothing" row no key is sent, so the
        // field is cleared directly.
        QTest::keyClicks(edit, typed);
        if (typed.isEmpty())
            edit->clear();
        QTest::keyClick(edit, Qt::Key_Return);
        // Return must leave the dialog open after an unusable number, so this is read before
        // Escape closes it.
        stayedOpen = modal->isVisible();
        // Only a visible label with exactly the expected text counts. If there is none, said stays
        // empty and the comparison below fails.
        for (QLabel* label : modal->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == problem)
                said = label->text();
        // Ends the dialog without a game, so that the Ctrl+Shift+N below can return.
        QTest::keyClick(edit, Qt::Key_Escape);
    });
    Key(QStringLiteral("Ctrl+Shift+N"));
    QVERIFY(stayedOpen);
    QCOMPARE(said, problem);
    // Nothing was dealt.
    QCOMPARE(random_.draws, 1);
    QCOMPARE(form_->Game().Number(), (drupo::GameNumber{4, 0}));
}

void TestMainWindow::playGameNumberDealsThatGameAtItsLevel() {
    CreateForm();
    QString offered;
    OnNextModal([&](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>();
        offered = edit->text();
        // The field is not selected by the test. If it did not open with its text selected, the
        // keys would be added to "4-0" and the number refused.
        QTest::keyClicks(edit, QStringLiteral("6-4294967295")); // over the selected text
        QTest::keyClick(edit, Qt::Key_Return);
    });
    ClickWidget(form_->NumberButton);
    QCOMPARE(offered, QStringLiteral("4-0"));
    // The largest number allowed, at a level other than the one in play, so the upper limit and
    // the change of level are tested together.
    const drupo::GameNumber game{6, 4294967295u};
    QCOMPARE(form_->Game().Number(), game);
    QCOMPARE(form_->Game().Current().Board, drupo::NumberedBoard(game));
    QCOMPARE(form_->GameNumberLabel->text(), QStringLiteral("6-4294967295"));
    // The Level box follows, without a deal of its own.
    QVERIFY(form_->LevelItem(6)->isChecked());
    QCOMPARE(form_->Game().Level(), 6);
    // Moving the Level box to 6 must not act like a click on it, which would draw a number and
    // replace the game just chosen.
    QCOMPARE(random_.draws, 1);
    // The next new game is at that level.
    ClickWidget(form_->SpeedButton1);
    QCOMPARE(form_->Game().Number(), (drupo::GameNumber{6, 0}));
}

void TestMainWindow::firstGameCanBeGiven() {
    // A game number as the last argument replaces the draw for the first game; its level also sets
    // the Level box.
    form_ = std::make_unique<TForm1>(tiles_, cues_, random_, drupo::GameNumber{5, 42});
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCOMPARE(random_.draws, 0);
    QCOMPARE(form_->Game().Current().Board, drupo::NumberedBoard({5, 42}));
    QCOMPARE(form_->GameNumberLabel->text(), QStringLiteral("5-42"));
    QVERIFY(form_->LevelItem(5)->isChecked());
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
