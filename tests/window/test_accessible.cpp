// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// What a screen reader learns of the main window: the names of its controls,
// the displays with their values, the board as a list of its cells with the
// one under the cursor focused, and the events that tell of a change.
#include "keyboard_fixture.h"
#include "next_modal.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

const std::vector<std::string> kBoard = {
    "112233441122334411",
    "123412341234123412",
    "112233441122334455",
};

QString Name(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

// The events sent while a test runs, with the name each object had then, and
// the value a value change told. A cell has no object of its own: its events
// are its board's, with the cell's name.
struct Heard {
    QObject* object;
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QVariant value;
};
std::vector<Heard> heard;

void Hear(QAccessibleEvent* event) {
    QVariant value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    QAccessibleInterface* iface = event->accessibleInterface();
    QObject* object = event->object();
    if (!object && iface && iface->parent())
        object = iface->parent()->object();
    QString name = iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        name = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
    heard.push_back(
        {object, event->type(), iface ? iface->role() : QAccessible::NoRole, name, value});
}

// What the board told a screen reader: each cell that took the focus, with
// its name then, and each announcement.
std::vector<QString> Told(QObject* board) {
    std::vector<QString> told;
    for (const Heard& h : heard) {
        const bool cell = h.type == QAccessible::Focus && h.role == QAccessible::ListItem;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        const bool announced = h.type == QAccessible::Announcement;
#else
        const bool announced = false;
#endif
        if (h.object == board && (cell || announced))
            told.push_back(h.name);
    }
    return told;
}

// The nodes under iface that a screen reader would read as their role alone,
// and the pictures; each as its path of roles.
void Unnamed(QAccessibleInterface* iface, const QString& path, QStringList& found) {
    const QString here = path + QLatin1Char('/') + QString::number(iface->role(), 16);
    const bool structural = iface->role() == QAccessible::Client;
    if (!iface->state().invisible && iface->text(QAccessible::Name).isEmpty() &&
        (!structural || iface->state().focusable))
        found << here;
    if (iface->role() == QAccessible::Graphic)
        found << here + QStringLiteral(" (picture)");
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i))
            Unnamed(child, here, found);
}

} // namespace

class TestAccessible : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlsAreNamed_data();
    void controlsAreNamed();
    void boardReportsTheCellUnderTheCursor_data();
    void boardReportsTheCellUnderTheCursor();
    void changesAreAnnounced();
    void commandsTellWhatTheyDid_data();
    void commandsTellWhatTheyDid();
    void mouseCommandsTellToo();
    void aResultIsReadOnce();
    void displaysAreValues();
    void statusBarTellsScoreAndTilesLeft();
    void namingAnEntryIsConfirmed();
    void anEndedGameIsSaidOnceOnComingBack();
    void nothingUnnamedAndNoDecoration();

private:
    std::vector<Heard> HeardFrom(QObject* object) const;

    KeyboardFixture f_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

void TestAccessible::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // As when a screen reader listens: only then are changes told.
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    QVERIFY(platform && platform->accessibility());
    platform->accessibility()->setActive(true);
    const QString error = f_.Prepare();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestAccessible::init() {
    heard.clear();
    previous_ = QAccessible::installUpdateHandler(Hear);
}

void TestAccessible::cleanup() {
    QAccessible::installUpdateHandler(previous_);
    f_.form.reset();
}

std::vector<Heard> TestAccessible::HeardFrom(QObject* object) const {
    std::vector<Heard> from;
    for (const Heard& h : heard)
        if (h.object == object && h.type == QAccessible::NameChanged)
            from.push_back(h);
    return from;
}

void TestAccessible::controlsAreNamed_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("New game") << "SpeedButton1"
                              << "New game";
    QTest::newRow("Back") << "SpeedButton5"
                          << "Back";
    QTest::newRow("Gallery") << "SpeedButton3"
                             << "Gallery";
    QTest::newRow("Help") << "SpeedButton6"
                          << "Help";
    QTest::newRow("Exit") << "SpeedButton4"
                          << "Exit";
    QTest::newRow("tiles left") << "Panel4"
                                << "Tiles left: 216";
    QTest::newRow("score") << "Panel5"
                           << "Score: 0";
    QTest::newRow("level box") << "RadioGroup1"
                               << "Level";
    QTest::newRow("4 colours") << "level4"
                               << "4 colors";
    QTest::newRow("5 colours") << "level5"
                               << "5 colors";
    QTest::newRow("6 colours") << "level6"
                               << "6 colors";
    QTest::newRow("Mute") << "CheckBox1"
                          << "Mute";
    QTest::newRow("board") << "Image217"
                           << "Board";
}

