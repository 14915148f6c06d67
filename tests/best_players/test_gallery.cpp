// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The gallery window as a player meets it: naming the entry a finished game
// made, Reset from the button or Escape, the Gallery button, and what the
// table shows for each kind of entry.
#include "best_players.h"
#include "clock.h"
#include "gallery.h"
#include "label3d.h"
#include "main_window.h"

#include "fixed_number.h"
#include "game_folder.h"
#include "message_window.h"
#include "next_modal.h"
#include "records_file.h"
#include "settings.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using drupo::Cue;
using drupo::TRecEntry;

namespace {

// One column: a 3 on top of two 2s. Clicking a 2 ends the game with one tile
// left and a score a little above 10000.
drupo::BoardColours LastMoveBoard() {
    // Value-initialised, so every cell not set below holds 0, no tile. The indexes are column,
    // then row from the top, both from 0, while IndicePeca counts from 1: board[0][11] is the tile
    // the tests reach as IndicePeca(1, 12). Once the two 2s go, the 3 drops into that cell.
    drupo::BoardColours board{};
    board[0][9] = 3;
    board[0][10] = 2;
    board[0][11] = 2;
    return board;
}

// Far above the ten thousand or so of the last move and above the 99999999 of the rival entries,
// yet within a 32-bit int. A row holding it keeps its place above the entry a test makes.
constexpr int kUnbeatable = 2000000000;
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// WindowText is the palette role a QLabel paints its text with, so the colour is read without
// rendering the window.
QColor TextColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

} // namespace

// Qt Test runs initTestCase once, then init and cleanup around every test function, and around
// each row of those with a _data partner. A test creates the form, hands OnNextModal an action for
// the window about to open, then calls EndGame or OpenGallery. That call returns once the modal
// window has closed, so the action must be set beforehand, and results are carried out of it in
// local variables.
class TestGallery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowAndTable();
    void cellsShowBlanksZerosAndTheLocaleFormats();
    void endOfGameOpensTheGalleryToNameTheEntry();
    void namingTheNewEntry_data();
    void namingTheNewEntry();
    void pastedLineBreaksBecomeBlanksAndTheTablesSurviveARestart();
    void escapeAsksToResetThisLevelOnly_data();
    void escapeAsksToResetThisLevelOnly();
    void resetWhileNamingNamesNoOtherEntry();
    void resetWhileNamingNamesNoOtherEntry_data();
    void entryAnotherGameSavedAboveStaysUnmarked();
    void screenReadersReadATable();
    void screenReadersHearTheNameBoxAndTheEntry();
    void keyboardReadsTheTableARowAtATime();
    void galleryButtonHighlightsTheEntryUntilTheNextDeal();
    void galleryShowsTheLevelBeingPlayed();
    void gameBelowRank15ShowsTheMessageInstead();

private:
    void CreateForm(const QString& playerName = QString());
    void ClickWidget(QWidget* widget);
    void EndGame(); // plays the last move of LastMoveBoard()
    void OpenGallery();
    // The leading :: is needed: inside the class this member hides the shared function of the same
    // name. The scope object is the one init makes, so an action belongs to a single test.
    void OnNextModal(std::function<void(QWidget*)> action) {
        ::OnNextModal(testScope_.get(), std::move(action));
    }
    QWidget* Focused() const { return QApplication::focusWidget(); }
    // Despite the name, repeated calls give the same window: the tests compare it with the modal
    // window that opened and go on reading its labels after it has closed. It needs form_, so
    // CreateForm must come first.
    TGallery* Gallery() const { return form_->MakeGallery(); }
    drupo::BestPlayers& Players() { return form_->BestPlayers(); }
    bool RowIs(int rank, const QColor& colour) const;
    bool NoRowRed() const;

    // The form is built on tiles_, cues_ and random_, so they are declared before it and outlive
    // it.
    QTemporaryDir dir_;
    TileImages tiles_;
    RecordingCues cues_;
    FixedNumber random_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<QObject> testScope_;
    QTimer watchdog_;
    bool watchdogFired_ = false;
};

void TestGallery::initTestCase() {
    // The expected texts, such as "12,345 points" and "3/2/99", are in the US format. Fixing the
    // default locale before a window exists makes them independent of the machine's own.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString error = PrepareGameFolder(dir_, tiles_);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // A modal window left open by a broken test is closed so that the test fails instead of
    // hanging.
    watchdog_.setInterval(15000);
    // The timer also fires inside a modal window's own event loop, which is where a stuck test
    // would be waiting. It repeats, so with a question open over the gallery a later tick can
    // close what an earlier one left. The flag is set before the close, and cleanup turns it into
    // a failure.
    connect(&watchdog_, &QTimer::timeout, this, [this] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isModal() && window->isVisible()) {
                watchdogFired_ = true;
                window->close();
            }
    });
}

// Removes the records file and the settings folder, so that no test inherits a table or a player's
// name from the one before. The form is not made here, because CreateForm may have to write the
// settings first.
void TestGallery::init() {
    QFile::remove(QStringLiteral("DRUPO.REC"));
    QDir(dir_.filePath("config")).removeRecursively();
    cues_.played.clear();
    watchdogFired_ = false;
    testScope_ = std::make_unique<QObject>();
    watchdog_.start();
}

