// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "board_keyboard.h"

#include "board_accessible.h"
#include "board_keys.h"
#include "group_size.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <utility>

// The cursor's frame, drawn over the board: black outside and white inside, so
// that it shows on every tile and on the backdrop. It covers the whole board
// and lets the mouse through.
class CursorFrame final : public QWidget {
public:
    CursorFrame(BoardWidget* board, const BoardCursor& cursor)
        : QWidget(board), board_(board), cursor_(cursor) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    QRect CellRect() const { return board_->CellRect(cursor_.Index()); }

    // A band two pixels wide just inside rect.
    static void Ring(QPainter& painter, const QRect& rect, const QColor& colour) {
        QPainterPath ring;
        ring.addRect(rect);
        ring.addRect(rect.adjusted(2, 2, -2, -2));
        painter.fillPath(ring, colour);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect cell = CellRect();
        Ring(painter, cell, Qt::black);
        Ring(painter, cell.adjusted(2, 2, -2, -2), Qt::white);
    }

private:
    BoardWidget* board_;
    const BoardCursor& cursor_;
};

namespace {

//: A tile's colour, as a screen reader says it of the cell under the cursor.
const char* const kColourNames[drupo::kColourCount] = {
    QT_TRANSLATE_NOOP("BoardKeyboard", "blue"),  QT_TRANSLATE_NOOP("BoardKeyboard", "yellow"),
    QT_TRANSLATE_NOOP("BoardKeyboard", "green"), QT_TRANSLATE_NOOP("BoardKeyboard", "red"),
    QT_TRANSLATE_NOOP("BoardKeyboard", "cyan"),  QT_TRANSLATE_NOOP("BoardKeyboard", "silver")};

std::optional<BoardCursor::Move> CursorMove(KeyCommand command) {
    switch (command) {
    case KeyCommand::CursorLeft:
        return BoardCursor::Move::Left;
    case KeyCommand::CursorRight:
        return BoardCursor::Move::Right;
    case KeyCommand::CursorUp:
        return BoardCursor::Move::Up;
    case KeyCommand::CursorDown:
        return BoardCursor::Move::Down;
    case KeyCommand::RowStart:
        return BoardCursor::Move::RowStart;
    case KeyCommand::RowEnd:
        return BoardCursor::Move::RowEnd;
    case KeyCommand::ColumnTop:
        return BoardCursor::Move::ColumnTop;
    case KeyCommand::ColumnBottom:
        return BoardCursor::Move::ColumnBottom;
    default:
        return std::nullopt;
    }
}

// How long the cursor rests before a screen reader is told where it is: longer
// than a held key's repeat, shorter than a player's pause between keys.
constexpr int kRestMs = 80;

} // namespace

BoardKeyboard::BoardKeyboard(BoardWidget* board, const drupo::Game& game)
    : QObject(board), board_(board), game_(game), frame_(new CursorFrame(board, cursor_)),
      restTimer_(new QTimer(this)) {
    restTimer_->setSingleShot(true);
    restTimer_->setInterval(kRestMs);
    // An outcome still to tell goes as a new object, as Announce sends it; so
    // does the cell after the board's own focus, which Orca 43 would otherwise
    // take for the object it already knows and pass over.
    connect(restTimer_, &QTimer::timeout, this,
            [this] { TellFocus(!outcome_.isEmpty() || std::exchange(renewNext_, false)); });
    board->setFocusPolicy(Qt::StrongFocus);
    board->setFocus();
    board->installEventFilter(this);
}

bool BoardKeyboard::FrameShown() const {
    return frame_->isVisible();
}

QString BoardKeyboard::CellReport() const {
    return CellReport(cursor_.Index());
}