void TestAccessible::controlsAreNamed() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    f_.CreateForm();
    TForm1& form = *f_.form;
    const std::map<QString, QObject*> controls = {
        {"SpeedButton1", form.SpeedButton1},
        {"SpeedButton5", form.SpeedButton5},
        {"SpeedButton3", form.SpeedButton3},
        {"SpeedButton6", form.SpeedButton6},
        {"SpeedButton4", form.SpeedButton4},
        {"Panel4", form.Panel4},
        {"Panel5", form.Panel5},
        {"RadioGroup1", form.RadioGroup1},
        {"level4", f_.LevelItem(4)},
        {"level5", f_.LevelItem(5)},
        {"level6", f_.LevelItem(6)},
        {"CheckBox1", form.CheckBox1},
        {"Image217", form.Image217},
    };
    QCOMPARE(Name(controls.at(control)), name);
}

void TestAccessible::boardReportsTheCellUnderTheCursor_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("report");
    QTest::newRow("start, above the tiles") << ""
                                            << "empty, column 1, row 1";
    QTest::newRow("a group") << "PgDown"
                             << "blue, group of 5, column 1, row 12";
    QTest::newRow("a lone tile") << "PgDown Up Right Right"
                                 << "green, group of 1, column 3, row 11";
    QTest::newRow("the bottom right") << "End PgDown"
                                      << "cyan, group of 2, column 18, row 12";
    // The 1s go, column 1 empties and the columns close up; the news of the
    // move goes with the next key.
    QTest::newRow("after a move") << "PgDown Space Up Down"
                                  << "yellow, group of 3, column 1, row 12";
    QTest::newRow("after Back") << "PgDown Space Ctrl+Z Up Down"
                                << "blue, group of 5, column 1, row 12";
}

void TestAccessible::boardReportsTheCellUnderTheCursor() {
    QFETCH(QString, keys);
    QFETCH(QString, report);
    f_.CreateForm();
    f_.form->Game().DealBoard(ScriptedBoard(kBoard));
    KeyboardFixture::Type(keys);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(f_.form->Image217);
    QVERIFY(board);
    // A plain container, so that a screen reader never says its size; the
    // cell under the cursor has the focus.
    QCOMPARE(board->role(), QAccessible::Client);
    QCOMPARE(board->childCount(), 216);
    QVERIFY(!board->state().focused);
    // The cell under the cursor, found as the focused child and by its place.
    QAccessibleInterface* cell = board->focusChild();
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::ListItem);
    QCOMPARE(cell->text(QAccessible::Name), report);
    QVERIFY(cell->state().focusable);
    QVERIFY(cell->state().focused);
    QCOMPARE(cell->parent(), board);
    QCOMPARE(board->child(board->indexOfChild(cell)), cell);
    QCOMPARE(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    // Every other cell is there too, named by what it holds and not focused.
    QAccessibleInterface* other = board->child(board->indexOfChild(cell) == 0 ? 1 : 0);
    QVERIFY(other->text(QAccessible::Name).contains(QStringLiteral(", column ")));
    QVERIFY(!other->state().focused);
}

void TestAccessible::changesAreAnnounced() {
    f_.CreateForm();
    f_.form->Game().DealBoard(ScriptedBoard(kBoard));
    heard.clear();
    QObject* board = f_.form->Image217;

    // A quick run of moves, as a held key makes, tells only the cell it ends
    // on, once the cursor rests; moves one at a time are each told.
    KeyboardFixture::Type("Right Left Left Up PgDown");
    QTRY_COMPARE(Told(board), std::vector<QString>{"blue, group of 5, column 1, row 12"});
    KeyboardFixture::Type("Up");
    QTRY_COMPARE(Told(board).size(), std::size_t(2));
    QCOMPARE(Told(board).back(), QStringLiteral("blue, group of 5, column 1, row 11"));
    KeyboardFixture::Type("Down");
    QTRY_COMPARE(Told(board).size(), std::size_t(3));

    // A move tells at once what it did with the cell under the cursor, and both displays change.
    heard.clear();
    KeyboardFixture::Type("Space");
    QCOMPARE(Told(board), std::vector<QString>{"Removed 5. Score " +
                                               QLocale().toString(f_.form->Game().Current().Score) +
                                               ", 49 tiles left. Yellow, group of 3."});
    std::vector<QVariant> values;
    for (const Heard& h : heard)
        if (h.object == f_.form->Panel4 && h.type == QAccessible::ValueChanged)
            values.push_back(h.value);
    QCOMPARE(values, std::vector<QVariant>{QVariant(49)});
    QVERIFY(!HeardFrom(f_.form->Panel4).empty());
    QCOMPARE(HeardFrom(f_.form->Panel4).back().name, QStringLiteral("Tiles left: 49"));
    QVERIFY(!HeardFrom(f_.form->Panel5).empty());
    QCOMPARE(HeardFrom(f_.form->Panel5).back().name,
             "Score: " + QLocale().toString(f_.form->Game().Current().Score));
}

