// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Playing from the keyboard: the cursor keys and Space or Enter against the
// same moves made with the mouse, the cursor's frame, the command keys, and
// the keys doing nothing while a modal window is open.
#include "board_keyboard.h"
#include "keyboard_fixture.h"
#include "next_modal.h"

#include "gallery.h"
#include "message_window.h"
#include "rules_window.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <functional>

using drupo::Cue;

namespace {

// Three bottom rows with groups of every size, a lone tile at column 3, row 11.
const std::vector<std::string> kBoard = {
    "112233441122334411",
    "123412341234123412",
    "112233441122334455",
};

// All that a player can see or that will be stored, after some play.
struct Outcome {
    drupo::TGameState state;
    std::array<drupo::CellImage, drupo::kCells> cells;
    int backCount;
    int level;
    bool mute;
    std::vector<Cue> cues;
    int draws;
    QString tilesLeft, score;
    bool backEnabled;
    int levelItem;
    bool muteBox;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

QString Rows(const drupo::TGameState& state) {
    QString text;
    for (int row = 1; row <= drupo::kRows; ++row) {
        for (int column = 1; column <= drupo::kColumns; ++column)
            text += QString::number(state.at(column, row));
        text += u'\n';
    }
    return text;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void keysPlayAsTheMouseDoes_data();
    void keysPlayAsTheMouseDoes();
    void frameShowsAfterAKeyAndGoesWhenTheMousePlays();
    void boardKeepsTheFocus();
    void keypadNavigationIsTheScreenReaders();
    void tabReachesEveryControl();
    void keysOpenTheWindowsAndExit_data();
    void keysOpenTheWindowsAndExit();
    void noKeyWorksWhileAModalWindowIsOpen_data();
    void noKeyWorksWhileAModalWindowIsOpen();

private:
    Outcome Record() const;
    QImage BoardGrab() const;
    void OnNextModal(std::function<void(QWidget*)> action) {
        ::OnNextModal(scope_.get(), std::move(action));
    }

    KeyboardFixture f_;
    std::unique_ptr<QObject> scope_ = std::make_unique<QObject>(); // one test's modal polls
};

void TestKeyboard::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString error = f_.Prepare();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestKeyboard::cleanup() {
    // A watch for a modal window that never came must not act on the next test's.
    scope_ = std::make_unique<QObject>();
    f_.form.reset();
}

Outcome TestKeyboard::Record() const {
    const TForm1& form = *f_.form;
    auto& game = f_.form->Game();
    int levelItem = -1;
    for (int level = drupo::kMinLevel; level <= drupo::kMaxLevel; ++level)
        if (f_.LevelItem(level)->isChecked())
            levelItem = level;
    return {game.Current(),      game.Cells(),
            game.BackCount(),    game.Level(),
            game.Mute(),         f_.cues.played,
            f_.random.draws,     form.Panel4->text(),
            form.Panel5->text(), form.SpeedButton5->isEnabled(),
            levelItem,           form.CheckBox1->isChecked()};
}

QImage TestKeyboard::BoardGrab() const {
    return f_.form->Image217->grab().toImage();
}

void TestKeyboard::keysPlayAsTheMouseDoes_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("clicks");
    // The cursor starts on column 1, row 1.
    QTest::newRow("a hidden cell plays nothing") << "Space Return"
                                                 << "cell:1,1";
    QTest::newRow("Page Down, then a group") << "PgDown Space"
                                             << "cell:1,12";
    QTest::newRow("End and Enter") << "End PgDown Enter"
                                   << "cell:18,12";
    QTest::newRow("Home and Return") << "End Left Home PgDown Up Return"
                                     << "cell:1,11";
    QTest::newRow("edges stop the cursor") << "Left Up PgDown Down Down Right Space"
                                           << "cell:2,12";
    QTest::newRow("Page Up after Page Down") << "PgDown PgUp Down Down Down Down Down Down Down "
                                                "Down Down Space"
                                             << "cell:1,10";
    QTest::newRow("a lone tile fails") << "PgDown Up Right Right Space"
                                       << "cell:3,11";
    QTest::newRow("tiles fall into the cursor's cell") << "PgDown Space Space Space"
                                                       << "cell:1,12 cell:1,12 cell:1,12";
    QTest::newRow("Backspace and Ctrl+Z go back")
        << "PgDown Space Backspace Right Space Ctrl+Z Ctrl+Z"
        << "cell:1,12 back cell:2,12 back back";
    QTest::newRow("Ctrl+N and F2 deal") << "PgDown Space Ctrl+N F2"
                                        << "cell:1,12 new new";
    QTest::newRow("level keys") << "Ctrl+6 Ctrl+5 Ctrl+5 Ctrl+4"
                                << "level:6 level:5 level:5 level:4";
    QTest::newRow("Ctrl+M mutes and unmutes") << "Ctrl+M PgDown Space Up Space Ctrl+M Right Space"
                                              << "mute cell:1,12 cell:1,11 mute cell:2,11";
}

void TestKeyboard::keysPlayAsTheMouseDoes() {
    QFETCH(QString, keys);
    QFETCH(QString, clicks);

    f_.CreateForm();
    f_.form->Game().DealBoard(ScriptedBoard(kBoard));
    KeyboardFixture::Type(keys);
    const Outcome byKeys = Record();

    f_.CreateForm();
    f_.form->Game().DealBoard(ScriptedBoard(kBoard));
    f_.Click(clicks);
    const Outcome byMouse = Record();

    QCOMPARE(Rows(byKeys.state), Rows(byMouse.state));
    QCOMPARE(byKeys.state.Score, byMouse.state.Score);
    QCOMPARE(byKeys.cues, byMouse.cues);
    QVERIFY(byKeys == byMouse);
}

void TestKeyboard::frameShowsAfterAKeyAndGoesWhenTheMousePlays() {
    f_.CreateForm();
    f_.form->Game().DealBoard(ScriptedBoard(kBoard));
    auto* keyboard = f_.form->Image217->findChild<BoardKeyboard*>();
    QVERIFY(keyboard);
    const QImage untouched = BoardGrab();
    QVERIFY(!keyboard->FrameShown());

    // A key that cannot move the cursor still shows it, on the backdrop.
    KeyboardFixture::Type("Left");
    QVERIFY(keyboard->FrameShown());
    QCOMPARE(keyboard->Cursor().Cell(), (drupo::CellPos{1, 1}));
    // On a tile: only the cursor's cell differs from the board as the mouse sees it.
    KeyboardFixture::Type("PgDown Up Right Right");
    const QRect frame = f_.form->Image217->CellRect(drupo::IndicePeca(3, 11));
    const QImage framed = BoardGrab();
    int changed = 0;
    for (int y = 0; y < framed.height(); ++y)
        for (int x = 0; x < framed.width(); ++x)
            if (framed.pixel(x, y) != untouched.pixel(x, y)) {
                QVERIFY2(frame.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++changed;
            }
    // A ring two pixels black, two white, inside the cell's edge.
    QCOMPARE(changed, 32 * 32 - 24 * 24);
    QCOMPARE(framed.pixel(frame.topLeft()), qRgb(0, 0, 0));
    QCOMPARE(framed.pixel(frame.topLeft() + QPoint(3, 3)), qRgb(255, 255, 255));

    // The mouse plays (a lone tile: the board stays): the frame goes.
    f_.ClickAt(f_.CellPoint(3, 11));
    QCOMPARE(f_.cues.played, std::vector<Cue>{Cue::Failure});
    QVERIFY(!keyboard->FrameShown());
    QVERIFY(BoardGrab() == untouched);

    // The cursor stayed on its cell, and stays there across a new game.
    KeyboardFixture::Type("F2");
    QCOMPARE(keyboard->Cursor().Cell(), (drupo::CellPos{3, 11}));
    QVERIFY(!keyboard->FrameShown());
    KeyboardFixture::Type("Up");
    QVERIFY(keyboard->FrameShown());
    QCOMPARE(keyboard->Cursor().Cell(), (drupo::CellPos{3, 10}));
}

void TestKeyboard::boardKeepsTheFocus() {
    f_.CreateForm();
    QCOMPARE(QApplication::focusWidget(), f_.form->Image217);
    f_.Click("level:5 mute new back");
    QCOMPARE(QApplication::focusWidget(), f_.form->Image217);
    // The arrows went to the board and not to the Level box.
    f_.form->Game().DealBoard(ScriptedBoard(kBoard));
    KeyboardFixture::Type("Down Up Left Right Space");
    QVERIFY(f_.LevelItem(5)->isChecked());
    QVERIFY(f_.form->CheckBox1->isChecked());
    QCOMPARE(f_.form->Image217->findChild<BoardKeyboard*>()->Cursor().Cell(),
             (drupo::CellPos{2, 1}));
}

// Orca reviews the screen with the keypad's arrows and their kin, and asks
// where it is with the keypad's Enter: such a key that reaches the board while
// Orca is slow to claim it leaves the cursor and the board as they are, while
// the same key off the keypad moves or plays.
void TestKeyboard::keypadNavigationIsTheScreenReaders() {
    f_.CreateForm();
    f_.form->Game().DealBoard(ScriptedBoard(kBoard));
    auto* keyboard = f_.form->Image217->findChild<BoardKeyboard*>();
    KeyboardFixture::Type("Right Down"); // off every edge: each key can move it
    const drupo::CellPos start{2, 2};
    QCOMPARE(keyboard->Cursor().Cell(), start);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                        Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown}) {
        QTest::keyClick(QGuiApplication::focusWindow(), key, Qt::KeypadModifier);
        QCOMPARE(keyboard->Cursor().Cell(), start);
        QTest::keyClick(QGuiApplication::focusWindow(), key);
        QVERIFY2(!(keyboard->Cursor().Cell() == start), qPrintable(QString::number(key, 16)));
        KeyboardFixture::Type("Home PgUp Right Down");
    }
    // Nor does the keypad's Enter play the tile under the cursor.
    KeyboardFixture::Type("PgDown");
    const int tilesLeft = f_.form->Game().Current().TilesLeft;
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f_.form->Game().Current().TilesLeft, tilesLeft);
    KeyboardFixture::Type("Return");
    QVERIFY(f_.form->Game().Current().TilesLeft < tilesLeft);
}

