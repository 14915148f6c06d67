// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// TMensagem: the modal game-over message.
#include "message_window.h"

#include "accessible_tree.h"
#include "gradient.h"
#include "window_style.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TMensagem::TMensagem(QWidget* parent) : QDialog(parent) {
    //: Title of the window that says the game is over.
    setWindowTitle(tr("Drupo message"));
    setFont(SansSerif(11));
    UseLightPalette(this); // the gradient is light in any desktop palette
    resize(246, 152);
    move(200, 108);

    Gradient1 = new TGradient(this);
    Gradient1->SetBeginColor(ColorFromTColor(12582911));
    Gradient1->SetEndColor(ColorFromTColor(13097978));
    Gradient1->SetDirection(fdTopToBottom);

    //: In large letters, on at most two lines of about 16 characters each; no-break spaces
    //: keep a phrase on one line.
    Label1 = new QLabel(tr("No more moves! Game over!"), this);
    Label1->setGeometry(24, 8, 201, 65);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setFont(SansSerif(24));
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::WindowText, ColorFromTColor(4194368));
    Label1->setPalette(labelPalette);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    BitBtn1->setGeometry(86, 104, 75, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    BitBtn1->setFocus();
    HideFromAssistiveTechnology(Gradient1);
}

int TMensagem::ShowGameOver(const QString& lastMove) {
    BitBtn1->setAccessibleDescription(lastMove);
    const int result = exec();
    BitBtn1->setAccessibleDescription({});
    return result;
}

void TMensagem::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button, so Escape does nothing; the close box still closes.
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}