void TestAccessible::commandsTellWhatTheyDid_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("words");
    // %1 is the score after the keys. The cursor has not moved: what it now
    // stands on follows, without its place, when the board changed.
    QTest::newRow("a move") << "PgDown Space"
                            << "Removed 5. Score %1, 49 tiles left. Yellow, group of 3.";
    QTest::newRow("a lone tile") << "PgDown Up Right Right Space"
                                 << "No group here.";
    QTest::newRow("Back") << "PgDown Space Ctrl+Z"
                          << "Move taken back. Score %1, 54 tiles left. Blue, group of 5.";
    QTest::newRow("Back by Backspace")
        << "PgDown Space Backspace"
        << "Move taken back. Score %1, 54 tiles left. Blue, group of 5.";
    QTest::newRow("Back with no move") << "PgDown Backspace"
                                       << "Nothing to take back.";
    QTest::newRow("new game") << "Ctrl+N"
                              << "New game, 4 colors. Score 0, 216 tiles left. Green, group of 3.";
    QTest::newRow("level") << "Ctrl+6"
                           << "New game, 6 colors. Score 0, 216 tiles left. Red, group of 2.";
    QTest::newRow("Back on an empty cell") << "PgDown Space Up Up Up Ctrl+Z"
                                           << "Move taken back. Score %1, 54 tiles left. Empty.";
}

void TestAccessible::commandsTellWhatTheyDid() {
    QFETCH(QString, keys);
    QFETCH(QString, words);
    f_.CreateForm();
    f_.form->Game().DealBoard(ScriptedBoard(kBoard));
    KeyboardFixture::Type(keys);
    const std::vector<QString> told = Told(f_.form->Image217);
    QVERIFY(!told.empty());
    QCOMPARE(told.back(), words.arg(QLocale().toString(f_.form->Game().Current().Score)));
}

void TestAccessible::mouseCommandsTellToo() {
    f_.CreateForm();
    f_.form->Game().DealBoard(ScriptedBoard(kBoard));
    QStringList told;
    for (const QString click : {"cell:1,12", "cell:3,11", "back", "level:5", "new"}) {
        f_.Click(click);
        told << Told(f_.form->Image217).back().section(QLatin1Char('.'), 0, 0);
    }
    QCOMPARE(told, (QStringList{"Removed 5", "No group here", "Move taken back",
                                "New game, 5 colors", "New game, 5 colors"}));
}

// Once a screen reader has heard a result, asking where the cursor is gives
// the cell alone.
void TestAccessible::aResultIsReadOnce() {
    f_.CreateForm();
    f_.form->Game().DealBoard(ScriptedBoard(kBoard));
    KeyboardFixture::Type("PgDown");
    heard.clear();
    KeyboardFixture::Type("Space");
    QVERIFY(!Told(f_.form->Image217).empty());
    QVERIFY(Told(f_.form->Image217).back().startsWith(QStringLiteral("Removed 5.")));
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(f_.form->Image217);
    QTRY_COMPARE(board->focusChild()->text(QAccessible::Name),
                 QStringLiteral("yellow, group of 3, column 1, row 12"));
    // Nothing more is told while the cursor stays.
    const std::size_t told = Told(f_.form->Image217).size();
    QTest::qWait(300);
    QCOMPARE(Told(f_.form->Image217).size(), told);
}

void TestAccessible::displaysAreValues() {
    f_.CreateForm();
    f_.form->Game().DealBoard(ScriptedBoard(kBoard));
    KeyboardFixture::Type("PgDown Space");
    const std::pair<QObject*, qint64> displays[] = {
        {f_.form->Panel4, 49}, {f_.form->Panel5, f_.form->Game().Current().Score}};
    for (const auto& [display, value] : displays) {
        QAccessibleValueInterface* number =
            QAccessible::queryAccessibleInterface(display)->valueInterface();
        QVERIFY(number);
        QCOMPARE(number->currentValue().toLongLong(), value);
    }
}

