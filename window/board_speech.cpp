// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "board_speech.h"

#include "board_accessible.h"
#include "group_size.h"
#include "number_text.h"

#include <QAccessible>
#include <QLabel>
#include <QStringList>
#include <QTimer>

#include <utility>

namespace {

//: A tile's colour, as a screen reader says it of the cell under the cursor.
const char* const kColourNames[drupo::kColourCount] = {
    QT_TRANSLATE_NOOP("BoardSpeech", "blue"),  QT_TRANSLATE_NOOP("BoardSpeech", "yellow"),
    QT_TRANSLATE_NOOP("BoardSpeech", "green"), QT_TRANSLATE_NOOP("BoardSpeech", "red"),
    QT_TRANSLATE_NOOP("BoardSpeech", "cyan"),  QT_TRANSLATE_NOOP("BoardSpeech", "silver")};

// How long the cursor rests before a screen reader is told where it is: longer
// than a held key's repeat, shorter than a player's pause between keys.
constexpr int kRestMs = 80;
// How long a result stays in the cell's name once a screen reader has read it:
// long enough for it to read the name again for speech and braille, short of
// a player asking where the cursor is. (Told that the name changed, Orca 43
// would say the cell again.)
constexpr int kReadMs = 500;

// Before announcements (Qt 6.8), a result is told as the name of the cell
// under the cursor; after, it is said and kept nowhere.
constexpr bool kResultInName = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

} // namespace

BoardSpeech::BoardSpeech(BoardWidget* board, const BoardKeyboard& keyboard, const drupo::Game& game,
                         QLabel* tilesLeft, QLabel* score, QWidget* statusBar)
    : QObject(board), board_(board), keyboard_(keyboard), game_(game), tilesLeft_(tilesLeft),
      score_(score), statusBar_(statusBar), restTimer_(new QTimer(this)),
      readTimer_(new QTimer(this)) {
    restTimer_->setSingleShot(true);
    restTimer_->setInterval(kRestMs);
    readTimer_->setSingleShot(true);
    readTimer_->setInterval(kReadMs);
    connect(readTimer_, &QTimer::timeout, this, &BoardSpeech::ForgetOutcome);
    // An outcome still to tell goes as a new object, as Announce sends it; so
    // does the cell after the board's own focus, which Orca 43 would otherwise
    // take for the object it already knows and pass over.
    connect(restTimer_, &QTimer::timeout, this, [this] {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // What came while the keyboard was in another window is said once
        // the board is heard, so that the board does not cut it off.
        const QString held = std::exchange(outcome_, {});
        TellFocus(std::exchange(renewNext_, false));
        if (!held.isEmpty()) {
            QAccessibleAnnouncementEvent event(board_, held);
            QAccessible::updateAccessibility(&event);
        }
#else
        TellFocus(!outcome_.isEmpty() || std::exchange(renewNext_, false));
#endif
    });
    connect(&keyboard, &BoardKeyboard::cursorMoved, this, &BoardSpeech::CursorMoved);
    connect(&keyboard, &BoardKeyboard::playDone, this, &BoardSpeech::AnnounceCell);
    connect(&keyboard, &BoardKeyboard::boardFocused, this, &BoardSpeech::BoardFocused);
    board->SetVoice(this);
    ShowTally();
}

BoardSpeech::~BoardSpeech() {
    board_->SetVoice(nullptr);
}

QString BoardSpeech::CellContents(int index) const {
    const drupo::CellPos cell = drupo::CellOfIndex(index);
    const int colour = game_.Current().at(cell.column, cell.row);
    if (!game_.Cell(index).visible || colour < 1 || colour > drupo::kColourCount)
        //: What a screen reader says of a cell without a tile.
        return tr("empty");
    //: What a screen reader says of a tile: %1 is its colour and %n the number of tiles in its
    //: group.
    return tr("%1, group of %n", nullptr, drupo::GroupSize(game_.Current(), cell.column, cell.row))
        .arg(tr(kColourNames[colour - 1]));
}

QString BoardSpeech::CellReport(int index) const {
    const drupo::CellPos cell = drupo::CellOfIndex(index);
    // What the cell holds comes first: a player moving quickly hears the
    // start of it before the next key cuts it off.
    //: What a screen reader says of the cell under the cursor: %1 is what it holds ("red, group
    //: of 5", "empty"), %2 and %3 its column and row.
    return tr("%1, column %2, row %3").arg(CellContents(index)).arg(cell.column).arg(cell.row);
}

QString BoardSpeech::CellName(int index) const {
    if (index != CursorIndex() || !kResultInName || outcome_.isEmpty())
        return CellReport(index);
    // Read, the result is soon dropped: asked again where the cursor is, a
    // screen reader hears the cell, not old news.
    if (board_->hasFocus() && !readTimer_->isActive())
        readTimer_->start();
    return outcome_;
}

void BoardSpeech::ForgetOutcome() {
    if (outcome_.isEmpty())
        return;
    outcome_.clear();
    announced_ = CellReport(CursorIndex());
}

int BoardSpeech::CursorIndex() const {
    return keyboard_.Cursor().Index();
}

void BoardSpeech::Played(const drupo::MoveOutcome& outcome) {
    Tell(PlayedWords(outcome), outcome.removed > 0);
}