// The flag is checked last: a failing QVERIFY2 returns at once, and would otherwise leave the form
// and the scope object alive into the next test.
void TestGallery::cleanup() {
    watchdog_.stop();
    testScope_.reset();
    form_.reset();
    QVERIFY2(!watchdogFired_, "a modal window was left open");
}

// A null name, the default, writes no settings, so the form starts from whatever is on disk:
// nothing after init, or the files of an earlier form in a restart test. With a name, the settings
// are written before the form is constructed, since that is when it reads them. The level is then
// 4, which is why most tests fill Recs(4, rank).
void TestGallery::CreateForm(const QString& playerName) {
    if (!playerName.isNull())
        QVERIFY(drupo::WriteSettings(drupo::SettingsFilePath(), {playerName, 4, false}).isEmpty());
    form_ = std::make_unique<TForm1>(tiles_, cues_, random_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

// The click goes to the native window at the widget's centre, in window coordinates, not straight
// to the widget. Qt then finds the target itself, so a covered or misplaced widget would miss the
// click as it would for a player.
void TestGallery::ClickWidget(QWidget* widget) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(window, widget->rect().center()));
}

// Replaces the board and clicks the bottom tile of the first column, one of the two 2s. The window
// that ends the game, the gallery or the message, opens inside this click, so the function returns
// after that window has closed.
void TestGallery::EndGame() {
    form_->Game().DealBoard(LastMoveBoard());
    const QRect cell = form_->Image217->CellRect(drupo::IndicePeca(1, drupo::kRows));
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                      form_->Image217->mapTo(form_.get(), cell.center()));
}

void TestGallery::OpenGallery() {
    ClickWidget(form_->SpeedButton3);
}

// Reads the table through the accessibility interface while the gallery is open. Level 4, rank 1
// is filled and GalleryPos set to 1, so row 0 must come out as the selected new entry and row 1 as
// an empty, unselected one.
void TestGallery::screenReadersReadATable() {
    CreateForm(QStringLiteral("Ann")); // the new entry's row shows the last confirmed name
    Players().Recs(4, 1) = {QStringLiteral("Ann"), 12345, 7, 1.0};
    Players().GalleryPos = 1;
    QAccessibleInterface* table = nullptr;
    QStringList headers, first, empty, described;
    QList<int> selected;
    // Both start at 0 so that the checks after the window closes fail if the action did not run. A
    // QVERIFY failing inside the action leaves just the action, not the test.
    int rows = 0, columns = 0;
    OnNextModal([&](QWidget*) {
        table = QAccessible::queryAccessibleInterface(Gallery()->Panel1);
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface* grid = table->tableInterface();
        rows = grid->rowCount();
        columns = grid->columnCount();
        for (int column = 0; column < columns; ++column) {
            QAccessibleInterface* cell = grid->cellAt(0, column);
            QVERIFY(cell && cell->tableCellInterface());
            QCOMPARE(cell->parent(), table);
            // The header is reached from the cell, as a screen reader does it to announce the
            // column when moving along a row.
            QAccessibleInterface* header = cell->tableCellInterface()->columnHeaderCells().value(0);
            QVERIFY(header);
            QCOMPARE(header->role(), QAccessible::ColumnHeader);
            headers << header->text(QAccessible::Name);
            first << cell->text(QAccessible::Name);
            empty << grid->cellAt(1, column)->text(QAccessible::Name);
            QVERIFY(cell->state().selected);
            QVERIFY(!grid->cellAt(1, column)->state().selected);
        }
        selected = grid->selectedRows();
        described << grid->rowDescription(0) << grid->rowDescription(1);
        // Every child of the table is a header or a cell, each found again by its index.
        QCOMPARE(table->childCount(), 5 + 15 * 5);
        for (int i = 0; i < table->childCount(); ++i)
            QCOMPARE(table->indexOfChild(table->child(i)), i);
    });
    OpenGallery();
    QCOMPARE(rows, 15);
    QCOMPARE(columns, 5);
    // The accessible headers come in the same order as the RankCell to DateCell columns.
    QCOMPARE(headers, (QStringList{"Rank", "Name", "Score", "Tiles left", "Date"}));
    // Each cell with its column's words, so that a row read out explains itself.
    QCOMPARE(first.mid(0, 4), (QStringList{"Rank 1", "Ann", "12,345 points", "7 tiles left"}));
    // An empty rank reads "Rank 2, empty": its name says so, its other cells are blank.
    QCOMPARE(empty, (QStringList{"Rank 2", "empty", "", "", ""}));
    QCOMPARE(selected, QList<int>{0});
    QCOMPARE(described, (QStringList{"New entry", ""}));
}

