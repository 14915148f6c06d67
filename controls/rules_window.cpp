// TFormRules: the modal window with the rules of the game.
#include "rules_window.h"

#include "gradient.h"
#include "window_style.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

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

} // namespace

TFormRules::TFormRules(QWidget* parent) : QDialog(parent) {
    setWindowTitle(RulesTitle());
    setFont(SansSerif(11));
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
    for (const RulesBlock& block : kRules)
        text += tr(block.text) + QString(1 + block.emptyLinesAfter, QLatin1Char('\n'));
    Memo1->setPlainText(text);

    setTabOrder(BitBtn1, Memo1);
    BitBtn1->setFocus();
}

int TFormRules::ShowRules() {
    setWindowTitle(RulesTitle());
    Memo1->setVisible(true);
    return exec();
}

void TFormRules::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button, so Escape does nothing; the close box still closes.
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}
