// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// What the board tells a screen reader after each command.
#include "board_announcer.h"

#include "board_keyboard.h"
#include "number_text.h"

#include <QAccessible>
#include <QLabel>

// Turns the result of each board command into translated words, hands them through Tell to the
// keyboard object, then raises a value-change event for both number displays. The totals are read
// from the shared game while the words are built, so a handler called before its command has run
// would tell the old ones. The keyboard is the QObject parent and deletes this object; the game
// and the labels are only borrowed and must stay alive as long as handlers are called.
BoardAnnouncer::BoardAnnouncer(const drupo::Game& game, BoardKeyboard* keyboard, QLabel* tilesLeft,
                               QLabel* score)
    : QObject(keyboard), game_(game), keyboard_(keyboard), tilesLeft_(tilesLeft), score_(score) {}

void BoardAnnouncer::Played(const drupo::MoveOutcome& outcome) {
    Tell(PlayedWords(outcome));
}

// A move that removes 5 and ends the game gives "Removed 5.", the tally and "Game over.", in that
// order.
QString BoardAnnouncer::PlayedWords(const drupo::MoveOutcome& outcome) const {
    QString words = outcome.removed > 0 ? tr("Removed %n.", nullptr, outcome.removed)
                                        : tr("No group here.");
    // A click that changed nothing leaves the score as it was heard.
    if (outcome.removed > 0 || outcome.gameOver)
        words += QLatin1Char(' ') + Tally();
    if (outcome.gameOver)
        words += QLatin1Char(' ') + tr("Game over.");
    return words;
}

void BoardAnnouncer::TookBack(bool tookBack) {
    if (tookBack)
        Tell(tr("Move taken back.") + QLatin1Char(' ') + Tally());
    else
        Tell(tr("Nothing to take back."));
}

void BoardAnnouncer::Redone(bool redone) {
    if (redone)
        Tell(tr("Move played again.") + QLatin1Char(' ') + Tally());
    else
        Tell(tr("Nothing to redo."));
}

void BoardAnnouncer::Dealt(const drupo::DealOutcome& dealt) {
    Tell(tr("New game, %n colors.", nullptr, dealt.level) + QLatin1Char(' ') + Tally());
}

void BoardAnnouncer::Tell(const QString& outcome) {
    // Nothing is told while the window is being made.
    if (!tilesLeft_->window()->isVisible())
        return;
    keyboard_->Announce(outcome);
    const drupo::TGameState& state = game_.Current();
    // Taken from the game rather than from the labels' text, so the events carry plain numbers
    // without group separators.
    const std::pair<QLabel*, int> displays[] = {{tilesLeft_, state.TilesLeft},
                                                {score_, state.Score}};
    for (const auto& [display, value] : displays) {
        QAccessibleValueChangeEvent event(display, value);
        QAccessible::updateAccessibility(&event);
    }
}

QString BoardAnnouncer::Tally() const {
    return TallyWords(game_.Current().Score, game_.Current().TilesLeft);
}

QString BoardAnnouncer::TallyWords(std::int32_t score, std::int32_t tilesLeft) {
    // tr itself fills %n and picks the plural form from tilesLeft, which leaves only %1 for arg.
    return tr("Score %1, %n tiles left.", nullptr, tilesLeft).arg(ThousandsText(score));
}