// The texts are copied while the gallery is open, because its accessible name depends on how it
// was opened: after a game it tells the result, from the button it is the plain title.
void TestGallery::screenReadersHearTheNameBoxAndTheEntry() {
    CreateForm(QStringLiteral("Ann"));
    QString name, description, window, titles;
    OnNextModal([&](QWidget*) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Gallery()->Edit1);
        name = box->text(QAccessible::Name);
        description = box->text(QAccessible::Description);
        window = QAccessible::queryAccessibleInterface(Gallery())->text(QAccessible::Name);
        titles =
            QAccessible::queryAccessibleInterface(Gallery()->Label3D1)->text(QAccessible::Name) +
            "|" +
            QAccessible::queryAccessibleInterface(Gallery()->LBCateg)->text(QAccessible::Name);
        ClickWidget(Gallery()->BitBtn1);
    });
    EndGame();
    QCOMPARE(name, QStringLiteral("Player's name"));
    // That the game is over, its score, then the rank: the gallery's name, said
    // as it opens and before the name box.
    static const QRegularExpression told(
        QStringLiteral(R"(^Game over\. Removed 2\. Score [\d,]+, \d+ tiles left\. )"
                       R"(Your game enters the table at rank 1\.$)"));
    // The exact score and tile count are left to the pattern, but the two removed tiles and rank 1
    // are fixed: the table is empty, so the game takes the first place. The message shows the text
    // found when it does not match.
    QVERIFY2(told.match(window).hasMatch(), qPrintable(window));
    QCOMPARE(description, QString());
    // Opened by its button, it is called by its title again.
    OnNextModal([&](QWidget* gallery) {
        window = QAccessible::queryAccessibleInterface(gallery)->text(QAccessible::Name);
    });
    OpenGallery();
    QCOMPARE(window, QStringLiteral("Drupo Gallery"));
    QCOMPARE(titles, QStringLiteral("Best Players|Category: 4 colors"));
}

// Tab reaches the table after OK; the arrows and Home/End move the row that a
// screen reader reads, through the focused name cell, keypad keys aside.
void TestGallery::keyboardReadsTheTableARowAtATime() {
    CreateForm();
    Players().Recs(4, 1) = {QStringLiteral("Ann"), 12345, 7, 1.0};
    QStringList focusPath;
    QStringList rows;
    // Gives the focused row as its rank and name, such as "1 Ann", or "none" if the table has no
    // focused cell. It also asks the name cell of all 15 rows for the focused state: with two
    // claiming it the result is "2 focused", which matches no expected value.
    const auto focusedRow = [&] {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Gallery()->Panel1);
        QAccessibleInterface* cell = table->focusChild();
        if (!cell || !cell->state().focused)
            return QString("none");
        int focused = 0;
        for (int row = 0; row < 15; ++row)
            focused += table->tableInterface()->cellAt(row, 1)->state().focused;
        return focused == 1 ? QString::number(cell->tableCellInterface()->rowIndex() + 1) + " " +
                                  cell->text(QAccessible::Name)
                            : QString("%1 focused").arg(focused);
    };
    OnNextModal([&](QWidget* modal) {
        // Keys go to the window, so they reach whichever widget has the focus. The row is recorded
        // after every key, which makes a key that does nothing visible as a repeated value.
        const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = {}) {
            QTest::keyClick(modal->windowHandle(), k, m);
            rows << focusedRow();
        };
        focusPath << QApplication::focusWidget()->objectName();
        QTest::keyClick(modal->windowHandle(), Qt::Key_Tab);
        focusPath << QApplication::focusWidget()->objectName();
        rows << focusedRow();
        key(Qt::Key_Up);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Down, Qt::KeypadModifier); // the screen reader's
        key(Qt::Key_End);
        key(Qt::Key_Down);
        key(Qt::Key_Home);
        QTest::keyClick(modal->windowHandle(), Qt::Key_Tab);
        focusPath << QApplication::focusWidget()->objectName();
        rows << focusedRow();
        ClickWidget(Gallery()->BitBtn1);
    });
    OpenGallery();
    QCOMPARE(focusPath, (QStringList{"BitBtn1", "Panel1", "BitBtn2"}));
    // In step with the keys: Tab enters at rank 1, Up stops at the first row, two Downs reach 3,
    // the keypad Down changes nothing, End goes to 15, where Down stops, and Home returns to 1.
    // The last Tab leaves the table, hence "none".
    QCOMPARE(rows, (QStringList{"1 Ann", "1 Ann", "2 empty", "3 empty", "3 empty", "15 empty",
                                "15 empty", "1 Ann", "none"}));
}

// True when all five cells of the rank have the colour. False means at least one differs, not that
// none has it.
bool TestGallery::RowIs(int rank, const QColor& colour) const {
    for (int column = TGallery::RankCell; column <= TGallery::DateCell; ++column)
        if (TextColour(Gallery()->Cell(rank, TGallery::Column(column))) != colour)
            return false;
    return true;
}

// Stricter than its name: every cell of every rank must be black, so a single cell in another
// colour makes it false.
bool TestGallery::NoRowRed() const {
    for (int rank = 1; rank <= drupo::kRanks; ++rank)
        if (!RowIs(rank, kBlack))
            return false;
    return true;
}