// Tab and Shift+Tab go round the toolbar, the level and Mute and back to the
// board, each control telling its keys; the board has the keyboard first.
void TestKeyboard::tabReachesEveryControl() {
    f_.CreateForm();
    TForm1& form = *f_.form;
    QCOMPARE(QApplication::focusWidget(), form.Image217);
    form.Game().DealBoard(ScriptedBoard(kBoard));
    KeyboardFixture::Type("PgDown Space"); // a move, so that Back is enabled
    // The controls one key visits from the board until it is back there.
    const auto round = [&form](const QString& key) {
        QList<QWidget*> visited;
        for (int i = 0; i < 20 && !visited.contains(form.Image217); ++i) {
            KeyboardFixture::Type(key);
            visited << QApplication::focusWidget();
        }
        return visited;
    };
    const QList<QWidget*> forward = round(QStringLiteral("Tab"));
    QCOMPARE(forward.last(), form.Image217);
    const QList<QWidget*> controls = {form.SpeedButton1, form.SpeedButton5, form.SpeedButton3,
                                      form.SpeedButton6, form.SpeedButton4, f_.LevelItem(4),
                                      form.CheckBox1};
    for (QWidget* control : controls) {
        QVERIFY2(forward.contains(control), qPrintable(control->accessibleName()));
        QVERIFY(control->accessibleDescription().startsWith(QStringLiteral("Keys: ")));
    }
    // Shift+Tab goes the same way round, backwards.
    QList<QWidget*> backward = round(QStringLiteral("Shift+Tab"));
    std::reverse(backward.begin(), backward.end() - 1);
    QCOMPARE(backward, forward);
    // Space on a focused control runs it: here Mute.
    while (QApplication::focusWidget() != form.CheckBox1)
        KeyboardFixture::Type(QStringLiteral("Tab"));
    KeyboardFixture::Type(QStringLiteral("Space"));
    QVERIFY(form.CheckBox1->isChecked());
}

