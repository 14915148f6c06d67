// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Tells a screen reader, through the focused board, what each board command
// did: the tiles a move removed, a click that found no group, a move taken
// back, a new deal; with the score, the tiles left and the cell under the
// cursor. The displays tell their new values too.
#pragma once

#include "game.h"

#include <QObject>
#include <QString>

#include <cstdint>

class BoardKeyboard;
class QLabel;

class BoardAnnouncer final : public QObject {
    Q_OBJECT

public:
    // Becomes a child of keyboard, through which it tells; tilesLeft and score
    // are the displays of those numbers.
    BoardAnnouncer(const drupo::Game& game, BoardKeyboard* keyboard, QLabel* tilesLeft,
                   QLabel* score);

    // Each with what its command returned, once the command has run.
    void Played(const drupo::MoveOutcome& outcome);
    // What Played tells, untold: the words of the click that ended a game,
    // which the window opened on the end says.
    QString PlayedWords(const drupo::MoveOutcome& outcome) const;
    void TookBack(bool tookBack);
    void Redone(bool redone);
    void Dealt(const drupo::DealOutcome& dealt);

    // The score and the tiles left, as they follow a result: "Score 1,343,
    // 187 tiles left." in the language and the number format in use.
    static QString TallyWords(std::int32_t score, std::int32_t tilesLeft);

private:
    void Tell(const QString& outcome);
    QString Tally() const;

    const drupo::Game& game_;
    BoardKeyboard* keyboard_;
    QLabel* tilesLeft_;
    QLabel* score_;
};
