// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "board_keyboard.h"

#include "board_keys.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <optional>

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

} // namespace

BoardKeyboard::BoardKeyboard(BoardWidget* board, const drupo::Game& game)
    : QObject(board), board_(board), game_(game), frame_(new CursorFrame(board, cursor_)) {
    board->setFocusPolicy(Qt::StrongFocus);
    board->setFocus();
    board->installEventFilter(this);
}

bool BoardKeyboard::FrameShown() const {
    return frame_->isVisible();
}

bool BoardKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != board_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return KeyPressed(static_cast<const QKeyEvent&>(*event));
    case QEvent::FocusIn:
        emit boardFocused();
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
    // The keypad is the screen reader's (Orca's flat review on its arrows and
    // their kin, Where Am I on its Enter): a key that reaches the board while
    // the screen reader is slow to claim it must neither move nor play.
    if (key.modifiers() & Qt::KeypadModifier)
        return false;
    if (const auto move = CursorMove(*command)) {
        const QRect was = frame_->CellRect();
        cursor_.Go(*move);
        ShowFrame();
        frame_->update(was);
        emit cursorUsed();
        emit cursorMoved();
        return true;
    }
    if (*command != KeyCommand::Play)
        return false;
    ShowFrame();
    emit cursorUsed();
    // Held down, the key plays once.
    if (!key.isAutoRepeat() && game_.Cell(cursor_.Index()).visible) {
        emit cellPlayed(cursor_.Index());
        emit playDone();
    }
    return true;
}

void BoardKeyboard::ShowFrame() {
    frame_->setGeometry(board_->rect());
    frame_->show();
    frame_->update(frame_->CellRect());
}