// Checks the layout without opening the gallery; its widgets can be measured as soon as Gallery()
// returns it.
void TestGallery::windowAndTable() {
    CreateForm();
    TGallery* gallery = Gallery();
    QCOMPARE(gallery->windowTitle(), QStringLiteral("Drupo Gallery"));
    QCOMPARE(gallery->pos(), QPoint(200, 108));
    QCOMPARE(gallery->size(), QSize(395, 410)); // the client area inside the 403 by 437 frame
    QCOMPARE(gallery->palette().color(QPalette::Window), QColor(240, 240, 240));
    QCOMPARE(gallery->Label3D1->Caption(), QStringLiteral("Best Players"));
    QCOMPARE(gallery->Label3D1->FontColor(), clNavy);
    QCOMPARE(gallery->Label3D1->font().pixelSize(), 19);
    // The titles show on one line, centred where the layout puts them.
    for (TLabel3D* title : {gallery->Label3D1, gallery->LBCateg}) {
        QVERIFY(title->width() >= title->sizeHint().width());
        // QRect::center() works in whole pixels, so a title of even width can be off by one.
        QVERIFY(qAbs(title->geometry().center().x() - 195) <= 1);
    }
    QCOMPARE(gallery->Label3D1->y(), 0);
    QCOMPARE(gallery->LBCateg->y(), 24);

    // The cells are named by rank and column as the game names them, and sit in their rows.
    struct Named {
        const char* name;
        int rank;
        TGallery::Column column;
        QRect geometry;
    };
    // Rows lie 16 pixels apart: rank 1 at 38, rank 2 at 54 and rank 15 at 38 + 14 * 16 = 262. The
    // samples cover both ends of the table and all five columns.
    const Named named[] = {
        {"Label10", 1, TGallery::RankCell, {16, 38, 28, 13}},
        {"Label5", 1, TGallery::NameCell, {56, 38, 145, 13}},
        {"Label8", 1, TGallery::DateCell, {310, 38, 49, 13}},
        {"Label11", 2, TGallery::RankCell, {16, 54, 28, 13}},
        {"Label13", 2, TGallery::ScoreCell, {214, 54, 40, 13}},
        {"Label79", 15, TGallery::LeftCell, {269, 262, 36, 13}},
        {"Label80", 15, TGallery::DateCell, {310, 262, 49, 13}},
    };
    for (const Named& n : named) {
        auto* label = gallery->Panel1->findChild<QLabel*>(QString::fromLatin1(n.name));
        // Looks the label up by object name and compares pointers, so a label that exists under
        // the right name but belongs to another rank or column fails. A missing one fails here
        // too, before its geometry is read.
        QVERIFY2(label == gallery->Cell(n.rank, n.column), n.name);
        QCOMPARE(label->geometry(), n.geometry);
    }
    for (int rank = 1; rank <= drupo::kRanks; ++rank)
        QCOMPARE(gallery->Cell(rank, TGallery::RankCell)->text(), QString::number(rank));

    QVERIFY(gallery->BitBtn1->isDefault());
    QVERIFY(!gallery->BitBtn2->icon().isNull());
}

// Builds a gallery on a table of its own, with no main window. The function passed to it gives the
// level, 5, so the entry put under level 4 at rank 5 must not show.
void TestGallery::cellsShowBlanksZerosAndTheLocaleFormats() {
    drupo::BestPlayers players;
    // A date is a day number whose fraction is the time of day, so adding 0.5 gives noon. The cell
    // shows just the day.
    const double noon2Mar1999 = static_cast<double>(drupo::DayNumber(1999, 3, 2)) + 0.5;
    players.Recs(5, 1) = {QStringLiteral("Ann"), 1234567, 3, noon2Mar1999};
    players.Recs(5, 2) = {QString(), 0, 0, 0.0}; // as read past the end of a short file
    players.Recs(5, 3) = {QStringLiteral("Lee"), 999, -1, -1.25};
    players.Recs(5, 4) = {QStringLiteral("Reset"), -1, -1, -1.0};
    players.Recs(4, 5) = {QStringLiteral("other level"), 1, 1, 1.0};
    // Marks rank 3, so the colour checks at the end expect that row red and its neighbour, rank 2,
    // black.
    players.GalleryPos = 3;
    TGallery gallery(players, [] { return 5; });
    // Fills the cells directly, since this window is not opened.
    gallery.AtualizaTela();

    struct Row {
        int rank;
        const char* name;
        const char* score;
        const char* left;
        const char* date;
    };
    // A score or tile count of -1 shows as blank, while 0 shows as "0". Day 0 is 30 December 1899,
    // so 0.0 reads 12/30/99, and -1.25 has the whole part -1 and reads one day earlier, 12/29/99.
    // Rank 5 was not set at level 5 and stays empty.
    const Row rows[] = {
        {1, "Ann", "1,234,567", "3", "3/2/99"},
        {2, "", "0", "0", "12/30/99"},
        {3, "Lee", "999", "", "12/29/99"}, // only a date of exactly -1.0 is blank
        {4, "Reset", "", "", ""},
        {5, "", "", "", ""},
    };
    // A number wider than its cell is narrowed, not cut off.
    const QLabel* wide = gallery.Cell(1, TGallery::ScoreCell);
    // The text is measured with the label's own font, so "1,234,567" passes only if that font was
    // narrowed to fit the cell.
    QVERIFY(QFontMetrics(wide->font()).horizontalAdvance(wide->text()) <= wide->width());
    for (const Row& r : rows) {
        QCOMPARE(gallery.Cell(r.rank, TGallery::NameCell)->text(), QString::fromLatin1(r.name));
        QCOMPARE(gallery.Cell(r.rank, TGallery::ScoreCell)->text(), QString::fromLatin1(r.score));
        QCOMPARE(gallery.Cell(r.rank, TGallery::LeftCell)->text(), QString::fromLatin1(r.left));
        QCOMPARE(gallery.Cell(r.rank, TGallery::DateCell)->text(), QString::fromLatin1(r.date));
        QCOMPARE(gallery.Cell(r.rank, TGallery::RankCell)->text(), QString::number(r.rank));
    }
    for (int column = TGallery::RankCell; column <= TGallery::DateCell; ++column) {
        QCOMPARE(TextColour(gallery.Cell(3, TGallery::Column(column))), kRed);
        QCOMPARE(TextColour(gallery.Cell(2, TGallery::Column(column))), kBlack);
    }
}

