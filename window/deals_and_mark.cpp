// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The main window's numbered deals, Restart and Redo, and the mark on the
// group a click would take with what taking it would score.
#include "main_window.h"

#include "board_keyboard.h"
#include "board_speech.h"
#include "board_widget.h"
#include "game_number_dialog.h"
#include "game_number_text.h"
#include "number_text.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include <utility>

void TForm1::PlayGame(drupo::GameNumber game) {
    Dealt(game_.Deal(game));
    ShowLevel(game_.Level());
}

void TForm1::PlayGameNumber() {
    TGameNumberDialog dialog(game_.Number(), this);
    if (dialog.exec() == QDialog::Accepted)
        PlayGame(dialog.Game());
}

void TForm1::Restart() {
    Dealt(game_.Restart());
}

void TForm1::Redo() {
    speech_->Redone(game_.Redo());
}

void TForm1::ShowLevel(int level) {
    const QSignalBlocker quiet(levelButtons_);
    levelItems_[level - drupo::kMinLevel]->setChecked(true);
}

// A board given as it is has no number: nothing shows, and a screen reader
// finds no empty label.
void TForm1::ShowGameNumber() {
    const std::optional<drupo::GameNumber> number = game_.Number();
    const QString text = number ? ::GameNumberText(*number) : QString();
    if (text == GameNumberLabel->text())
        return;
    GameNumberLabel->setText(text);
    //: What a screen reader calls the game number in the side panel: %1 is the number, such as
    //: 5-123456789.
    GameNumberLabel->setAccessibleName(tr("Game number %1").arg(text));
    GameNumberLabel->setVisible(number.has_value());
}

void TForm1::FollowBoard() {
    if (std::exchange(followPending_, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            followPending_ = false;
            MarkGroup();
        },
        Qt::QueuedConnection);
}

void TForm1::MarkGroup() {
    // A click hides the cursor's frame: the mouse is in use again.
    const bool atCursor = markAtCursor_ && keyboard_->FrameShown();
    const int cell = atCursor ? keyboard_->Cursor().Index() : pointerCell_;
    const drupo::GroupUnder group = game_.GroupAt(cell);
    Image217->SetMark(group.cells);
    //: What taking the marked group would score: %n tiles, %1 points. A click's bonus for speed
    //: is not known before the click, and is left out.
    GroupLabel->setText(group.size == 0
                            ? QString()
                            : tr("%n tiles, %1 points (without time bonus)", nullptr, group.size)
                                  .arg(ThousandsText(group.points)));
    // Shown over a group alone: a screen reader finds no label without words.
    GroupLabel->setVisible(group.size > 0);
    groupCaption_->setVisible(group.size > 0);
}
