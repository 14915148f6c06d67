// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "game_number_dialog.h"

#include "game_number_text.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TGameNumberDialog::TGameNumberDialog(std::optional<drupo::GameNumber> current, QWidget* parent)
    : QDialog(parent), edit_(new QLineEdit(this)), problem_(new QLabel(this)) {
    //: Title of the small window that asks for a game number to play.
    setWindowTitle(tr("Play game number"));
    auto* layout = new QVBoxLayout(this);
    //: Above the box where the player types a game number.
    auto* prompt = new QLabel(tr("Game number, such as 5-123456789:"), this);
    prompt->setBuddy(edit_);
    layout->addWidget(prompt);
    if (current)
        edit_->setText(::GameNumberText(*current));
    edit_->selectAll();
    layout->addWidget(edit_);
    problem_->setWordWrap(true);
    problem_->hide();
    layout->addWidget(problem_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TGameNumberDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TGameNumberDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// A text that is no game number keeps the window open, with the reason under
// the box and the text selected to be typed over.
void TGameNumberDialog::accept() {
    const drupo::ParsedGameNumber parsed = ParseGameNumber(edit_->text());
    if (!parsed.ok()) {
        problem_->setText(GameNumberProblem(parsed.error));
        problem_->show();
        edit_->setAccessibleDescription(problem_->text());
        edit_->setFocus();
        edit_->selectAll();
        QAccessibleEvent event(problem_, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
        return;
    }
    game_ = parsed.game;
    QDialog::accept();
}