// Follows one game through the gallery: the offered name, typing, the Tab order and OK, then what
// is left in the table once the window has closed.
void TestGallery::endOfGameOpensTheGalleryToNameTheEntry() {
    CreateForm(QStringLiteral("Ann"));
    bool opened = false;
    OnNextModal([&](QWidget* modal) {
        QCOMPARE(modal, static_cast<QWidget*>(Gallery()));
        opened = true;
        QVERIFY(Gallery()->Edit1->isVisible());
        QVERIFY(Gallery()->Label81->isVisible());
        QCOMPARE(Focused(), static_cast<QWidget*>(Gallery()->Edit1));
        // The offered name is selected as a whole, which is what lets the first typed letter
        // replace it.
        QCOMPARE(Gallery()->Edit1->selectedText(), QStringLiteral("Ann"));
        QVERIFY(RowIs(1, kRed));
        QCOMPARE(Gallery()->Cell(1, TGallery::NameCell)->text(), QStringLiteral("Ann"));
        QCOMPARE(Gallery()->Cell(1, TGallery::LeftCell)->text(), QStringLiteral("1"));
        QCOMPARE(Gallery()->LBCateg->Caption(), QStringLiteral("Category: 4 colors"));
        // The board is emptied only once the gallery has closed.
        QVERIFY(form_->Game().Cell(drupo::IndicePeca(1, 12)).visible);
        // Typing replaces the offered name and shows in the red row at once.
        QTest::keyClicks(Focused(), QStringLiteral("B"));
        QCOMPARE(Gallery()->Cell(1, TGallery::NameCell)->text(), QStringLiteral("B"));
        QCOMPARE(Players().Recs(4, 1).Name, QString()); // the entry waits for the close
        QTest::keyClicks(Focused(), QStringLiteral("ob"));
        QCOMPARE(Gallery()->Cell(1, TGallery::NameCell)->text(), QStringLiteral("Bob"));
        // Tab runs from the name box to OK, the table, then Reset.
        for (QWidget* next :
             {static_cast<QWidget*>(Gallery()->BitBtn1), static_cast<QWidget*>(Gallery()->Panel1),
              static_cast<QWidget*>(Gallery()->BitBtn2), static_cast<QWidget*>(Gallery()->Edit1)}) {
            // The fourth Tab comes round to the name box again, so the Return below is pressed
            // there and must close the gallery as OK does.
            QTest::keyClick(Focused(), Qt::Key_Tab);
            QCOMPARE(Focused(), next);
        }
        QTest::keyClick(Focused(), Qt::Key_Return);
    });
    EndGame();
    QVERIFY(opened);
    QVERIFY(!Gallery()->isVisible());
    // The position outlives the closing, although the red row does not: NoRowRed below holds while
    // GalleryPos is still 1.
    QCOMPARE(Players().GalleryPos, 1);
    const drupo::TGameState& state = form_->Game().Current();
    QCOMPARE(Players().Recs(4, 1).Name, QStringLiteral("Bob"));
    // Compared with the game's own state, as the exact score is not fixed by the test.
    QCOMPARE(Players().Recs(4, 1).Score, state.Score);
    QCOMPARE(Players().Recs(4, 1).Left, 1);
    QCOMPARE(Players().PlayerName, QStringLiteral("Bob"));
    QVERIFY(NoRowRed());
    QCOMPARE(cues_.played, std::vector<Cue>{Cue::Move}); // no game-over cue
    QVERIFY(!form_->Game().Cell(drupo::IndicePeca(1, 12)).visible);
}

// The two expected names differ where the typed one is long: the player's name keeps all 23
// characters, the entry the first 20, "Maximiliano Bartholo". With the close box the typed text is
// dropped from both, and "Ann" stays.
void TestGallery::namingTheNewEntry_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("playerName");
    QTest::addColumn<QString>("entryName");

    const QString longName = QStringLiteral("Maximiliano Bartholomew");
    const QString bea = QStringLiteral("Bea");
    const QString ann = QStringLiteral("Ann");
    QTest::newRow("OK") << bea << true << bea << bea;
    QTest::newRow("OK, longer than 20") << longName << true << longName << longName.left(20);
    QTest::newRow("close box") << bea << false << ann << ann;
}

