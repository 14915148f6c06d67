// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Tells a screen reader, through the focused board, what each board command
// did: the tiles a move removed, a click that found no group, a move taken
// back, a new deal; with the score, the tiles left and the cell under the
// cursor. The displays tell their new values too.
#pragma once

#include <QObject>

class BoardKeyboard;
class TForm1;

class BoardAnnouncer final : public QObject {
    Q_OBJECT

public:
    // Becomes a child of keyboard. Listens to the board, the Back and New game
    // buttons and the Level box after the window's own handlers have run.
    BoardAnnouncer(TForm1& form, BoardKeyboard* keyboard);

    // Notes the game as it stands, before a command runs.
    void Remember();
    // Each after its command has run.
    void Played();
    void TookBack();
    void Dealt();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tell(const QString& outcome);
    QString Tally() const;
    bool BoardEmptied() const;

    TForm1& form_;
    BoardKeyboard* keyboard_;
    // The game before the command, to see what the command changed.
    int tilesLeft_ = 0;
    int backCount_ = 1;
    int level_ = 0;
};
