// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The main window's commands, in one table: each is one QAction with its
// text, keys, tool tip and handler. The toolbar, the window's keys, the
// controls' descriptions of their keys and the rules' keys page come from it.
#include "main_window.h"

#include "board_speech.h"
#include "window_style.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace {

struct Command {
    const char* name; // the action's object name
    // In the TForm1 context: the command's name, and its toolbar button's tool tip.
    const char* text;
    const char* keys; // portable key names, "; " between keys
    // In the Keys context: its line of the rules' keys page, %1 standing for
    // its keys; none: its keys join those of the line before.
    const char* keysLine;
    // In the KeyboardCommands context: what its control's description tells after its keys.
    const char* more;
    // Its toolbar button, with the button's place from the left and its
    // picture; or none, and the side panel control it clicks, which runs
    // that control's handler as the mouse does.
    QToolButton* TForm1::*button;
    int place;
    const char* glyph;
    void (*run)(TForm1& form);
    QAbstractButton* (*control)(const TForm1& form);
};

// In the order of the keys page; the toolbar's buttons keep their own order.
const Command kCommands[] = {
    {"back",
     //: Tool tip of the toolbar button that takes the last move back.
     QT_TRANSLATE_NOOP("TForm1", "Back"), "Ctrl+Z; Backspace",
     //: %1 is the keys' names ("Ctrl+Z, Backspace").
     QT_TRANSLATE_NOOP("Keys", "%1: Back (so does the right mouse button)."),
     QT_TRANSLATE_NOOP("KeyboardCommands",
                       "The right mouse button on the board also takes a move back."),
     &TForm1::SpeedButton5, 1, "glyph_back.bmp", [](TForm1& form) { form.SpeedButton5Click(); },
     nullptr},
    {"redo",
     //: Tool tip of the toolbar button that plays again the last move taken back.
     QT_TRANSLATE_NOOP("TForm1", "Redo"), "Ctrl+Shift+Z; Ctrl+Y",
     //: %1 is the keys' names ("Ctrl+Shift+Z, Ctrl+Y").
     QT_TRANSLATE_NOOP("Keys", "%1: Redo (play a move taken back again)."), nullptr,
     &TForm1::RedoButton, 5, "glyph_redo.bmp", [](TForm1& form) { form.Redo(); }, nullptr},
    {"newGame",
     //: Tool tip of the toolbar button that deals a new game.
     QT_TRANSLATE_NOOP("TForm1", "New game"), "Ctrl+N; F2",
     //: %1 is the keys' names ("Ctrl+N, F2").
     QT_TRANSLATE_NOOP("Keys", "%1: New game."), nullptr, &TForm1::SpeedButton1, 0, "glyph_new.bmp",
     [](TForm1& form) { form.SpeedButton1Click(); }, nullptr},
    {"restart",
     //: Tool tip of the toolbar button that deals the game in play again.
     QT_TRANSLATE_NOOP("TForm1", "Restart"), "Ctrl+R",
     //: %1 is the key's name ("Ctrl+R").
     QT_TRANSLATE_NOOP("Keys", "%1: Restart (the same game again from its deal)."), nullptr,
     &TForm1::RestartButton, 6, "glyph_restart.bmp", [](TForm1& form) { form.Restart(); }, nullptr},
    {"playNumber",
     //: Tool tip of the toolbar button that asks for a game number (such as 5-123456789) and
     //: deals that game.
     QT_TRANSLATE_NOOP("TForm1", "Play game number…"), "Ctrl+Shift+N",
     //: %1 is the key's name ("Ctrl+Shift+N").
     QT_TRANSLATE_NOOP("Keys", "%1: play a game by its number (such as 5-123456789)."), nullptr,
     &TForm1::NumberButton, 7, "glyph_number.bmp", [](TForm1& form) { form.PlayGameNumber(); },
     nullptr},
    {"level4",
     //: An item of the Level box; at most about 10 letters.
     QT_TRANSLATE_NOOP("TForm1", "4 colors"), "Ctrl+4",
     //: %1 is the keys' names ("Ctrl+4, Ctrl+5, Ctrl+6").
     QT_TRANSLATE_NOOP("Keys", "%1: play with 4, 5 or 6 colors (deals a new game)."), nullptr,
     nullptr, 0, nullptr, nullptr,
     [](const TForm1& form) -> QAbstractButton* { return form.LevelItem(4); }},
    {"level5", QT_TRANSLATE_NOOP("TForm1", "5 colors"), "Ctrl+5", nullptr, nullptr, nullptr, 0,
     nullptr, nullptr, [](const TForm1& form) -> QAbstractButton* { return form.LevelItem(5); }},
    {"level6", QT_TRANSLATE_NOOP("TForm1", "6 colors"), "Ctrl+6", nullptr, nullptr, nullptr, 0,
     nullptr, nullptr, [](const TForm1& form) -> QAbstractButton* { return form.LevelItem(6); }},
    {"mute",
     //: Check box that silences the sounds of moves; at most about 10 letters.
     QT_TRANSLATE_NOOP("TForm1", "Mute"), "Ctrl+M",
     //: %1 is the key's name ("Ctrl+M").
     QT_TRANSLATE_NOOP("Keys", "%1: Mute on or off."), nullptr, nullptr, 0, nullptr, nullptr,
     [](const TForm1& form) -> QAbstractButton* { return form.CheckBox1; }},
    {"help",
     //: Tool tip of the toolbar button that shows the rules.
     QT_TRANSLATE_NOOP("TForm1", "Help"), "F1",
     //: %1 is the key's name ("F1").
     QT_TRANSLATE_NOOP("Keys", "%1: the rules; %1 again: these keys."),
     QT_TRANSLATE_NOOP("KeyboardCommands", "In the rules, F1 shows every key of the game."),
     &TForm1::SpeedButton6, 3, "glyph_help.bmp", [](TForm1& form) { form.SpeedButton6Click(); },
     nullptr},
    {"gallery",
     //: Tool tip of the toolbar button that shows the best players.
     QT_TRANSLATE_NOOP("TForm1", "Gallery"), "Ctrl+G",
     //: %1 is the key's name ("Ctrl+G").
     QT_TRANSLATE_NOOP("Keys", "%1: the gallery of best players."), nullptr, &TForm1::SpeedButton3,
     2, "glyph_gallery.bmp", [](TForm1& form) { form.SpeedButton3Click(); }, nullptr},
    {"exit",
     //: Tool tip of the toolbar button that ends the game.
     QT_TRANSLATE_NOOP("TForm1", "Exit"), "Ctrl+Q",
     //: %1 is the key's name ("Ctrl+Q").
     QT_TRANSLATE_NOOP("Keys", "%1: Exit."), nullptr, &TForm1::SpeedButton4, 4, "glyph_exit.bmp",
     [](TForm1& form) { form.SpeedButton4Click(); }, nullptr},
};