void TestGallery::namingTheNewEntry() {
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(QString, playerName);
    QFETCH(QString, entryName);

    CreateForm(QStringLiteral("Ann"));
    // Pushes the new entry to rank 2, so that a name written to the first row regardless of
    // position would be caught by the last check.
    Players().Recs(4, 1) = {QStringLiteral("Top"), kUnbeatable, 0, 1.0};
    QString shownWhileOpen;
    OnNextModal([&](QWidget* modal) {
        QTest::keyClicks(Focused(), typed);
        shownWhileOpen = Gallery()->Cell(2, TGallery::NameCell)->text();
        if (ok)
            QTest::keyClick(Focused(), Qt::Key_Return);
        else
            modal->close();
    });
    EndGame();
    // The table follows the typing in every case, also where the close box then discards it, and
    // in full length beyond 20 characters.
    QCOMPARE(shownWhileOpen, typed);
    QCOMPARE(Players().GalleryPos, 2);
    QCOMPARE(Players().PlayerName, playerName);
    QCOMPARE(Players().Recs(4, 2).Name, entryName);
    QCOMPARE(Players().Recs(4, 1).Name, QStringLiteral("Top"));
}

void TestGallery::pastedLineBreaksBecomeBlanksAndTheTablesSurviveARestart() {
    CreateForm(QStringLiteral("Ann"));
    Players().Recs(4, 1) = {QStringLiteral("<b>Top</b>"), kUnbeatable, 0, 1.0};
    // Each break character becomes one blank: "\r\n" gives two, and U+0085, the next-line
    // character, gives one.
    const QString shown = QStringLiteral("Ann  Lee Zo");
    QString boxWhileOpen, cellWhileOpen;
    OnNextModal([&](QWidget*) {
        QGuiApplication::clipboard()->setText(QStringLiteral("Ann\r\nLee\u0085Zo"));
        QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
        boxWhileOpen = Gallery()->Edit1->text();
        cellWhileOpen = Gallery()->Cell(2, TGallery::NameCell)->text();
        QTest::keyClick(Focused(), Qt::Key_Return);
    });
    EndGame();
    QCOMPARE(boxWhileOpen, shown);
    QCOMPARE(cellWhileOpen, shown);
    QCOMPARE(Players().Recs(4, 2).Name, shown);
    QCOMPARE(Players().PlayerName, shown);
    // Ends the first form as the end of a run does, before the object is deleted, so the next form
    // has just the files to go by.
    form_->FormDestroy();
    form_.reset();

    // Called without a name on purpose: passing one would write new settings over those the first
    // form left, and the check of PlayerName would prove nothing.
    CreateForm(); // a restart reads both files back
    QCOMPARE(Players().Recs(4, 1).Score, kUnbeatable);
    QCOMPARE(Players().Recs(4, 2).Name, shown);
    QCOMPARE(Players().PlayerName, shown);
    OnNextModal([](QWidget* modal) { modal->close(); });
    OpenGallery();
    QCOMPARE(Gallery()->Cell(2, TGallery::NameCell)->text(), shown);
    // A name that looks like markup shows as typed.
    const QLabel* markup = Gallery()->Cell(1, TGallery::NameCell);
    QCOMPARE(markup->text(), QStringLiteral("<b>Top</b>"));
    // text() returns the same string whether or not the label reads it as markup. The width tells
    // them apart: as markup the label would need room for "Top" alone, as plain text it needs room
    // for the tags too.
    QVERIFY(markup->sizeHint().width() >=
            QFontMetrics(markup->font()).horizontalAdvance(markup->text()));
}

void TestGallery::escapeAsksToResetThisLevelOnly_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("confirm");
    QTest::newRow("Cancel") << "Cancel" << false;
    QTest::newRow("OK") << "OK" << true;
    // Emptying is never the default: Enter and Esc on the question keep the table.
    QTest::newRow("Enter") << "Enter" << false;
    QTest::newRow("Esc") << "Esc" << false;
}

