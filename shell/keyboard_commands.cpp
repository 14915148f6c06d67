// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "keyboard_commands.h"

#include "board_announcer.h"
#include "board_keyboard.h"
#include "main_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>

#include <functional>

namespace {

QString Translated(const char* text) {
    return QCoreApplication::translate("KeyboardCommands", text);
}

// The control's keys, for a screen reader to tell: its tool tip stays as it is.
void DescribeKeys(QWidget* control, const QList<QKeySequence>& keys, const QString& more = {}) {
    QStringList names;
    for (const QKeySequence& key : keys)
        names << key.toString(QKeySequence::NativeText);
    QString description = Translated(QT_TRANSLATE_NOOP("KeyboardCommands", "Keys: %1."))
                              .arg(names.join(QStringLiteral(", ")));
    if (!more.isEmpty())
        description += QLatin1Char(' ') + more;
    control->setAccessibleDescription(description);
}

void AddShortcut(TForm1& form, const QList<QKeySequence>& keys, std::function<void()> command,
                 QWidget* control) {
    auto* shortcut = new QShortcut(&form);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &form, std::move(command));
    if (control)
        DescribeKeys(control, keys);
}

} // namespace

void AddKeyboardCommands(TForm1& form) {
    auto* keyboard = new BoardKeyboard(form.Image217, form.Game());
    QObject::connect(keyboard, &BoardKeyboard::cellPlayed, &form, &TForm1::Image1Click);
    auto* announcer = new BoardAnnouncer(form, keyboard);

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
    AddShortcut(
        form, {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::Key_Backspace)},
        [&form, announcer] {
            form.SpeedButton5Click();
            announcer->TookBack();
        },
        nullptr);
    AddShortcut(
        form, {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)},
        [&form, announcer] {
            form.SpeedButton1Click();
            announcer->Dealt();
        },
        form.SpeedButton1);
    AddShortcut(form, {QKeySequence(Qt::Key_F1)}, then(&TForm1::SpeedButton6Click), nullptr);
    AddShortcut(form, {QKeySequence(Qt::CTRL | Qt::Key_G)}, then(&TForm1::SpeedButton3Click),
                form.SpeedButton3);
    AddShortcut(
        form, {QKeySequence(Qt::CTRL | Qt::Key_Q)}, [&form] { form.SpeedButton4Click(); },
        form.SpeedButton4);
    // Back and Help have more to tell.
    DescribeKeys(
        form.SpeedButton5, {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::Key_Backspace)},
        Translated(QT_TRANSLATE_NOOP(
            "KeyboardCommands", "The right mouse button on the board also takes a move back.")));
    DescribeKeys(form.SpeedButton6, {QKeySequence(Qt::Key_F1)},
                 Translated(QT_TRANSLATE_NOOP("KeyboardCommands",
                                              "In the rules, F1 shows every key of the game.")));

    // The level and Mute keys click their box, which runs its handler as the
    // mouse does and shows the new setting.
    const QList<QRadioButton*> levels = form.RadioGroup1->findChildren<QRadioButton*>();
    const Qt::Key levelKeys[] = {Qt::Key_4, Qt::Key_5, Qt::Key_6};
    for (int i = 0; i < levels.size() && i < 3; ++i) {
        QRadioButton* item = levels[i];
        AddShortcut(
            form, {QKeySequence(Qt::CTRL | levelKeys[i])},
            [item, keyboard] {
                item->click();
                keyboard->AnnounceCell();
            },
            item);
    }
    QAbstractButton* mute = form.CheckBox1;
    AddShortcut(
        form, {QKeySequence(Qt::CTRL | Qt::Key_M)}, [mute] { mute->click(); }, mute);
}