QString BoardKeyboard::CellReport(int index) const {
    const drupo::CellPos cell = drupo::CellOfIndex(index);
    const int colour = game_.Current().at(cell.column, cell.row);
    if (!game_.Cell(index).visible || colour < 1 || colour > drupo::kColourCount)
        //: What a screen reader says of an empty cell under the cursor.
        return tr("column %1, row %2, empty").arg(cell.column).arg(cell.row);
    //: What a screen reader says of the cell under the cursor: %3 is the tile's colour and %n
    //: the number of tiles in its group.
    return tr("column %1, row %2, %3, group of %n", nullptr,
              drupo::GroupSize(game_.Current(), cell.column, cell.row))
        .arg(cell.column)
        .arg(cell.row)
        .arg(tr(kColourNames[colour - 1]));
}

QString BoardKeyboard::CellName(int index) const {
    if (index != cursor_.Index() || outcome_.isEmpty())
        return CellReport(index);
    return outcome_ + QLatin1Char(' ') + CellReport(index);
}

void BoardKeyboard::AnnounceCell() {
    const QString name = CellName(cursor_.Index());
    if (name == announced_)
        return;
    announced_ = name;
    restTimer_->start();
}

void BoardKeyboard::Announce(const QString& outcome) {
    outcome_ = outcome;
    announced_ = CellName(cursor_.Index());
    restTimer_->stop();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(board_, announced_);
    QAccessible::updateAccessibility(&event);
#else
    // Before announcements, a screen reader (Orca 43) speaks neither a new
    // name nor an alert of this Qt; a new object taking the focus it reads.
    // So a board command run from another control of the window takes the
    // keyboard back to the board, where its result is told once the board's
    // own focus is heard. Without the keyboard in the window at all, the
    // board tells it when the keyboard comes back.
    untold_ = !board_->hasFocus();
    if (untold_ && board_->isActiveWindow()) {
        board_->setFocus(Qt::OtherFocusReason);
        return;
    }
    TellFocus(true);
#endif
}

void BoardKeyboard::TellFocus(bool renew) {
    if (!board_->hasFocus())
        return;
    if (QAccessibleInterface* cell = BoardCellAccessible(board_, cursor_.Index(), renew)) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

bool BoardKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != board_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return KeyPressed(static_cast<const QKeyEvent&>(*event));
    case QEvent::FocusIn:
        // Back on the board: what the last command did, if it ended in
        // another window (the end of a game) and was not heard yet; else
        // where the cursor is, once the board is heard.
        if (!untold_)
            outcome_.clear();
        untold_ = false;
        announced_ = CellName(cursor_.Index());
        renewNext_ = true;
        restTimer_->start(); // after the board's own focus is heard
        return false;
    case QEvent::MouseButtonPress:
        // A mouse player sees the board as it always was.
        frame_->hide();
        return false;
    case QEvent::Resize:
        frame_->setGeometry(board_->rect());
        return false;
    default:
        return false;
    }
}

bool BoardKeyboard::KeyPressed(const QKeyEvent& key) {
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    const std::optional<KeyCommand> command = BoardCommandOfKey(key.key());
    if (!command)
        return false;
    if (const auto move = CursorMove(*command)) {
        // The keypad's arrows and their kin are the screen reader's (Orca's
        // flat review): one that reaches the board while the screen reader is
        // slow to claim it must not move the cursor.
        if (key.modifiers() & Qt::KeypadModifier)
            return false;
        const QRect was = frame_->CellRect();
        cursor_.Go(*move);
        outcome_.clear(); // the news is old once the player looks elsewhere
        ShowFrame();
        frame_->update(was);
        emit cursorUsed();
        AnnounceCell();
        return true;
    }
    if (*command != KeyCommand::Play)
        return false;
    ShowFrame();
    emit cursorUsed();
    // Held down, the key plays once.
    if (!key.isAutoRepeat() && game_.Cell(cursor_.Index()).visible) {
        emit cellPlayed(cursor_.Index());
        AnnounceCell();
    }
    return true;
}

void BoardKeyboard::ShowFrame() {
    frame_->setGeometry(board_->rect());
    frame_->show();
    frame_->update(frame_->CellRect());
}
