// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The small window that asks for a game number to play: it takes "L-N" and
// nothing else, saying why a text is not one.
#pragma once

#include "game_number.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;

class TGameNumberDialog final : public QDialog {
    Q_OBJECT

public:
    // Opens with the number of the game in play, selected, when there is one.
    explicit TGameNumberDialog(std::optional<drupo::GameNumber> current, QWidget* parent = nullptr);

    // The game asked for, once the dialog is accepted.
    drupo::GameNumber Game() const { return game_; }

    void accept() override;

private:
    QLineEdit* edit_;
    QLabel* problem_;
    drupo::GameNumber game_;
};