void TestGallery::escapeAsksToResetThisLevelOnly() {
    QFETCH(QString, answer);
    QFETCH(bool, confirm);
    CreateForm();
    // Fills levels 4 to 6 with scores of 99 down to 85, so a reset that reached beyond the level
    // shown would be seen.
    for (int rank = 1; rank <= drupo::kRanks; ++rank)
        for (int level = 4; level <= 6; ++level)
            Players().Recs(level, rank) = {QStringLiteral("L%1").arg(level), 100 - rank, 5, 9.0};
    // A copy taken before the reset; the rows that must survive are compared with it.
    const drupo::BestPlayers before = Players();

    QString asked;
    bool stillOpen = false;
    QStringList scoresAfter;
    OnNextModal([&](QWidget*) {
        // Set before Escape is pressed: the question opens inside that key press, which returns
        // only when the question has been answered. The lines after it therefore see the gallery
        // with the reset done or declined.
        OnNextModal([&](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            QVERIFY(message);
            asked = message->windowTitle() + "|" + message->text();
            QCOMPARE(message->icon(), QMessageBox::NoIcon);
            QCOMPARE(message->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
            QCOMPARE(message->defaultButton(), message->button(QMessageBox::Cancel));
            if (answer == QLatin1String("Enter"))
                QTest::keyClick(message, Qt::Key_Return);
            else if (answer == QLatin1String("Esc"))
                QTest::keyClick(message, Qt::Key_Escape);
            else
                message
                    ->button(answer == QLatin1String("OK") ? QMessageBox::Ok : QMessageBox::Cancel)
                    ->click();
        });
        QTest::keyClick(Focused(), Qt::Key_Escape);
        stillOpen = Gallery()->isVisible();
        for (int rank = 1; rank <= drupo::kRanks; ++rank)
            scoresAfter << Gallery()->Cell(rank, TGallery::ScoreCell)->text();
    });
    OpenGallery();

    QCOMPARE(asked, QStringLiteral("Attention|Reset gallery?"));
    QVERIFY(stillOpen);
    for (int rank = 1; rank <= drupo::kRanks; ++rank) {
        const TRecEntry expected = confirm ? TRecEntry{} : before.Recs(4, rank);
        QCOMPARE(Players().Recs(4, rank), expected);
        // The cells were read while the gallery was still open, so a confirmed reset must blank
        // them at once, not at the next opening. Declined, rank 1 still shows "99".
        QCOMPARE(scoresAfter[rank - 1], confirm ? QString() : QString::number(100 - rank));
        QCOMPARE(Players().Recs(5, rank), before.Recs(5, rank));
        QCOMPARE(Players().Recs(6, rank), before.Recs(6, rank));
    }
}

// Resets the table while the new entry, at rank 2 below "Top", still waits for its name. The typed
// name must then go to the player's name alone.
void TestGallery::resetWhileNamingNamesNoOtherEntry() {
    CreateForm(QStringLiteral("Ann"));
    Players().Recs(4, 1) = {QStringLiteral("Top"), kUnbeatable, 0, 1.0};
    // Another game on the same file adds an entry while this one's name box is open.
    QFETCH(bool, rivalPlays);
    QStringList rowAfterReset;
    OnNextModal([&](QWidget*) {
        QTest::keyClicks(Focused(), QStringLiteral("Zed"));
        if (rivalPlays) {
            // The rival's table holds just this entry and replaces the file's content. The file
            // object ends with this block, which writes its data out before the reset is asked
            // for.
            drupo::BestPlayers rival;
            rival.Recs(4, 1) = {QStringLiteral("Rival"), 99999999, 3, 2.0};
            QFile file(QStringLiteral("DRUPO.REC"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(drupo::FormatRecords(rival));
        }
        OnNextModal([](QWidget* box) {
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        ClickWidget(Gallery()->BitBtn2);
        // Rank 2 was the red row being named; after the reset only its number may remain.
        for (int column = TGallery::RankCell; column <= TGallery::DateCell; ++column)
            rowAfterReset << Gallery()->Cell(2, TGallery::Column(column))->text();
        QVERIFY(Gallery()->isVisible());
        // The offscreen platform does not hand the activation back when the box closes.
        Gallery()->activateWindow();
        QTRY_VERIFY(Gallery()->isActiveWindow());
        ClickWidget(Gallery()->BitBtn1);
    });
    EndGame();
    QCOMPARE(rowAfterReset, (QStringList{"2", "", "", "", ""}));
    // The entry went with the table: the name is kept for the next game, and
    // written into no row, neither an empty one nor another game's.
    const TRecEntry rival{QStringLiteral("Rival"), 99999999, 3, 2.0};
    // "Top" is gone in both cases. What the rival saved in the meantime is not: it was no part of
    // the table the player chose to empty, and it is now at rank 1.
    QCOMPARE(Players().Recs(4, 1), rivalPlays ? rival : TRecEntry{});
    QCOMPARE(Players().Recs(4, 2), TRecEntry{});
    QCOMPARE(Players().PlayerName, QStringLiteral("Zed"));
    QFile file(QStringLiteral("DRUPO.REC"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // The file is searched as well as the table in memory, so a name written out and not kept in
    // memory would show up.
    QVERIFY(!saved.contains("Zed"));
    QCOMPARE(saved.contains("Rival 99999999"), rivalPlays);

    // Starts as true, so the check fails if the gallery does not open.
    bool anyRed = true;
    OnNextModal([&](QWidget*) { anyRed = !NoRowRed(); });
    OpenGallery();
    QVERIFY(!anyRed);
}

void TestGallery::resetWhileNamingNamesNoOtherEntry_data() {
    QTest::addColumn<bool>("rivalPlays");
    QTest::newRow("alone") << false;
    QTest::newRow("another game adds one") << true;
}

// The new entry takes rank 2 under "Top". The rival's 99999999 lies between the two scores, so
// when the tables are brought together the rival gets rank 2 and this game's entry moves to 3. The
// mark has to move with it.
void TestGallery::entryAnotherGameSavedAboveStaysUnmarked() {
    CreateForm(QStringLiteral("Ann"));
    Players().Recs(4, 1) = {QStringLiteral("Top"), kUnbeatable, 0, 1.0};
    // Saved by another game while this one's entry waits for its name.
    OnNextModal([&](QWidget*) {
        drupo::BestPlayers rival;
        rival.Recs(4, 1) = {QStringLiteral("Rival"), 99999999, 3, 2.0};
        QFile file(QStringLiteral("DRUPO.REC"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(drupo::FormatRecords(rival));
        // Closed before Return is pressed, so that the rival's entry is on disk when the gallery
        // closes and the records are saved.
        file.close();
        QTest::keyClick(Focused(), Qt::Key_Return);
    });
    EndGame();
    QCOMPARE(Players().Recs(4, 2).Name, QStringLiteral("Rival"));
    QCOMPARE(Players().Recs(4, 3).Name, QStringLiteral("Ann"));

    // Both start with the value that fails, so an action that did not run cannot pass for a
    // result.
    bool ownRowRed = false;
    bool rivalRowRed = true;
    OnNextModal([&](QWidget*) {
        ownRowRed = RowIs(3, kRed);
        rivalRowRed = RowIs(2, kRed);
    });
    OpenGallery();
    QVERIFY(ownRowRed);
    QVERIFY(!rivalRowRed);
}

void TestGallery::galleryButtonHighlightsTheEntryUntilTheNextDeal() {
    const QString longName = QStringLiteral("Bartholomew Maximiliano");
    CreateForm(longName);
    // Accepts the offered name unchanged, so the entry gets the first 20 of its 23 characters,
    // "Bartholomew Maximili".
    OnNextModal([this](QWidget*) { QTest::keyClick(Focused(), Qt::Key_Return); });
    EndGame();
    QCOMPARE(Players().Recs(4, 1).Name, longName.left(20));

    bool nameBoxHidden = false;
    bool red = false;
    QString nameCell;
    OnNextModal([&](QWidget*) {
        nameBoxHidden = !Gallery()->Edit1->isVisible() && !Gallery()->Label81->isVisible();
        red = RowIs(1, kRed);
        nameCell = Gallery()->Cell(1, TGallery::NameCell)->text();
    });
    OpenGallery();
    QVERIFY(nameBoxHidden);
    QVERIFY(red);
    QCOMPARE(nameCell, longName); // the whole name, though the entry keeps 20 characters
    // The row is black again as soon as the gallery closes, but GalleryPos is kept, which is what
    // makes the next opening mark it once more.
    QVERIFY(NoRowRed());
    QCOMPARE(Players().GalleryPos, 1);

    // Deals a new game. From then on the entry is like the others: no red row, and the name as
    // stored, cut to 20 characters.
    ClickWidget(form_->SpeedButton1);
    bool anyRed = true;
    OnNextModal([&](QWidget*) {
        anyRed = !NoRowRed();
        nameCell = Gallery()->Cell(1, TGallery::NameCell)->text();
    });
    OpenGallery();
    QVERIFY(!anyRed);
    QCOMPARE(nameCell, longName.left(20));
}

void TestGallery::galleryShowsTheLevelBeingPlayed() {
    CreateForm();
    Players().Recs(4, 1) = {QStringLiteral("Four"), 40, 4, 4.0};
    Players().Recs(6, 1) = {QStringLiteral("Six"), 60, 6, 6.0};
    // The radio buttons stand for levels 4, 5 and 6 in that order, so index 2 chooses level 6. The
    // different names at rank 1 show which level's table was read.
    ClickWidget(form_->findChildren<QRadioButton*>().at(2));
    QString category;
    QString name;
    OnNextModal([&](QWidget*) {
        category = Gallery()->LBCateg->Caption();
        name = Gallery()->Cell(1, TGallery::NameCell)->text();
    });
    OpenGallery();
    QCOMPARE(category, QStringLiteral("Category: 6 colors"));
    QCOMPARE(name, QStringLiteral("Six"));
}

// With all 15 ranks out of reach the finished game gets no entry. GalleryPos becomes kNoEntry, the
// message window opens in the gallery's place, and the game-over cue sounds, which it does not
// when the gallery opens.
void TestGallery::gameBelowRank15ShowsTheMessageInstead() {
    CreateForm();
    for (int rank = 1; rank <= drupo::kRanks; ++rank)
        Players().Recs(4, rank) = {QStringLiteral("Top"), kUnbeatable, 0, 1.0};
    // A copy to compare with afterwards: a game that does not place must leave each of the 15 rows
    // as it was.
    const drupo::BestPlayers before = Players();
    QWidget* shown = nullptr;
    OnNextModal([&](QWidget* modal) { shown = modal; });
    EndGame();
    QCOMPARE(shown, static_cast<QWidget*>(form_->Mensagem));
    QCOMPARE(Players().GalleryPos, drupo::kNoEntry);
    QCOMPARE(cues_.played, (std::vector<Cue>{Cue::Move, Cue::GameOver}));
    for (int rank = 1; rank <= drupo::kRanks; ++rank)
        QCOMPARE(Players().Recs(4, rank), before.Recs(4, rank));
}

QTEST_MAIN(TestGallery)
#include "test_gallery.moc"
