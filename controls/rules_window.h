// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// TFormRules: the modal window with the rules of the game.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class TGradient;

class TFormRules : public QDialog {
    Q_OBJECT
public:
    explicit TFormRules(QWidget* parent = nullptr);

    // Sets the caption, makes the memo visible and shows the window modally; what the player
    // typed into the memo stays from one showing to the next.
    int ShowRules();
    // F1 turns between the rules and the list of the game's keys.
    void ToggleKeys();

    TGradient* Gradient1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    // The keys, in the rules' place while shown.
    QPlainTextEdit* KeysMemo = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DescribePages();

    // Whether the focus has left OK since the window opened.
    bool openingRead_ = false;
};