// The screen reader's command for the status bar finds it in the window and
// reads its name: the score and the tiles left, as they are now.
void TestAccessible::statusBarTellsScoreAndTilesLeft() {
    f_.CreateForm();
    f_.form->Game().DealBoard(ScriptedBoard(kBoard));
    const auto statusBar = [this]() -> QAccessibleInterface* {
        std::vector<QAccessibleInterface*> open{
            QAccessible::queryAccessibleInterface(f_.form.get())};
        while (!open.empty()) {
            QAccessibleInterface* iface = open.back();
            open.pop_back();
            if (iface->role() == QAccessible::StatusBar)
                return iface;
            for (int i = 0; i < iface->childCount(); ++i)
                open.push_back(iface->child(i));
        }
        return nullptr;
    };
    QVERIFY(statusBar());
    QCOMPARE(statusBar()->childCount(), 0); // its name says it all
    KeyboardFixture::Type("PgDown Space");
    QCOMPARE(statusBar()->text(QAccessible::Name),
             "Score " + QLocale().toString(f_.form->Game().Current().Score) + ", 49 tiles left.");
    KeyboardFixture::Type("Ctrl+Z");
    QCOMPARE(statusBar()->text(QAccessible::Name), QStringLiteral("Score 0, 54 tiles left."));
}

// A game's last move opens the gallery on the name box; once the player has
// named the entry, the board says what was kept and where, and that the game
// is over, once.
void TestAccessible::namingAnEntryIsConfirmed() {
    f_.CreateForm();
    f_.form->Game().DealBoard(ScriptedBoard({"11"}));
    QObject scope;
    bool asked = false;
    OnNextModal(&scope, [&](QWidget* gallery) {
        auto* name = gallery->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        asked = name && name->isVisible();
        if (!asked)
            return;
        name->setText(QStringLiteral("Orca Tester"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    KeyboardFixture::Type("PgDown");
    heard.clear();
    KeyboardFixture::Type("Space");
    QVERIFY(asked);
    // As a window manager does when the gallery closes.
    f_.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f_.form.get()));
    const QString saved = QStringLiteral("Saved: Orca Tester, rank 1 in the 4 colors table. "
                                         "Game over. Ctrl+N deals a new game.");
    const auto told = [this] { return Told(f_.form->Image217); };
    const auto last = [&] {
        const std::vector<QString> all = told();
        return all.empty() ? QString() : all.back();
    };
    QTRY_COMPARE(last(), saved);
    QTest::qWait(300);
    const std::vector<QString> all = told();
    QCOMPARE(std::count(all.begin(), all.end(), saved), 1);
}

// A game that enters no table ends in the message; once it is closed, the
// board says the game is over and how to deal the next, once: not again when
// the keyboard comes back from the rules.
void TestAccessible::anEndedGameIsSaidOnceOnComingBack() {
    f_.CreateForm();
    f_.form->Game().DealBoard(ScriptedBoard({"11"}));
    QObject scope;
    // The message's OK and the rules' OK.
    OnNextModal(&scope, [&](QWidget* message) { QTest::keyClick(message, Qt::Key_Return); });
    const auto comeBack = [this] {
        f_.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f_.form.get()));
    };
    // A full table: the game's score enters none.
    drupo::BestPlayers& players = f_.form->BestPlayers();
    for (int rank = 1; rank <= drupo::kRanks; ++rank)
        players.Recs(4, rank) = {QStringLiteral("Ann"), 1000000, 0, 1.0};
    KeyboardFixture::Type("PgDown");
    heard.clear();
    KeyboardFixture::Type("Space");
    comeBack();
    const QString over = QStringLiteral("Game over. Ctrl+N deals a new game.");
    const auto last = [this] {
        const std::vector<QString> all = Told(f_.form->Image217);
        return all.empty() ? QString() : all.back();
    };
    QTRY_COMPARE(last(), over);
    OnNextModal(&scope, [&](QWidget* rules) { QTest::keyClick(rules, Qt::Key_Return); });
    KeyboardFixture::Type("F1");
    comeBack();
    QTest::qWait(300);
    const std::vector<QString> told = Told(f_.form->Image217);
    QCOMPARE(std::count(told.begin(), told.end(), over), 1);
    QCOMPARE(told.back(), QStringLiteral("empty, column 1, row 12"));
}

void TestAccessible::nothingUnnamedAndNoDecoration() {
    f_.CreateForm();
    QStringList found;
    Unnamed(QAccessible::queryAccessibleInterface(f_.form.get()), QString(), found);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char(' '))));
    QAccessibleInterface* toolbar = QAccessible::queryAccessibleInterface(f_.form->Panel1);
    QCOMPARE(toolbar->role(), QAccessible::ToolBar);
    QCOMPARE(toolbar->childCount(), 8); // New game to Exit, then Redo, Restart, Play game number
    QVERIFY(QAccessible::queryAccessibleInterface(f_.form->SpeedButton5)
                ->text(QAccessible::Description)
                .startsWith(QStringLiteral("Keys: Ctrl+Z, Backspace.")));
    QCOMPARE(f_.form->SpeedButton5->toolTip(), QStringLiteral("Back"));
}

QTEST_MAIN(TestAccessible)
#include "test_accessible.moc"
