// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// TMensagem: the modal game-over message.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TGradient;

class TMensagem : public QDialog {
    Q_OBJECT
public:
    explicit TMensagem(QWidget* parent = nullptr);

    // Shows the message modally; a screen reader hears lastMove, what ended
    // the game, with OK as the window opens.
    int ShowGameOver(const QString& lastMove);

    TGradient* Gradient1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
