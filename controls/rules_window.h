// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// TFormRules: the modal window with the rules of the game.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QAction;
class QPlainTextEdit;
class QPushButton;
class TGradient;

// The keys page, from the table of commands of the window that shows the
// rules: a line each, %1 in a line standing for the names of the keys of its
// commands. The keys of `toggle` turn between the rules and this page.
struct KeysPage {
    struct Line {
        QString text;
        QList<const QAction*> commands;
    };
    QList<Line> lines;
    const QAction* toggle = nullptr;
};

// The keys as the player reads them: "Ctrl+Z, Backspace".
QString KeyNames(const QAction& command);

class TFormRules : public QDialog {
    Q_OBJECT
public:
    explicit TFormRules(const KeysPage& keys = {}, QWidget* parent = nullptr);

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

    const QAction* keysToggle_;
    // Whether the focus has left OK since the window opened.
    bool openingRead_ = false;
};
