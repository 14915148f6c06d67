// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "board_keyboard.h"

#include "group_size.h"
#include "key_bindings.h"

#include <QAccessible>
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

QString BoardKeyboard::CellReport() const {
    const drupo::CellPos cell = cursor_.Cell();
    const int colour = game_.Current().at(cell.column, cell.row);
    if (!game_.Cell(cursor_.Index()).visible || colour < 1 || colour > drupo::kColourCount)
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

QString BoardKeyboard::AccessibleName() const {
    return outcome_.isEmpty() ? CellReport() : outcome_ + QLatin1Char(' ') + CellReport();
}

void BoardKeyboard::AnnounceCell() {
    const QString name = AccessibleName();
    if (name == announced_)
        return;
    announced_ = name;
    QAccessibleEvent event(board_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void BoardKeyboard::Announce(const QString& outcome) {
    outcome_ = outcome;
    announced_.clear();
    AnnounceCell();
}

bool BoardKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != board_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return KeyPressed(static_cast<const QKeyEvent&>(*event));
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
        const QRect was = frame_->CellRect();
        cursor_.Go(*move);
        outcome_.clear(); // the news is old once the player looks elsewhere
        ShowFrame();
        frame_->update(was);
        AnnounceCell();
        return true;
    }
    if (*command != KeyCommand::Play)
        return false;
    ShowFrame();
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
