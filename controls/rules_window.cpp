// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// TFormRules: the modal window with the rules of the game.
#include "rules_window.h"

#include "gradient.h"
#include "window_style.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// One memo line each; the trailing blanks belong to the lines.
const char* const RulesLines[] = {
    "RULES",
    "",
    "The objective of the game is to remove all ",
    "tiles from the board.",
    "",
    "Tiles are removed whenever you click a ",
    "tile which has adjacent tiles of the same ",
    "color.",
    "",
    "",
    "BACKING UP",
    "",
    "You may back up to the 20 last moves, by ",
    "clicking the Back button or by ",
    "right-clicking anywhere on the board.",
    "",
    "",
    "SCORING",
    "",
    "The faster you play, the higher your score. ",
    "The more tiles you remove with a single ",
    "click, the higher your score.",
    "",
    "",
    "DIFFICULTY LEVELS",
    "",
    "The game can be set to more difficult ",
    "levels, in which the tiles come in 5 or ",
    "6 different colors. Choose the level in ",
    "the Level box on the right of the board.",
    "",
    "",
    "GALLERY",
    "",
    "Drupo has 3 different galleries, one for ",
    "each difficulty level. When you click the ",
    "Gallery button, the program shows the ",
    "gallery which corresponds to the ",
    "configured level of difficulty.",
    "",
    "",
};

} // namespace

TFormRules::TFormRules(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Drupo rules"));
    setFont(SansSerif(11));
    resize(371, 255);
    move(171, 124);

    Gradient1 = new TGradient(this);
    Gradient1->SetBeginColor(ColorFromTColor(clTeal));
    Gradient1->SetEndColor(ColorFromTColor(16772810));
    Gradient1->SetDirection(fdTopToBottom);

    // Created before the memo, so it comes first in the tab order and has the focus.
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                              QStringLiteral("OK"), this);
    BitBtn1->setGeometry(148, 208, 75, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(53, 32, 265, 153);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, ColorFromTColor(16773874));
    Memo1->setPalette(memoPalette);
    Memo1->setFont(SansSerif(11, true));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setTabChangesFocus(true);
    QString text;
    for (const char* line : RulesLines)
        text += QLatin1String(line) + QLatin1Char('\n');
    Memo1->setPlainText(text);

    setTabOrder(BitBtn1, Memo1);
    BitBtn1->setFocus();
}

int TFormRules::ShowRules() {
    setWindowTitle(QStringLiteral("Drupo rules"));
    Memo1->setVisible(true);
    return exec();
}

void TFormRules::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button, so Escape does nothing; the close box still closes.
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}