void TestKeyboard::keysOpenTheWindowsAndExit_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("window");
    QTest::newRow("F1") << "F1"
                        << "rules";
    QTest::newRow("Ctrl+G") << "Ctrl+G"
                            << "gallery";
    QTest::newRow("Ctrl+Q") << "Ctrl+Q"
                            << "";
}

void TestKeyboard::keysOpenTheWindowsAndExit() {
    QFETCH(QString, key);
    QFETCH(QString, window);
    f_.CreateForm();
    QWidget* opened = nullptr;
    bool nameBoxShown = true;
    OnNextModal([&](QWidget* modal) {
        opened = modal;
        if (modal == f_.form->Gallery)
            nameBoxShown = f_.form->Gallery->Edit1->isVisible();
    });
    KeyboardFixture::Type(key);
    if (window.isEmpty()) {
        QTRY_VERIFY(!f_.form->isVisible());
        QVERIFY(!opened);
        return;
    }
    QTRY_VERIFY(opened);
    QCOMPARE(opened, window == "rules" ? static_cast<QWidget*>(f_.form->FormRules)
                                       : static_cast<QWidget*>(f_.form->Gallery));
    if (window == "gallery")
        QVERIFY(!nameBoxShown); // as the Gallery button shows it
    QVERIFY(f_.form->isVisible());
}