QString BoardSpeech::PlayedWords(const drupo::MoveOutcome& outcome) const {
    QString words =
        outcome.removed > 0 ? tr("Removed %n.", nullptr, outcome.removed) : tr("No group here.");
    // A click that changed nothing leaves the score as it was heard.
    if (outcome.removed > 0 || outcome.gameOver)
        words += QLatin1Char(' ') + Tally();
    // The end first, then the move and the score it came to.
    if (outcome.gameOver)
        words = tr("Game over.") + QLatin1Char(' ') + words;
    return words;
}

void BoardSpeech::TookBack(bool tookBack) {
    if (tookBack)
        Tell(tr("Move taken back.") + QLatin1Char(' ') + Tally(), true);
    else
        Tell(tr("Nothing to take back."), false);
}

void BoardSpeech::Redone(bool redone) {
    if (redone)
        Tell(tr("Move played again.") + QLatin1Char(' ') + Tally(), true);
    else
        Tell(tr("Nothing to redo."), false);
}

void BoardSpeech::Dealt(const drupo::DealOutcome& dealt) {
    Tell(tr("New game, %n colors.", nullptr, dealt.level) + QLatin1Char(' ') + Tally(), true);
}

void BoardSpeech::GameEnded(const drupo::BestPlayers& players, const QString& newGameKey) {
    ShowTally();
    // Said once, as the board comes back: the end's own window said the rest.
    QStringList words;
    if (players.GalleryPos >= 1 && players.GalleryPos <= drupo::kRanks)
        //: Said as the main window comes back once a new entry is named: %1 is the name, %2 its
        //: rank (1 to 15), %3 the number of colours of the table.
        words << tr("Saved: %1, rank %2 in the %3 colors table.")
                     .arg(players.Recs(players.GalleryLevel, players.GalleryPos).Name.trimmed())
                     .arg(players.GalleryPos)
                     .arg(players.GalleryLevel);
    //: Said as the main window comes back to a game that has ended: %1 is the key that deals a
    //: new game.
    words << tr("Game over. %1 deals a new game.").arg(newGameKey);
    Tell(words.join(QLatin1Char(' ')), false);
}

void BoardSpeech::AnnounceCell() {
    const QString name = NameUnderCursor();
    if (name == announced_)
        return;
    announced_ = name;
    restTimer_->start();
}

void BoardSpeech::CursorMoved() {
    outcome_.clear(); // the news is old once the player looks elsewhere
    AnnounceCell();
}

void BoardSpeech::BoardFocused() {
    // Back on the board: what the last command did, if it ended in another
    // window (the end of a game) and was not heard yet; else where the cursor
    // is, once the board is heard.
    if (!untold_)
        outcome_.clear();
    untold_ = false;
    announced_ = NameUnderCursor();
    renewNext_ = true;
    restTimer_->start(); // after the board's own focus is heard
}

void BoardSpeech::Tell(const QString& outcome, bool boardChanged) {
    ShowTally();
    // Nothing is told while the window is being made.
    if (!tilesLeft_->window()->isVisible())
        return;
    // The player has just heard where the cursor is, and it has not moved:
    // only what it now stands on is news, and only when the board changed.
    QString words = outcome;
    if (boardChanged) {
        QString contents = CellContents(CursorIndex());
        contents[0] = contents[0].toUpper();
        words += QLatin1Char(' ') + contents + QLatin1Char('.');
    }
    Announce(words);
    const drupo::TGameState& state = game_.Current();
    const std::pair<QLabel*, int> displays[] = {{tilesLeft_, state.TilesLeft},
                                                {score_, state.Score}};
    for (const auto& [display, value] : displays) {
        QAccessibleValueChangeEvent event(display, value);
        QAccessible::updateAccessibility(&event);
    }
}

void BoardSpeech::Announce(const QString& outcome) {
    restTimer_->stop();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Said as it happens and kept nowhere: the cell's name stays the cell.
    // Without the keyboard in the window (another window has just closed),
    // it is said once the board has it back.
    announced_ = CellReport(CursorIndex());
    untold_ = !board_->isActiveWindow();
    if (untold_) {
        outcome_ = outcome;
        return;
    }
    QAccessibleAnnouncementEvent event(board_, outcome);
    QAccessible::updateAccessibility(&event);
#else
    // Before announcements, a screen reader (Orca 43) speaks neither a new
    // name nor an alert of this Qt; a new object taking the focus it reads.
    // So the result is the name of a new object for the cell, until read.
    // A board command run from another control of the window takes the
    // keyboard back to the board, where its result is told once the board's
    // own focus is heard. Without the keyboard in the window at all, the
    // board tells it when the keyboard comes back.
    outcome_ = outcome;
    readTimer_->stop();
    announced_ = NameUnderCursor();
    untold_ = !board_->hasFocus();
    if (untold_ && board_->isActiveWindow()) {
        board_->setFocus(Qt::OtherFocusReason);
        return;
    }
    TellFocus(true);
#endif
}

QString BoardSpeech::NameUnderCursor() const {
    return !kResultInName || outcome_.isEmpty() ? CellReport(CursorIndex()) : outcome_;
}

void BoardSpeech::TellFocus(bool renew) {
    if (!board_->hasFocus())
        return;
    if (QAccessibleInterface* cell = BoardCellAccessible(board_, CursorIndex(), renew)) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

QString BoardSpeech::Tally() const {
    return TallyWords(game_.Current().Score, game_.Current().TilesLeft);
}

void BoardSpeech::ShowTally() {
    statusBar_->setAccessibleName(Tally());
}

QString BoardSpeech::TallyWords(std::int32_t score, std::int32_t tilesLeft) {
    return tr("Score %1, %n tiles left.", nullptr, tilesLeft).arg(ThousandsText(score));
}
