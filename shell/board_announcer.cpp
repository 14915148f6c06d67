// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// What the board tells a screen reader after each command.
#include "board_announcer.h"

#include "board_keyboard.h"
#include "main_window.h"
#include "number_text.h"

#include <QAccessible>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

BoardAnnouncer::BoardAnnouncer(TForm1& form, BoardKeyboard* keyboard)
    : QObject(keyboard), form_(form), keyboard_(keyboard) {
    // What a command changes is seen against the game as it was when its key
    // or button went down.
    form.Image217->installEventFilter(this);
    connect(form.SpeedButton5, &QToolButton::pressed, this, &BoardAnnouncer::Remember);
    connect(form.SpeedButton1, &QToolButton::pressed, this, &BoardAnnouncer::Remember);
    connect(form.Image217, &BoardWidget::cellClicked, this, &BoardAnnouncer::Played);
    connect(keyboard, &BoardKeyboard::cellPlayed, this, &BoardAnnouncer::Played);
    connect(form.Image217, &BoardWidget::rightButtonReleased, this, &BoardAnnouncer::TookBack);
    connect(form.SpeedButton5, &QToolButton::clicked, this, &BoardAnnouncer::TookBack);
    connect(form.SpeedButton1, &QToolButton::clicked, this, &BoardAnnouncer::Dealt);
    // A click on a level comes after its handler (a toggle would come before);
    // only a new level deals.
    for (QRadioButton* level : form.RadioGroup1->findChildren<QRadioButton*>()) {
        connect(level, &QRadioButton::pressed, this, &BoardAnnouncer::Remember);
        connect(level, &QRadioButton::clicked, this, [this] {
            if (form_.Game().Level() != level_)
                Dealt();
        });
    }
}

bool BoardAnnouncer::eventFilter(QObject*, QEvent* event) {
    // A key bound to a command comes as a shortcut, whose override question
    // reaches the focused board first; other keys come as presses.
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress ||
        type == QEvent::ShortcutOverride)
        Remember();
    return false;
}

void BoardAnnouncer::Played() {
    const int removed = tilesLeft_ - form_.Game().Current().TilesLeft;
    if (removed <= 0) {
        Tell(tr("No group here."));
        return;
    }
    QString outcome = tr("Removed %1.").arg(removed) + QLatin1Char(' ') + Tally();
    if (BoardEmptied())
        outcome += QLatin1Char(' ') + tr("Game over.");
    Tell(outcome);
}

void BoardAnnouncer::TookBack() {
    if (backCount_ > 1)
        Tell(tr("Move taken back.") + QLatin1Char(' ') + Tally());
    else
        Tell(tr("Nothing to take back."));
}

void BoardAnnouncer::Dealt() {
    Tell(tr("New game, %1 colors.").arg(form_.Game().Level()) + QLatin1Char(' ') + Tally());
}

void BoardAnnouncer::Remember() {
    tilesLeft_ = form_.Game().Current().TilesLeft;
    backCount_ = form_.Game().BackCount();
    level_ = form_.Game().Level();
}

void BoardAnnouncer::Tell(const QString& outcome) {
    const drupo::Game& game = form_.Game();
    // Nothing is told while the window is being made.
    if (!form_.isVisible())
        return;
    keyboard_->Announce(outcome);
    const std::pair<QLabel*, int> displays[] = {{form_.Panel4, game.Current().TilesLeft},
                                                {form_.Panel5, game.Current().Score}};
    for (const auto& [display, value] : displays) {
        QAccessibleValueChangeEvent event(display, value);
        QAccessible::updateAccessibility(&event);
    }
}

QString BoardAnnouncer::Tally() const {
    const drupo::TGameState& state = form_.Game().Current();
    return tr("Score %1, %2 tiles left.").arg(ThousandsText(state.Score)).arg(state.TilesLeft);
}

bool BoardAnnouncer::BoardEmptied() const {
    const auto& cells = form_.Game().Cells();
    return std::none_of(cells.begin(), cells.end(),
                        [](const drupo::CellImage& cell) { return cell.visible; });
}
