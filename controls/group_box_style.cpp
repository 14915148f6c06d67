// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Fusion's group box frame, drawn without a search of the image plugins.
#include "group_box_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QImageReader>
#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

namespace {
// As Fusion draws its group box frame.
constexpr char kFusionFrame[] = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
constexpr int kTopMargin = 3;
constexpr QMargins kBorder(6, 6, 6, 6);
} // namespace

GroupBoxStyle::GroupBoxStyle(QObject* parent) : QProxyStyle(QApplication::style()->name()) {
    setParent(parent);
    if (baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return;
    QImageReader reader(QString::fromLatin1(kFusionFrame), "png");
    reader.setAutoDetectImageFormat(false);
    frame_ = QPixmap::fromImage(reader.read());
    // Fusion's frame starts below the title: Qt 6.4 moves it there when it
    // draws the frame, Qt 6.8 already gives the frame's rectangle from there.
    QStyleOptionGroupBox titled;
    titled.rect = QRect(0, 0, 100, 100);
    titled.text = QStringLiteral("x");
    titled.subControls = SC_GroupBoxFrame | SC_GroupBoxLabel;
    frameBelowTitle_ = baseStyle()->subControlRect(CC_GroupBox, &titled, SC_GroupBoxFrame).top() > 0;
}

void GroupBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameGroupBox || frame_.isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The frame starts below the title, or just below the top without one.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    int top = 0;
    if (!frameBelowTitle_) {
        top = kTopMargin;
        if (!box || box->isCheckable() || !box->title().isEmpty())
            top += qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    }
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), kBorder, frame_);
}