// The keys page: these lines, then a line for the commands, then the last lines.
const char* const kFirstLines[] = {
    QT_TRANSLATE_NOOP("Keys", "KEYS"),
    "",
    QT_TRANSLATE_NOOP("Keys", "Arrows: move the cursor one cell."),
    QT_TRANSLATE_NOOP("Keys", "Home, End: the cursor to the start or end of its row."),
    QT_TRANSLATE_NOOP("Keys", "Page Up, Page Down: the cursor to the top or bottom of its column."),
    QT_TRANSLATE_NOOP("Keys", "Space, Enter: play the tile under the cursor."),
};
const char* const kLastLines[] = {
    "",
    QT_TRANSLATE_NOOP("Keys", "In the gallery, Esc asks to reset the table."),
};

QString Translated(const char* context, const char* text) {
    return *text ? QCoreApplication::translate(context, text) : QString();
}

// The control's keys, for a screen reader to tell: its tool tip stays as it is.
void DescribeKeys(QWidget* control, const QAction& command, const char* more) {
    QString description =
        Translated("KeyboardCommands", QT_TRANSLATE_NOOP("KeyboardCommands", "Keys: %1."))
            .arg(KeyNames(command));
    if (more)
        description += QLatin1Char(' ') + Translated("KeyboardCommands", more);
    control->setAccessibleDescription(description);
}

} // namespace

QRadioButton* TForm1::LevelItem(int level) const {
    return levelItems_[level - drupo::kMinLevel];
}

// The toolbar's buttons, made in their order from the left so that Tab
// reaches them so, before the side panel's controls.
void TForm1::CreateToolbar() {
    for (int place = 0;; ++place) {
        const auto c =
            std::find_if(std::begin(kCommands), std::end(kCommands),
                         [place](const Command& c) { return c.button && c.place == place; });
        if (c == std::end(kCommands))
            return;
        auto* button = new QToolButton(Panel1);
        button->setGeometry(25 * place, 0, 25, 25);
        button->setIconSize(QSize(16, 16));
        button->setAutoRaise(false);
        this->*c->button = button;
    }
}

// Each key runs its command while the window is the active window (not while
// a modal window is open). A control that runs a command too tells its keys,
// and Tab reaches it, so that a screen reader says its name and keys; a click
// leaves the keyboard where it was, on the board.
void TForm1::CreateCommands() {
    for (const char* line : kFirstLines)
        keysPage_.lines.append({Translated("Keys", line), {}});
    for (const Command& c : kCommands) {
        auto* action = new QAction(Translated("TForm1", c.text), this);
        action->setObjectName(QString::fromLatin1(c.name));
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(c.keys)));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        const auto run = [this, c] {
            if (c.run)
                c.run(*this);
            else
                c.control(*this)->click();
            // After a command the cell under the cursor may hold another tile.
            speech_->AnnounceCell();
        };
        connect(action, &QAction::triggered, this, run);
        // The keys of a command that cannot run now (Back with no move to
        // take back) still run it: what it then says tells a player who
        // cannot see the greyed button why nothing changed.
        auto* whileDisabled = new QShortcut(this);
        whileDisabled->setKeys(action->shortcuts());
        whileDisabled->setContext(Qt::WindowShortcut);
        whileDisabled->setEnabled(false);
        connect(whileDisabled, &QShortcut::activated, this, run);
        connect(action, &QAction::enabledChanged, whileDisabled,
                [whileDisabled](bool enabled) { whileDisabled->setEnabled(!enabled); });

        QWidget* control = nullptr;
        if (c.button) {
            action->setIcon(LoadGlyph(QString::fromLatin1(c.glyph)));
            action->setToolTip(action->text());
            control = this->*c.button;
            (this->*c.button)->setDefaultAction(action);
        } else {
            control = c.control(*this);
        }
        DescribeKeys(control, *action, c.more);
        control->setFocusPolicy(Qt::TabFocus);

        if (c.keysLine)
            keysPage_.lines.append({Translated("Keys", c.keysLine), {action}});
        else
            keysPage_.lines.last().commands.append(action);
        if (QLatin1String(c.name) == QLatin1String("help"))
            keysPage_.toggle = action;
        if (QLatin1String(c.name) == QLatin1String("newGame"))
            newGame_ = action;
        if (QLatin1String(c.name) == QLatin1String("back"))
            back_ = action;
        if (QLatin1String(c.name) == QLatin1String("redo"))
            redo_ = action;
    }
    for (const char* line : kLastLines)
        keysPage_.lines.append({Translated("Keys", line), {}});
}
