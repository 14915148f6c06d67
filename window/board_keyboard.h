// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Play from the keyboard: the board takes the focus, the cursor keys move a
// cursor over the cells, Space or Enter plays the cell under it. The cursor's
// frame shows once a key has been used and hides when the mouse plays. What
// the keys did is told through signals; the board's speech says it.
#pragma once

#include "board_cursor.h"
#include "board_widget.h"
#include "game.h"

#include <QObject>

class CursorFrame;
class QKeyEvent;

class BoardKeyboard final : public QObject {
    Q_OBJECT

public:
    // Becomes a child of board.
    BoardKeyboard(BoardWidget* board, const drupo::Game& game);

    const BoardCursor& Cursor() const { return cursor_; }
    bool FrameShown() const;

signals:
    // A cursor key was pressed: the cursor is on another cell, or at an edge
    // stayed where it was.
    void cursorMoved();
    // Space or Enter on a cell that shows a tile: the click a mouse would make.
    void cellPlayed(int index);
    // A key moved the cursor or played the cell under it.
    void cursorUsed();
    // Space or Enter has played, and the window has run the play.
    void playDone();
    // The board has taken the keyboard.
    void boardFocused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPressed(const QKeyEvent& key);
    void ShowFrame();

    BoardWidget* board_;
    const drupo::Game& game_;
    BoardCursor cursor_;
    CursorFrame* frame_;
};
