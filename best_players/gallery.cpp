// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// TGallery: the best-players window.
#include "gallery.h"

#include "clock.h"
#include "label3d.h"
#include "number_text.h"
#include "window_style.h"

#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace {

// Turns each control character typed or pasted into the name box into a blank,
// so that the box, the entry and the stored name always agree.
class ControlCharacterBlanker final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = drupo::WithoutControlCharacters(input);
        return Acceptable;
    }
};

const QColor kWindowColour(240, 240, 240);
const QColor kTableColour(187, 231, 247);
const QColor kHeaderColour(162, 218, 249);
const QColor kNewEntryColour(255, 0, 0);
const QColor kEntryColour(0, 0, 0);

// Row i of the table lies at y = kFirstRowY + kRowStep * (i - 1).
constexpr int kFirstRowY = 38;
constexpr int kRowStep = 16;
constexpr int kRowHeight = 13;

// The dates a day number can show: 1 January 1 to 31 December 9999.
constexpr double kFirstDay = -693593.0;
constexpr double kLastDay = 2958465.0;

// A title line: raised 3D text in navy, at the size it was laid out with.
TLabel3D* TitleLabel(QWidget* parent, const QString& caption, QRect geometry) {
    auto* label = new TLabel3D(parent);
    label->SetLoading(true);
    label->setGeometry(geometry);
    label->SetCaption(caption);
    label->SetColorHigh(clWhite);
    label->SetColorShadow(clBlack);
    label->SetDepthHigh(1);
    label->SetDepthShadow(1);
    label->setFont(SansSerif(19));
    label->SetFontColor(clNavy);
    label->SetStyle(TLabel3D::lsRaised);
    label->SetLoading(false);
    // The stand-in font is a little wider than the one the window was laid out with: widen a
    // title that would break onto a hidden second line, keeping it centred where it was.
    const QSize text = label->sizeHint();
    if (text.width() > geometry.width())
        label->setGeometry(geometry.x() - (text.width() - geometry.width()) / 2, geometry.y(),
                           text.width(), geometry.height());
    return label;
}

// Shows a number or a date in its fixed cell, narrowing the letters when the text is wider
// than the cell (long dates of some locales, or the stand-in font) instead of cutting it off.
void SetCellText(QLabel* cell, const QString& text) {
    QFont font = cell->font();
    font.setStretch(QFont::Unstretched);
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    if (needed > cell->width())
        font.setStretch(std::max(50, 100 * cell->width() / needed));
    cell->setFont(font);
    cell->setText(text);
}

QString DateText(double date) {
    if (date == -1.0 || !(date >= kFirstDay && date < kLastDay + 1.0))
        return {};
    const drupo::CivilDate day =
        drupo::DateOfDayNumber(static_cast<std::int64_t>(std::trunc(date)));
    return QLocale().toString(QDate(day.year, day.month, day.day), QLocale::ShortFormat);
}

// The line under the title: the level whose table is shown.
QString CategoryCaption(int level) {
    //: The line under the gallery's title; %1 is the number of colours, 4 to 6.
    return TGallery::tr("Category: %1 colors").arg(level);
}

} // namespace

