// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// What a screen reader hears of the board: the words for the cell under the
// cursor and for what each command did (the tiles a move removed, a click that
// found no group, a move taken back, a new deal, with the score and the tiles
// left), and when to tell them. The displays tell their new values too.
#pragma once

#include "best_players.h"
#include "board_keyboard.h"
#include "board_widget.h"
#include "game.h"

#include <QObject>
#include <QString>

#include <cstdint>

class QLabel;
class QTimer;

class BoardSpeech final : public QObject, public BoardVoice {
    Q_OBJECT

public:
    // Becomes a child of board and speaks for it; keyboard moves the cursor
    // whose cell is told; tilesLeft and score are the displays of those
    // numbers, statusBar the window's status bar, named by them.
    BoardSpeech(BoardWidget* board, const BoardKeyboard& keyboard, const drupo::Game& game,
                QLabel* tilesLeft, QLabel* score, QWidget* statusBar);
    ~BoardSpeech() override;

    // What the cell holds, in words: "blue, group of 5", or "empty".
    QString CellContents(int index) const;
    // The same with the cell's place: "blue, group of 5, column 3, row 7", or
    // "empty, column 3, row 7".
    QString CellReport(int index) const;
    // BoardVoice: under the cursor, the outcome of the last command, until a
    // screen reader has read it or the cursor moves; elsewhere, and then, the
    // cell report.
    QString CellName(int index) const override;
    int CursorIndex() const override;

    // Each with what its command returned, once the command has run.
    void Played(const drupo::MoveOutcome& outcome);
    // What Played tells, untold: the words of the click that ended a game,
    // which the window opened on the end says.
    QString PlayedWords(const drupo::MoveOutcome& outcome) const;
    void TookBack(bool tookBack);
    void Redone(bool redone);
    void Dealt(const drupo::DealOutcome& dealt);
    // Once a game's end has run its window: that the game is over and how to
    // deal the next (newGameKey), after the entry the player has just named if
    // the game entered a table; said when the keyboard is back on the board.
    void GameEnded(const drupo::BestPlayers& players, const QString& newGameKey);

    // Tells assistive technology of the cell under the cursor when what it
    // holds has changed since last told: once the cursor rests, so that a
    // held arrow key does not queue the screen reader's words for every cell
    // it crossed.
    void AnnounceCell();

    // The score and the tiles left, as they follow a result: "Score 1,343,
    // 187 tiles left." in the language and the number format in use.
    static QString TallyWords(std::int32_t score, std::int32_t tilesLeft);

private:
    void CursorMoved();
    void BoardFocused();
    // Tells at once what a command did, followed by what is now under the
    // cursor when the board changed; told even when it repeats. The displays
    // tell their values.
    void Tell(const QString& outcome, bool boardChanged);
    void Announce(const QString& outcome);
    // What the cell under the cursor is called now, without counting as read.
    QString NameUnderCursor() const;
    // Drops a result once read: the cell is called by what it holds again.
    void ForgetOutcome();
    // Gives the cell under the cursor the screen reader's focus; renewed, as
    // a new object.
    void TellFocus(bool renew);
    QString Tally() const;
    // Names the status bar by the score and the tiles left.
    void ShowTally();

    BoardWidget* board_;
    const BoardKeyboard& keyboard_;
    const drupo::Game& game_;
    QLabel* tilesLeft_;
    QLabel* score_;
    QWidget* statusBar_;
    QString announced_;
    QString outcome_;
    bool untold_ = false;    // the outcome came while the board had no focus
    bool renewNext_ = false; // the board has just taken the focus
    QTimer* restTimer_;
    QTimer* readTimer_; // runs once the result under the cursor has been read
};
