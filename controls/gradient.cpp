// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// TGradient: a background control that fills its parent with a colour ramp.
#include "gradient.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

QColor ColorFromTColor(TColor color) {
    // A high byte of 0x80 marks a system colour: 0x80000011 has 17 in its low byte and gives the
    // disabled text colour. Otherwise the bytes run blue, green, red from high to low, so
    // 0x00808000 is red 0, green 128, blue 128.
    if ((color >> 24) == 0x80) {
        const QPalette palette = QApplication::palette();
        switch (color & 0xFF) {
        case 5: // clWindow
            return palette.color(QPalette::Base);
        case 8: // clWindowText
            return palette.color(QPalette::Text);
        case 15: // clBtnFace
            return palette.color(QPalette::Button);
        case 17: // clGrayText
            return palette.color(QPalette::Disabled, QPalette::Text);
        case 18: // clBtnText
            return palette.color(QPalette::ButtonText);
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

TGradient::TGradient(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background before a paint, so paintEvent has to cover the whole area
    // it is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
        lower();
    }
}

void TGradient::SetBeginColor(const QColor& color) {
    if (color != FBeginColor) {
        FBeginColor = color;
        update();
    }
}

void TGradient::SetEndColor(const QColor& color) {
    if (color != FEndColor) {
        FEndColor = color;
        update();
    }
}

void TGradient::SetDirection(TFillDirection direction) {
    if (direction != FDirection) {
        FDirection = direction;
        update();
    }
}

QColor TGradient::RampColor(const QColor& begin, const QColor& end, int index, int count) {
    // A ramp of one step would make the span zero and divide by it.
    if (count <= 1)
        return begin;
    const auto mix = [index, count](int from, int to) {
        // Rounded to the nearest integer, so both ends are hit exactly.
        const int span = count - 1;
        // Division truncates toward zero, so a falling channel is rounded on its magnitude. From
        // 255 to 0 in three steps, index 1 gives 255 - 128 = 127 and index 2 gives exactly 0.
        const int scaled = (to - from) * index;
        return from + (scaled >= 0 ? (scaled + span / 2) / span : -((-scaled + span / 2) / span));
    };
    return QColor(mix(begin.red(), end.red()), mix(begin.green(), end.green()),
                  mix(begin.blue(), end.blue()));
}

// The event is only observed: the base class's result lets the parent handle its own resize as
// usual.
bool TGradient::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void TGradient::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // One band per device pixel line, so the ramp is as smooth as the screen allows.
    const qreal ratio = devicePixelRatioF();
    const bool vertical = FDirection == fdTopToBottom;
    const int length = vertical ? height() : width();
    // A height of 100 at a ratio of 1.5 gives 150 bands, each two thirds of a logical pixel high.
    const int lines = qMax(1, qRound(length * ratio));
    const QRect dirty = event->rect();
    for (int i = 0; i < lines; ++i) {
        const qreal from = i / ratio;
        const qreal to = (i + 1) / ratio;
        // Bands outside the area to repaint are skipped. QRect's bottom() and right() name the
        // last pixel inside, hence the added 1.
        if (vertical ? (to <= dirty.top() || from > dirty.bottom() + 1)
                     : (to <= dirty.left() || from > dirty.right() + 1))
            continue;
        const QRectF band = vertical ? QRectF(dirty.left(), from, dirty.width(), to - from)
                                     : QRectF(from, dirty.top(), to - from, dirty.height());
        // The colour depends on the band's place in the full ramp, not in the dirty area, so a
        // partial repaint matches what is already on screen.
        painter.fillRect(band, RampColor(FBeginColor, FEndColor, i, lines));
    }
}