TGallery::TGallery(drupo::BestPlayers& players, std::function<int()> level, QWidget* parent)
    : QDialog(parent), players_(players), level_(std::move(level)) {
    setWindowTitle(tr("Drupo Gallery"));
    setFont(SansSerif(11));
    Paint(this, kWindowColour);

    //: The gallery's title, in large letters above the table.
    Label3D1 = TitleLabel(this, tr("Best Players"), QRect(143, 0, 104, 26));
    Label3D1->setObjectName(QStringLiteral("Label3D1"));
    LBCateg = TitleLabel(this, CategoryCaption(drupo::kFirstLevel), QRect(119, 24, 153, 26));
    LBCateg->setObjectName(QStringLiteral("LBCateg"));

    //: Label of the box where a player who entered the table types a name; at most about 16
    //: letters.
    Label81 = new QLabel(tr("Player's name:"), this);
    Label81->setObjectName(QStringLiteral("Label81"));
    Label81->setGeometry(8, 352, 68, 13);
    Label81->adjustSize();

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(222, 364, 75, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TGallery::BitBtn1Click);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(6, 56, 379, 289);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    Paint(Panel1, kTableColour);
    CreateTable();

    Panel2 = new QFrame(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(8, 8, 361, 25);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setLineWidth(2);
    Paint(Panel2, kHeaderColour);
    CreateHeader();

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(8, 368, 177, 21);
    Edit1->setValidator(new ControlCharacterBlanker(Edit1));
    connect(Edit1, &QLineEdit::textChanged, this, &TGallery::Edit1Change);

    BitBtn2 =
        //: The button that empties the table shown; at most about 8 letters.
        new QPushButton(LoadGlyph(QStringLiteral("reset.bmp")), tr("Reset"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(304, 364, 75, 25);
    BitBtn2->setIconSize(QSize(18, 18));
    connect(BitBtn2, &QPushButton::clicked, this, &TGallery::BitBtn2Click);

    // From the name, Tab goes to OK, never first to Reset; the table follows
    // OK. The table takes the focus from the keyboard only, so that a click on
    // it leaves the name box typing.
    Panel1->setFocusPolicy(Qt::TabFocus);
    setTabOrder(Edit1, BitBtn1);
    setTabOrder(BitBtn1, Panel1);
    setTabOrder(Panel1, BitBtn2);

    // The frame adds to this client size what the window's outer 403 by 437 holds.
    resize(395, 410);
    move(200, 108);
}

void TGallery::CreateTable() {
    struct CellLayout {
        int x;
        int width;
        Qt::Alignment alignment;
        const char* caption;
    };
    const CellLayout layout[] = {
        {16, 28, Qt::AlignRight, nullptr},
        {56, 145, Qt::AlignLeft, QT_TR_NOOP("Name")},
        {214, 40, Qt::AlignRight, QT_TR_NOOP("Score")},
        {269, 36, Qt::AlignRight, QT_TR_NOOP("Left")},
        {310, 49, Qt::AlignRight, QT_TR_NOOP("Date")},
    };
    for (int rank = 1; rank <= drupo::kRanks; ++rank) {
        // Row 1 is Label10, Label5 .. Label8; row i is Label(5i + 1) .. Label(5i + 5).
        const int firstNumber = rank == 1 ? 4 : 5 * rank + 1;
        for (int column = RankCell; column <= DateCell; ++column) {
            const CellLayout& cell = layout[column];
            const QString caption = cell.caption ? tr(cell.caption) : QString::number(rank);
            auto* label = new QLabel(caption, Panel1);
            const int number = rank == 1 && column == RankCell ? 10 : firstNumber + column;
            label->setObjectName(QStringLiteral("Label%1").arg(number));
            label->setGeometry(cell.x, kFirstRowY + kRowStep * (rank - 1), cell.width, kRowHeight);
            label->setAlignment(cell.alignment | Qt::AlignTop);
            label->setTextFormat(Qt::PlainText); // a name is shown as typed, never as markup
            SetTextColour(label, kEntryColour);
            cells_[rank - 1][column] = label;
        }
    }
}

void TGallery::CreateHeader() {
    struct HeaderLayout {
        QLabel** control;
        const char* name;
        const char* caption;
        int x;
        int width; // at the design font; a right-aligned caption keeps its right edge
        bool right;
    };
    const HeaderLayout headers[] = {
        //: Column heading: the player's name.
        {&Label1, "Label1", QT_TR_NOOP("Name"), 48, 33, false},
        //: Column heading: the final score; at most about 6 letters.
        {&Label2, "Label2", QT_TR_NOOP("Score"), 212, 34, true},
        //: Column heading: the tiles left on the board at the end; at most about 5 letters.
        {&Label3, "Label3", QT_TR_NOOP("Left"), 274, 23, true},
        //: Column heading: the day the game was played; at most about 5 letters.
        {&Label4, "Label4", QT_TR_NOOP("Date"), 325, 28, true},
        //: Column heading: the place in the table, 1 to 15; at most about 5 letters.
        {&Label9, "Label9", QT_TR_NOOP("Rank"), 8, 31, true},
    };
    for (const HeaderLayout& h : headers) {
        auto* label = new QLabel(tr(h.caption), Panel2);
        label->setObjectName(QString::fromLatin1(h.name));
        label->setFont(SansSerif(11, true));
        label->setAlignment(h.right ? Qt::AlignRight : Qt::AlignLeft);
        label->adjustSize();
        const int x = h.right ? h.x + h.width - label->width() : h.x;
        label->move(x, 6);
        *h.control = label;
    }
}

bool TGallery::HasNewEntry() const {
    return players_.GalleryPos >= 1 && players_.GalleryPos <= drupo::kRanks;
}

void TGallery::SetRowColour(int rank, const QColor& colour) {
    for (QLabel* cell : cells_[rank - 1])
        SetTextColour(cell, colour);
}

void TGallery::AtualizaTela() {
    const int level = level_();
    for (int rank = 1; rank <= drupo::kRanks; ++rank) {
        const drupo::TRecEntry& entry = players_.Recs(level, rank);
        Cell(rank, NameCell)->setText(entry.Name);
        SetCellText(Cell(rank, ScoreCell),
                    entry.Score == -1 ? QString() : ThousandsText(entry.Score));
        SetCellText(Cell(rank, LeftCell),
                    entry.Left == -1 ? QString() : QString::number(entry.Left));
        SetCellText(Cell(rank, DateCell), DateText(entry.Date));
    }
    if (HasNewEntry())
        SetRowColour(players_.GalleryPos, kNewEntryColour);
}

void TGallery::ExibeGaleria() {
    AtualizaTela();
    exec();
    if (HasNewEntry())
        SetRowColour(players_.GalleryPos, kEntryColour);
}

void TGallery::ShowTable() {
    Edit1->setVisible(false);
    Label81->setVisible(false);
    ExibeGaleria();
}

void TGallery::AskName(const QString& lastMove) {
    Edit1->setVisible(true);
    Label81->setVisible(true);
    lastMoveWords_ = lastMove;
    // Whatever happens in the window, the words belong to this showing alone.
    struct Forget {
        QString& words;
        ~Forget() { words.clear(); }
    } forget{lastMoveWords_};
    ExibeGaleria();
}

void TGallery::FormShow() {
    Edit1->setText(players_.PlayerName);
    if (HasNewEntry())
        Cell(players_.GalleryPos, NameCell)->setText(Edit1->text());
    if (!Edit1->isHidden()) {
        Edit1->setFocus(Qt::OtherFocusReason);
        Edit1->selectAll(); // typing replaces the offered name
    } else {
        BitBtn1->setFocus(Qt::OtherFocusReason); // OK comes first, before the table
    }
    LBCateg->SetCaption(CategoryCaption(level_()));
}

void TGallery::Edit1Change() {
    if (HasNewEntry())
        Cell(players_.GalleryPos, NameCell)->setText(Edit1->text());
}

void TGallery::BitBtn1Click() {
    players_.PlayerName = Edit1->text();
    accept();
}

void TGallery::BitBtn2Click() {
    //: Title of the box that asks before the table is emptied.
    QMessageBox box(QMessageBox::NoIcon, tr("Attention"),
                    //: Asked before every entry of the table shown is removed.
                    tr("Reset gallery?"), QMessageBox::Ok | QMessageBox::Cancel, this);
    // Emptying is never the default: Esc then Enter keeps the table.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    const bool reset = box.exec() == QMessageBox::Ok;
    if (reset) {
        const int level = level_();
        for (int rank = 1; rank <= drupo::kRanks; ++rank)
            drupo::EmptyEntry(players_.Recs(level, rank));
        // The game's own new entry went with the table: its name has no row left.
        if (level == players_.GalleryLevel && HasNewEntry()) {
            SetRowColour(players_.GalleryPos, kEntryColour);
            players_.GalleryPos = drupo::kNoEntry;
        }
        // Saved at once; another game's entries may come in with the save.
        emit tableReset();
    }
    AtualizaTela();
}

void TGallery::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TGallery::keyPressEvent(QKeyEvent* event) {
    // Reset is the cancel button: Escape presses it instead of closing the window.
    if (event->matches(QKeySequence::Cancel)) {
        if (BitBtn2->isVisible() && BitBtn2->isEnabled())
            BitBtn2->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
