// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// TFormRules: the modal window with the rules of the game.
#include "rules_window.h"

#include "accessible_tree.h"
#include "gradient.h"
#include "memo_accessible.h"
#include "window_style.h"

#include <QAction>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTextBlock>

namespace {

// The rules, a block of memo lines at a time, each block followed by its count
// of empty lines. The trailing blanks belong to the lines.
struct RulesBlock {
    const char* text;
    int emptyLinesAfter;
};

const RulesBlock kRules[] = {
    //: A heading of the rules, in capitals.
    {QT_TRANSLATE_NOOP("TFormRules", "RULES"), 1},
    //: A paragraph of the rules: a line break where a line fills the box, about 42 characters.
    {QT_TRANSLATE_NOOP("TFormRules", "The objective of the game is to remove all \n"
                                     "tiles from the board."),
     1},
    //: A paragraph of the rules: a line break where a line fills the box, about 42 characters.
    {QT_TRANSLATE_NOOP("TFormRules", "Tiles are removed whenever you click a \n"
                                     "tile which has adjacent tiles of the same \n"
                                     "color."),
     2},
    //: A heading of the rules, in capitals.
    {QT_TRANSLATE_NOOP("TFormRules", "BACKING UP"), 1},
    //: A paragraph of the rules: a line break where a line fills the box, about 42 characters.
    {QT_TRANSLATE_NOOP("TFormRules", "You may back up to the 20 last moves, by \n"
                                     "clicking the Back button or by \n"
                                     "right-clicking anywhere on the board."),
     2},
    //: A heading of the rules, in capitals.
    {QT_TRANSLATE_NOOP("TFormRules", "SCORING"), 1},
    //: A paragraph of the rules: a line break where a line fills the box, about 42 characters.
    {QT_TRANSLATE_NOOP("TFormRules", "The faster you play, the higher your score. \n"
                                     "The more tiles you remove with a single \n"
                                     "click, the higher your score."),
     2},
    //: A heading of the rules, in capitals.
    {QT_TRANSLATE_NOOP("TFormRules", "DIFFICULTY LEVELS"), 1},
    //: A paragraph of the rules: a line break where a line fills the box, about 42 characters.
    {QT_TRANSLATE_NOOP("TFormRules", "The game can be set to more difficult \n"
                                     "levels, in which the tiles come in 5 or \n"
                                     "6 different colors. Choose the level in \n"
                                     "the Level box on the right of the board."),
     2},
    //: A heading of the rules, in capitals.
    {QT_TRANSLATE_NOOP("TFormRules", "GALLERY"), 1},
    //: A paragraph of the rules: a line break where a line fills the box, about 42 characters.
    {QT_TRANSLATE_NOOP("TFormRules", "Drupo has 3 different galleries, one for \n"
                                     "each difficulty level. When you click the \n"
                                     "Gallery button, the program shows the \n"
                                     "gallery which corresponds to the \n"
                                     "configured level of difficulty."),
     2},
};

QString RulesTitle() {
    //: Title of the rules window.
    return TFormRules::tr("Drupo rules");
}

QPlainTextEdit* Memo(QWidget* parent, const QString& text) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setGeometry(53, 32, 265, 153);
    QPalette memoPalette = memo->palette();
    memoPalette.setColor(QPalette::Base, ColorFromTColor(16773874));
    memo->setPalette(memoPalette);
    memo->setFont(SansSerif(11, true));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setTabChangesFocus(true);
    memo->setPlainText(text);
    return memo;
}

QString PageText(const KeysPage& keys) {
    QString page;
    for (const KeysPage::Line& line : keys.lines) {
        QStringList names;
        for (const QAction* command : line.commands)
            names << KeyNames(*command);
        page += (names.isEmpty() ? line.text : line.text.arg(names.join(QStringLiteral(", ")))) +
                QLatin1Char('\n');
    }
    return page;
}

} // namespace

QString KeyNames(const QAction& command) {
    QStringList names;
    for (const QKeySequence& key : command.shortcuts())
        names << key.toString(QKeySequence::NativeText);
    return names.join(QStringLiteral(", "));
}

