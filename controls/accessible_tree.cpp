// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// What a screen reader sees of a window: decorations left out, grouping frames
// in their own role, 3D labels as text.
#include "accessible_tree.h"

#include "label3d.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QWidget>

namespace {

// Both names are dynamic properties on the widget itself: the setters below write them and
// Describe reads them back when an interface is built, so no table has to be cleaned up when a
// widget dies.
constexpr char kHidden[] = "drupoHiddenFromAccessibility";
constexpr char kRole[] = "drupoAccessibleRole";

bool Hidden(const QObject* object) {
    return object->property(kHidden).toBool();
}

// A widget whose children are its child widgets less the hidden ones.
class PrunedAccessible final : public QAccessibleWidget {
public:
    PrunedAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // Count, lookup and index all go through Shown(), so they number the same children in the same
    // order. Numbering from the full child list in one of them would give a client the wrong child
    // wherever a hidden one precedes it.
    int childCount() const override { return int(Shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = Shown();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(Shown().indexOf(child->object())) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QWidget* w : Shown())
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w))
                if (iface->rect().contains(x, y))
                    return iface;
        return nullptr;
    }

private:
    QList<QWidget*> Shown() const {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(object);
            // Layouts, timers and other non-widgets drop out in the cast. A dialog parented to
            // this widget is a window of its own, not part of its content.
            if (w && !w->isWindow() && !Hidden(w))
                shown.append(w);
        }
        return shown;
    }
};

// A 3D label reads as the caption it draws.
class Label3DAccessible final : public QAccessibleWidget {
public:
    explicit Label3DAccessible(TLabel3D* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        // A name set explicitly on the label wins over its caption. The "&" marks go, so "&Level"
        // is read as "Level".
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            QString caption = static_cast<const TLabel3D*>(widget())->Caption();
            return caption.remove(QLatin1Char('&'));
        }
        return QAccessibleWidget::text(t);
    }
};

bool HasHiddenChild(const QWidget* widget) {
    for (const QObject* child : widget->children())
        if (child->isWidgetType() && Hidden(child))
            return true;
    return false;
}

QAccessibleInterface* Describe(const QString& className, QObject* object) {
    // Asked once for each class from the object's own down to QObject: answer
    // for its own, or a base's default would be passed over.
    if (!object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The order decides: a 3D label stays text even if a role was set on it, and a set role wins
    // over the one picked below for widgets with hidden children.
    if (auto* label = qobject_cast<TLabel3D*>(widget))
        return new Label3DAccessible(label);
    const QVariant role = widget->property(kRole);
    if (role.isValid())
        return new PrunedAccessible(widget, QAccessible::Role(role.toInt()));
    if (HasHiddenChild(widget))
        return new PrunedAccessible(widget, qobject_cast<QDialog*>(widget) ? QAccessible::Dialog
                                                                           : QAccessible::Client);
    return nullptr;
}

} // namespace

void InstallAccessibleFactory(QAccessible::InterfaceFactory factory) {
    static QList<QAccessible::InterfaceFactory> installed;
    if (installed.contains(factory))
        return;
    installed.append(factory);
    QAccessible::installFactory(factory);
}

void InstallAccessibleTree() {
    InstallAccessibleFactory(Describe);
}

void ForgetAccessibleInterface(QObject* object) {
    // The query builds an interface if none is cached, so one may be made here just to be dropped;
    // the next query asks the factories afresh.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void HideFromAssistiveTechnology(QWidget* widget) {
    InstallAccessibleTree();
    widget->setProperty(kHidden, true);
    // The parent's interface is the one that lists this widget, and one built before the mark may
    // be a plain one that goes on listing it.
    if (QWidget* parent = widget->parentWidget())
        ForgetAccessibleInterface(parent);
}

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    InstallAccessibleTree();
    widget->setProperty(kRole, int(role));
    ForgetAccessibleInterface(widget);
}
