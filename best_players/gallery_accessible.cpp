// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The gallery's table, headers and cells for assistive technology.
#include "gallery_accessible.h"

#include "accessible_tree.h"
#include "gallery.h"
#include "label3d.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kColumns = TGallery::DateCell + 1;
// Properties that mark the table's parts: the column of a header, row * kColumns + column
// of a cell (rows from 0).
constexpr char kTable[] = "drupoGalleryTable";
constexpr char kHeader[] = "drupoGalleryHeader";
constexpr char kCell[] = "drupoGalleryCell";
// The row, from 0, that the keyboard is on in the table.
constexpr char kRow[] = "drupoGalleryRow";

QString Translated(const char* text) {
    return QCoreApplication::translate("Gallery", text);
}

TGallery* GalleryOf(QObject* part) {
    for (QObject* o = part; o; o = o->parent())
        if (auto* gallery = qobject_cast<TGallery*>(o))
            return gallery;
    return nullptr;
}

// The number a cell shows, without its separators.
int Number(const QString& shown) {
    int number = 0;
    for (QChar c : shown)
        if (c.isDigit())
            number = number * 10 + c.digitValue();
    return number;
}

QAccessibleInterface* Of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

int CurrentRow(const TGallery& gallery) {
    return gallery.Panel1->property(kRow).toInt();
}

QLabel* Header(const TGallery& gallery, int column) {
    QLabel* const headers[kColumns] = {gallery.Label9, gallery.Label1, gallery.Label2,
                                       gallery.Label3, gallery.Label4};
    return headers[column];
}

class GalleryTableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    GalleryTableAccessible(QWidget* table, TGallery& gallery)
        : QAccessibleWidget(table, QAccessible::Table), gallery_(gallery) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return gallery_.Label3D1->Caption() + QStringLiteral(", ") +
                   gallery_.LBCateg->Caption();
        return QAccessibleWidget::text(t);
    }

    // The row the keyboard is on, read from its name.
    QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? cellAt(CurrentRow(gallery_), TGallery::NameCell) : nullptr;
    }

    // The five headers first, then the cells row by row.
    int childCount() const override { return kColumns + drupo::kRanks * kColumns; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index < kColumns)
            return Of(Header(gallery_, index));
        return cellAt((index - kColumns) / kColumns, (index - kColumns) % kColumns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* part = child(i); part && part->rect().contains(x, y))
                return part;
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= drupo::kRanks || column < 0 || column >= kColumns)
            return nullptr;
        return Of(gallery_.Cell(row + 1, TGallery::Column(column)));
    }
    int selectedCellCount() const override { return selectedRowCount() * kColumns; }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (int row : selectedRows())
            for (int column = 0; column < kColumns; ++column)
                cells << cellAt(row, column);
        return cells;
    }
    QString columnDescription(int column) const override {
        if (column < 0 || column >= kColumns)
            return {};
        return Of(Header(gallery_, column))->text(QAccessible::Name);
    }
    QString rowDescription(int row) const override {
        return isRowSelected(row) ? Translated(QT_TRANSLATE_NOOP("Gallery", "New entry"))
                                  : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override { return kColumns; }
    int rowCount() const override { return drupo::kRanks; }
    QList<int> selectedColumns() const override { return {}; }
    // The row that the last game entered, shown in red, is the selected one.
    QList<int> selectedRows() const override {
        const int rank = gallery_.NewEntryRank();
        if (rank < 1 || rank > drupo::kRanks)
            return {};
        return {rank - 1};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    TGallery& gallery_;
};

// A part of the table: its parent is the table, whichever frame holds its label.
class TablePartAccessible : public QAccessibleWidget {
public:
    TablePartAccessible(QWidget* label, QAccessible::Role role, TGallery& gallery)
        : QAccessibleWidget(label, role), gallery_(gallery) {}
    QAccessibleInterface* parent() const override { return Of(gallery_.Panel1); }

protected:
    TGallery& gallery_;
};

class GalleryHeaderAccessible final : public TablePartAccessible {
public:
    GalleryHeaderAccessible(QLabel* header, TGallery& gallery)
        : TablePartAccessible(header, QAccessible::ColumnHeader, gallery) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

class GalleryCellAccessible final : public TablePartAccessible,
                                    public QAccessibleTableCellInterface {
public:
    GalleryCellAccessible(QLabel* cell, int row, int column, TGallery& gallery)
        : TablePartAccessible(cell, QAccessible::Cell, gallery), row_(row), column_(column) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // A row reads with its column words: "Rank 1, Ann Lee, 9,000 points, 12
    // tiles left, 14 Dec 2025". An empty rank reads as such once, in its name;
    // the other cells left blank read as nothing, so that its row reads "Rank
    // 6, empty".
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString shown = static_cast<const QLabel*>(widget())->text();
            if (shown.isEmpty()) {
                if (column_ != TGallery::NameCell ||
                    !gallery_.Cell(row_ + 1, TGallery::ScoreCell)->text().isEmpty())
                    return shown;
                return Translated(QT_TRANSLATE_NOOP("Gallery", "empty"));
            }
            switch (column_) {
            case TGallery::RankCell:
                //: A rank of the gallery's table, as a screen reader reads its row.
                return Translated(QT_TRANSLATE_NOOP("Gallery", "Rank %1")).arg(shown);
            case TGallery::ScoreCell:
                //: A score in the gallery's table, as a screen reader reads its row: %1 is the
                //: score as shown, with its separators.
                return Translated(QT_TRANSLATE_NOOP("Gallery", "%1 points")).arg(shown);
            case TGallery::LeftCell:
                //: The tiles left of a game in the gallery's table, as a screen reader reads its
                //: row.
                return QCoreApplication::translate("Gallery", "%n tiles left", nullptr,
                                                   Number(shown));
            default:
                return shown;
            }
        }
        if (t == QAccessible::Description)
            return isSelected() ? Translated(QT_TRANSLATE_NOOP("Gallery", "New entry")) : QString();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Only the new entry's row is selected; a screen reader that hears
        // every other cell as selectable says "not selected" for each.
        s.selected = isSelected();
        s.selectable = s.selected;
        // The keyboard reads the table a row at a time, through the name.
        s.focusable = column_ == TGallery::NameCell;
        s.focused = s.focusable && gallery_.Panel1->hasFocus() && CurrentRow(gallery_) == row_;
        return s;
    }

    bool isSelected() const override { return gallery_.NewEntryRank() == row_ + 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return {Of(Header(gallery_, column_))};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int row_;
    int column_;
};

QAccessibleInterface* Describe(const QString& className, QObject* object) {
    if (!object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    const bool table = object->property(kTable).isValid();
    const QVariant header = object->property(kHeader);
    const QVariant cell = object->property(kCell);
    if (!table && !header.isValid() && !cell.isValid())
        return nullptr;
    TGallery* gallery = GalleryOf(object);
    if (!gallery)
        return nullptr;
    if (table)
        return new GalleryTableAccessible(static_cast<QWidget*>(object), *gallery);
    if (header.isValid())
        return new GalleryHeaderAccessible(static_cast<QLabel*>(object), *gallery);
    const int at = cell.toInt();
    return new GalleryCellAccessible(static_cast<QLabel*>(object), at / kColumns, at % kColumns,
                                     *gallery);
}

// Opening on a new entry, the gallery is called by how the game ended and the
// rank it entered: a screen reader says a window's name first, so the end and
// the score come before the name prompt; opened by its button, the gallery is
// called by its title. Puts the table's row on the new entry, or rank 1.
class NameBoxDescriber final : public QObject {
public:
    explicit NameBoxDescriber(TGallery& gallery) : QObject(&gallery), gallery_(gallery) {
        gallery.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            const int rank = gallery_.NewEntryRank();
            const bool entered = rank >= 1 && rank <= drupo::kRanks;
            QStringList words;
            if (entered && !gallery_.Edit1->isHidden()) { // asking the entry's name
                words << gallery_.LastMoveWords()
                      << Translated(
                             QT_TRANSLATE_NOOP("Gallery", "Your game enters the table at rank %1."))
                             .arg(rank);
                words.removeAll(QString());
            }
            gallery_.setAccessibleName(words.join(QLatin1Char(' ')));
            gallery_.Panel1->setProperty(kRow, entered ? rank - 1 : 0);
        }
        return false;
    }

private:
    TGallery& gallery_;
};

// The table from the keyboard: once Tab reaches it, Up, Down, Page Up, Page
// Down, Home and End move along its rows, each row told to a screen reader as
// it is reached. Nothing shows: a mouse player's table looks as it always has.
// The keypad's keys are left to the screen reader's own review.
class TableKeyboard final : public QObject {
public:
    explicit TableKeyboard(TGallery& gallery) : QObject(&gallery), gallery_(gallery) {
        gallery.Panel1->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            // After the table's own focus is told.
            QMetaObject::invokeMethod(this, &TableKeyboard::TellRow, Qt::QueuedConnection);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->modifiers() & Qt::KeypadModifier)
            return false;
        const int row = CurrentRow(gallery_);
        int to = row;
        switch (key->key()) {
        case Qt::Key_Up:
            to = row - 1;
            break;
        case Qt::Key_Down:
            to = row + 1;
            break;
        case Qt::Key_PageUp:
        case Qt::Key_Home:
            to = 0;
            break;
        case Qt::Key_PageDown:
        case Qt::Key_End:
            to = drupo::kRanks - 1;
            break;
        default:
            return false;
        }
        to = std::clamp(to, 0, drupo::kRanks - 1);
        if (to != row) {
            gallery_.Panel1->setProperty(kRow, to);
            TellRow();
        }
        return true;
    }

private:
    void TellRow() {
        if (!gallery_.Panel1->hasFocus())
            return;
        if (QAccessibleInterface* cell =
                Of(gallery_.Cell(CurrentRow(gallery_) + 1, TGallery::NameCell))) {
            QAccessibleEvent focus(cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }

    TGallery& gallery_;
};

} // namespace

void DescribeGalleryForAccessibility(TGallery& gallery) {
    InstallAccessibleTree();
    InstallAccessibleFactory(Describe);

    gallery.Panel1->setProperty(kTable, true);
    ForgetAccessibleInterface(gallery.Panel1);
    for (int column = 0; column < kColumns; ++column) {
        Header(gallery, column)->setProperty(kHeader, column);
        ForgetAccessibleInterface(Header(gallery, column));
        for (int rank = 1; rank <= drupo::kRanks; ++rank) {
            QLabel* cell = gallery.Cell(rank, TGallery::Column(column));
            cell->setProperty(kCell, (rank - 1) * kColumns + column);
            ForgetAccessibleInterface(cell);
        }
    }
    gallery.Label3->setAccessibleName(Translated(QT_TRANSLATE_NOOP("Gallery", "Tiles left")));

    gallery.Edit1->setAccessibleName(Translated(QT_TRANSLATE_NOOP("Gallery", "Player's name")));
    gallery.Label81->setBuddy(gallery.Edit1);
    new NameBoxDescriber(gallery);
    new TableKeyboard(gallery);
    gallery.BitBtn2->setAccessibleDescription(Translated(
        QT_TRANSLATE_NOOP("Gallery", "Empties this level's table, after asking. Key: Esc.")));
}