TFormRules::TFormRules(const KeysPage& keys, QWidget* parent)
    : QDialog(parent), keysToggle_(keys.toggle) {
    setWindowTitle(RulesTitle());
    setFont(SansSerif(11));
    UseLightPalette(this); // the gradient and the memo are light in any desktop palette
    resize(371, 255);
    move(171, 124);

    Gradient1 = new TGradient(this);
    Gradient1->SetBeginColor(ColorFromTColor(clTeal));
    Gradient1->SetEndColor(ColorFromTColor(16772810));
    Gradient1->SetDirection(fdTopToBottom);

    // Created before the memo, so it comes first in the tab order and has the focus.
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    BitBtn1->setGeometry(148, 208, 75, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    QString text;
    for (const RulesBlock& block : kRules)
        text += tr(block.text) + QString(1 + block.emptyLinesAfter, QLatin1Char('\n'));
    Memo1 = Memo(this, text);

    KeysMemo = Memo(this, PageText(keys));
    KeysMemo->setReadOnly(true);
    KeysMemo->hide();

    setTabOrder(BitBtn1, Memo1);
    setTabOrder(Memo1, KeysMemo);
    BitBtn1->setFocus();

    HideFromAssistiveTechnology(Gradient1);
    Memo1->setAccessibleName(tr("Rules"));
    Memo1->verticalScrollBar()->setAccessibleName(tr("Scroll the rules"));
    KeysMemo->setAccessibleName(tr("Keys"));
    KeysMemo->verticalScrollBar()->setAccessibleName(tr("Scroll the keys"));
    ReadBySentences(Memo1);
    ReadBySentences(KeysMemo);
    DescribePages();
    BitBtn1->installEventFilter(this);
}

void TFormRules::DescribePages() {
    const QString rulesHint = tr("F1 shows the keys of the game.");
    const QString keysHint = tr("F1 shows the rules again.");
    // A screen reader reads a page when it takes the focus: its line at the
    // caret (the heading, at first), then its description.
    const auto body = [](const QPlainTextEdit* memo) {
        const QString spoken = SpokenText(memo->toPlainText());
        const QString heading = SpokenText(memo->document()->firstBlock().text());
        return spoken.startsWith(heading) ? spoken.mid(heading.size()).trimmed() : spoken;
    };
    // The rules are read whole as the window opens: reached by Tab, their
    // page gives only its hint, and say-all reads on from its heading.
    Memo1->setAccessibleDescription(rulesHint);
    KeysMemo->setAccessibleDescription(body(KeysMemo) + QLatin1Char(' ') + keysHint);

    // The window, opening with the focus on OK, reads the rules whole as it opens.
    const QString opening = SpokenText(Memo1->toPlainText()) + QLatin1Char(' ') + rulesHint;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The Orca that goes with Qt 6.8 says a dialog's description twice as the
    // dialog opens: there OK carries the rules, until the focus first leaves it.
    BitBtn1->setAccessibleDescription(openingRead_ ? QString() : opening);
#else
    setAccessibleDescription(opening);
#endif
}

bool TFormRules::eventFilter(QObject* watched, QEvent* event) {
    if (watched == BitBtn1 && event->type() == QEvent::FocusOut && !openingRead_) {
        openingRead_ = true;
        DescribePages();
    }
    return QDialog::eventFilter(watched, event);
}

void TFormRules::ToggleKeys() {
    const bool keys = !KeysMemo->isVisible();
    const bool focusInMemo = Memo1->hasFocus() || KeysMemo->hasFocus();
    KeysMemo->setVisible(keys);
    Memo1->setVisible(!keys);
    DescribePages();
    // The page shown takes the focus, so that a screen reader reads it.
    if (keys || focusInMemo)
        (keys ? KeysMemo : Memo1)->setFocus(Qt::OtherFocusReason);
}

int TFormRules::ShowRules() {
    setWindowTitle(RulesTitle());
    Memo1->setVisible(true);
    KeysMemo->setVisible(false);
    openingRead_ = false;
    DescribePages(); // the rules as the player left them
    return exec();
}

void TFormRules::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button, so Escape does nothing; the close box still closes.
    if (event->matches(QKeySequence::Cancel))
        return;
    if (keysToggle_ && keysToggle_->shortcuts().contains(QKeySequence(event->keyCombination()))) {
        ToggleKeys();
        return;
    }
    QDialog::keyPressEvent(event);
}
