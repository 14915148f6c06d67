// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "board_accessible.h"

#include "accessible_tree.h"
#include "board_keyboard.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QToolButton>

#include <cstdint>
#include <limits>

namespace {

// The property that holds a display's caption.
constexpr char kCaption[] = "drupoCaption";

// The board is one object to a screen reader, named by the cell under the
// cursor; the cursor's frame is part of its look, not a child.
class BoardAccessible final : public QAccessibleWidget {
public:
    explicit BoardAccessible(QWidget* board) : QAccessibleWidget(board, QAccessible::Canvas) {}

    QString text(QAccessible::Text t) const override {
        const auto* keyboard = widget()->findChild<BoardKeyboard*>();
        switch (t) {
        case QAccessible::Name:
            //: What a screen reader calls the board.
            return keyboard ? keyboard->AccessibleName()
                            : QCoreApplication::translate("BoardAccessible", "Board");
        case QAccessible::Description:
            //: What a screen reader says the board is.
            return QCoreApplication::translate("BoardAccessible", "Board of %1 columns by %2 rows")
                .arg(drupo::kColumns)
                .arg(drupo::kRows);
        default:
            return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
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
        return new BoardAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("QLabel") && object->property(kCaption).isValid())
        return new DisplayAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

} // namespace

void NameForAccessibility(const WindowForAccessibility& window) {
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(Describe);
        factoryInstalled = true;
    }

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
    window.toolbar->setAccessibleName(QCoreApplication::translate("MainWindow", "Toolbar"));
    SetAccessibleRole(window.sidePanel, QAccessible::Pane);
    window.sidePanel->setAccessibleName(
        QCoreApplication::translate("MainWindow", "Game status and settings"));
}
