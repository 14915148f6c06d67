// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "keyboard_commands.h"

#include "board_keyboard.h"
#include "main_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QShortcut>

#include <functional>

namespace {

void AddShortcut(TForm1& form, const QList<QKeySequence>& keys, std::function<void()> command) {
    auto* shortcut = new QShortcut(&form);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &form, std::move(command));
}

} // namespace

void AddKeyboardCommands(TForm1& form) {
    auto* keyboard = new BoardKeyboard(form.Image217, form.Game());
    QObject::connect(keyboard, &BoardKeyboard::cellPlayed, &form, &TForm1::Image1Click);

    // Arrows and Space always reach the board: the panel's controls keep
    // their mouse behaviour but never take the focus.
    for (QAbstractButton* control : form.Panel3->findChildren<QAbstractButton*>())
        control->setFocusPolicy(Qt::NoFocus);

    // After a command the cell under the cursor may hold another tile.
    const auto then = [&form, keyboard](void (TForm1::*handler)()) {
        return [&form, keyboard, handler] {
            (form.*handler)();
            keyboard->AnnounceCell();
        };
    };
    AddShortcut(form, {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::Key_Backspace)},
                then(&TForm1::SpeedButton5Click));
    AddShortcut(form, {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)},
                then(&TForm1::SpeedButton1Click));
    AddShortcut(form, {QKeySequence(Qt::Key_F1)}, then(&TForm1::SpeedButton6Click));
    AddShortcut(form, {QKeySequence(Qt::CTRL | Qt::Key_G)}, then(&TForm1::SpeedButton3Click));
    AddShortcut(form, {QKeySequence(Qt::CTRL | Qt::Key_Q)}, [&form] { form.SpeedButton4Click(); });

    // The level and Mute keys click their box, which runs its handler as the
    // mouse does and shows the new setting.
    const QList<QRadioButton*> levels = form.RadioGroup1->findChildren<QRadioButton*>();
    const Qt::Key levelKeys[] = {Qt::Key_4, Qt::Key_5, Qt::Key_6};
    for (int i = 0; i < levels.size() && i < 3; ++i) {
        QRadioButton* item = levels[i];
        AddShortcut(form, {QKeySequence(Qt::CTRL | levelKeys[i])}, [item, keyboard] {
            item->click();
            keyboard->AnnounceCell();
        });
    }
    QAbstractButton* mute = form.CheckBox1;
    AddShortcut(form, {QKeySequence(Qt::CTRL | Qt::Key_M)}, [mute] { mute->click(); });
}
