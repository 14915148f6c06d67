// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "board_accessible.h"

#include "accessible_tree.h"
#include "board_widget.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QToolButton>
#include <QWindow>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

// The property that holds a display's caption.
constexpr char kCaption[] = "drupoCaption";

// A cell of the board, as a screen reader sees it: a list item named by what
// it holds, focused while the cursor is on it and the board has the keyboard.
class CellAccessible final : public QAccessibleInterface {
public:
    CellAccessible(BoardWidget* board, int index) : board_(board), index_(index) {}

    bool isValid() const override { return !board_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(board_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        const BoardVoice* voice = Voice();
        if (t != QAccessible::Name || !voice)
            return {};
        return voice->CellName(index_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!board_)
            return {};
        const QRect cell = board_->CellRect(index_);
        return QRect(board_->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        const BoardVoice* voice = Voice();
        const bool here = voice && voice->CursorIndex() == index_;
        state.focused = here && board_->hasFocus();
        state.selected = here;
        state.invisible = !board_ || !board_->isVisible();
        return state;
    }

private:
    const BoardVoice* Voice() const { return board_ ? board_->Voice() : nullptr; }

    QPointer<BoardWidget> board_;
    int index_;
};

// The board holds its cells, row after row, the one under the cursor focused.
// It is a plain container rather than a list: a screen reader says a list's
// name and size ("Board. List with 216 items.") every time the keyboard comes
// back to it, and passes over a container. Each cell's interface is made on
// first use and lives as long as the board's, unless it is made anew.
class BoardAccessible final : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardWidget* board)
        : QAccessibleWidget(board, QAccessible::Client), ids_(drupo::kCells, 0) {}
    ~BoardAccessible() override {
        for (QAccessible::Id id : ids_)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    // No description: each cell tells its column and row.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            //: What a screen reader calls the board.
            return QCoreApplication::translate("BoardAccessible", "Board");
        return QAccessibleWidget::text(t);
    }
    // The cell under the cursor has the focus, not the board around it.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        return state;
    }
    int childCount() const override { return drupo::kCells; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= drupo::kCells)
            return nullptr;
        if (ids_[index] == 0)
            ids_[index] =
                QAccessible::registerAccessibleInterface(new CellAccessible(Board(), index));
        return QAccessible::accessibleInterface(ids_[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < drupo::kCells; ++i)
            if (ids_[i] != 0 && QAccessible::accessibleInterface(ids_[i]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < drupo::kCells; ++i)
            if (Board()->CellRect(i).contains(point))
                return child(i);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const BoardVoice* voice = Board()->Voice();
        return voice && widget()->hasFocus() ? child(voice->CursorIndex()) : nullptr;
    }

    // Drops the cell's interface and makes another: to a screen reader, a new
    // object, whose name it reads afresh.
    QAccessibleInterface* Renew(int index) {
        if (ids_[index] != 0)
            QAccessible::deleteAccessibleInterface(std::exchange(ids_[index], 0));
        return child(index);
    }

private:
    BoardWidget* Board() const { return static_cast<BoardWidget*>(widget()); }

    mutable std::vector<QAccessible::Id> ids_;
};

// A display: its caption and the number it shows, also as a value. Its label
// tells of a new number as any label does.
class DisplayAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit DisplayAccessible(QLabel* display)
        : QAccessibleWidget(display, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The number without its group separators, in whichever digits the locale writes.
    QVariant currentValue() const override {
        const QString shown = static_cast<const QLabel*>(widget())->text();
        qint64 value = 0;
        for (QChar c : shown)
            if (c.isDigit())
                value = value * 10 + c.digitValue();
        const bool negative =
            shown.startsWith(QLocale().negativeSign()) || shown.startsWith(QLatin1Char('-'));
        return negative ? -value : value;
    }
    void setCurrentValue(const QVariant&) override {} // shown, never set
    QVariant maximumValue() const override { return std::numeric_limits<std::int32_t>::max(); }
    QVariant minimumValue() const override { return std::numeric_limits<std::int32_t>::min(); }
    QVariant minimumStepSize() const override { return 1; }

    QString text(QAccessible::Text t) const override {
        const auto* display = static_cast<const QLabel*>(widget());
        switch (t) {
        case QAccessible::Name:
            //: What a screen reader says of a display: %1 is its caption, %2 the number shown.
            return QCoreApplication::translate("BoardAccessible", "%1: %2")
                .arg(display->property(kCaption).toString(), display->text());
        case QAccessible::Value:
            return display->text();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* Describe(const QString& className, QObject* object) {
    if (className == QLatin1String("BoardWidget"))
        return new BoardAccessible(static_cast<BoardWidget*>(object));
    if (className == QLatin1String("QLabel") && object->property(kCaption).isValid())
        return new DisplayAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

} // namespace

QAccessibleInterface* BoardCellAccessible(QWidget* board, int index, bool renew) {
    auto* list = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board));
    if (!list || index < 0 || index >= drupo::kCells)
        return nullptr;
    return renew ? list->Renew(index) : list->child(index);
}

void NameForAccessibility(const WindowForAccessibility& window) {
    InstallAccessibleFactory(Describe);

    for (QToolButton* button : window.toolbar->findChildren<QToolButton*>())
        button->setAccessibleName(button->toolTip());
    for (const auto& [display, caption] : window.displays) {
        display->setProperty(kCaption, caption->text());
        // An interface made before the display had its caption would not show it.
        ForgetAccessibleInterface(display);
    }
    // The strip only decorates; the toolbar and the side panel group controls.
    HideFromAssistiveTechnology(window.decoration);
    SetAccessibleRole(window.toolbar, QAccessible::ToolBar);
    //: What a screen reader calls the toolbar, before its role ("tool bar"): not "Toolbar" again.
    window.toolbar->setAccessibleName(QCoreApplication::translate("MainWindow", "Commands"));
    // A screen reader's command for the status bar reads its name, then each
    // part it shows: the name says it all.
    SetAccessibleRole(window.statusBar, QAccessible::StatusBar);
    for (QObject* part : window.statusBar->children())
        if (part->isWidgetType())
            HideFromAssistiveTechnology(static_cast<QWidget*>(part));
    SetAccessibleRole(window.sidePanel, QAccessible::Pane);
    window.sidePanel->setAccessibleName(
        QCoreApplication::translate("MainWindow", "Game status and settings"));
}
