// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Play from the keyboard: the board takes the focus, the cursor keys move a
// cursor over the cells, Space or Enter plays the cell under it. The cursor's
// frame shows once a key has been used and hides when the mouse plays.
#pragma once

#include "board_cursor.h"
#include "board_widget.h"
#include "game.h"

#include <QObject>
#include <QString>

class CursorFrame;
class QKeyEvent;
class QTimer;

class BoardKeyboard final : public QObject {
    Q_OBJECT

public:
    // Becomes a child of board.
    BoardKeyboard(BoardWidget* board, const drupo::Game& game);

    const BoardCursor& Cursor() const { return cursor_; }
    bool FrameShown() const;

    // What the cell under the cursor holds, in words: "column 3, row 7, blue,
    // group of 5", or "column 3, row 7, empty".
    QString CellReport() const;
    QString CellReport(int index) const;
    // What a screen reader reads for a cell: under the cursor, the outcome of
    // the last command while the cursor has not moved since, then the cell
    // report; elsewhere the cell report.
    QString CellName(int index) const;
    // Tells assistive technology of the cell under the cursor when what it
    // holds has changed since last told: once the cursor rests, so that a
    // held arrow key does not queue the screen reader's words for every cell
    // it crossed.
    void AnnounceCell();
    // Tells assistive technology at once what a command did ("Move taken
    // back"), followed by the cell under the cursor; told even when it repeats.
    void Announce(const QString& outcome);

signals:
    // Space or Enter on a cell that shows a tile: the click a mouse would make.
    void cellPlayed(int index);
    // A key moved the cursor or played the cell under it.
    void cursorUsed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPressed(const QKeyEvent& key);
    void ShowFrame();
    // Gives the cell under the cursor the screen reader's focus; renewed, as
    // a new object.
    void TellFocus(bool renew);

    BoardWidget* board_;
    const drupo::Game& game_;
    BoardCursor cursor_;
    CursorFrame* frame_;
    QString announced_;
    QString outcome_;
    bool untold_ = false;    // the outcome came while the board had no focus
    bool renewNext_ = false; // the board has just taken the focus
    QTimer* restTimer_;
};