void TestKeyboard::noKeyWorksWhileAModalWindowIsOpen_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("window");
    QTest::newRow("rules") << "F1"
                           << "rules";
    QTest::newRow("gallery") << "Ctrl+G"
                             << "gallery";
    QTest::newRow("game-over message") << "Space"
                                       << "message";
}

void TestKeyboard::noKeyWorksWhileAModalWindowIsOpen() {
    QFETCH(QString, opener);
    QFETCH(QString, window);
    f_.CreateForm();
    // Better games fill the table: the end of this one shows the message.
    for (int rank = 1; rank <= drupo::kRanks; ++rank)
        f_.form->BestPlayers().Recs(4, rank) = {QStringLiteral("Ann"), 1000000, 0, 36221.5};
    f_.form->Game().DealBoard(ScriptedBoard({"3.", "22", "11"}));
    // A move, so that Back has something to take back; the 2s fall under the cursor.
    KeyboardFixture::Type("PgDown Right Space");
    QCOMPARE(f_.form->Game().BackCount(), 2);

    QWidget* opened = nullptr;
    bool unchanged = false;
    bool nested = false;
    OnNextModal([&](QWidget* modal) {
        opened = modal;
        const Outcome before = Record();
        KeyboardFixture::Type("Ctrl+N F2 Ctrl+Z Backspace Ctrl+6 Ctrl+M F1 Ctrl+G Ctrl+Q");
        QCoreApplication::processEvents(); // whatever the keys posted has run
        nested = QApplication::activeModalWidget() != modal;
        unchanged = Record() == before;
    });
    KeyboardFixture::Type(opener);
    QTRY_VERIFY(opened);
    QWidget* expected = window == "rules"     ? static_cast<QWidget*>(f_.form->FormRules)
                        : window == "gallery" ? static_cast<QWidget*>(f_.form->Gallery)
                                              : static_cast<QWidget*>(f_.form->Mensagem);
    QCOMPARE(opened, expected);
    QVERIFY(!nested);
    QVERIFY(unchanged);
    QVERIFY(f_.form->isVisible());
    // Once it has closed, the keys work again.
    f_.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f_.form.get()));
    KeyboardFixture::Type("Ctrl+5");
    QCOMPARE(f_.form->Game().Level(), 5);
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
