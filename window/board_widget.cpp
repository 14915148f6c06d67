// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "board_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

namespace {
constexpr int kCellSize = 32;
constexpr QPoint kFirstCell{56, 80}; // top left of cell (1, 1) in the client area
} // namespace

BoardWidget::BoardWidget(const std::array<drupo::CellImage, drupo::kCells>& cells,
                         const TileImages& tiles, QWidget* parent)
    : QWidget(parent), cells_(cells), tiles_(tiles) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardWidget::SetBackdrop(const QImage& backdrop) {
    backdrop_ = StretchedPicture(backdrop);
    update();
}

void BoardWidget::SetClientOffset(QPoint offset) {
    clientOffset_ = offset;
    update();
}

QRect BoardWidget::ClientCellRect(int index) {
    const drupo::CellPos cell = drupo::CellOfIndex(index);
    return QRect(kFirstCell + QPoint((cell.column - 1) * kCellSize, (cell.row - 1) * kCellSize),
                 QSize(kCellSize, kCellSize));
}

QSize BoardWidget::ClientExtent() {
    // As much backdrop on the right as on the left, and a row's height below.
    const QRect last = ClientCellRect(drupo::kCells - 1);
    return QSize(last.right() + 1 + kFirstCell.x(), last.bottom() + 1 + kCellSize);
}

QRect BoardWidget::CellRect(int index) const {
    return ClientCellRect(index).translated(-clientOffset_);
}

int BoardWidget::VisibleCellAt(QPoint point) const {
    const QPoint p = point + clientOffset_ - kFirstCell;
    if (p.x() < 0 || p.y() < 0)
        return -1;
    const int column = p.x() / kCellSize + 1;
    const int row = p.y() / kCellSize + 1;
    if (column > drupo::kColumns || row > drupo::kRows)
        return -1;
    const int index = drupo::IndicePeca(column, row);
    return cells_[index].visible ? index : -1;
}

void BoardWidget::CellChanged(int index) {
    update(CellRect(index));
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Pictures that cannot be drawn pixel for pixel (a fractional device pixel
    // ratio) are scaled smoothly.
    const bool smooth = devicePixelRatioF() != tiles_[1].devicePixelRatio();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    const QRect dirty = event->rect();
    if (backdrop_.isNull()) {
        painter.fillRect(dirty, palette().window());
    } else {
        // Only the dirty part of the stretched backdrop is drawn.
        backdrop_.Draw(painter, size(), dirty);
    }
    for (int i = 0; i < drupo::kCells; ++i) {
        const drupo::CellImage& cell = cells_[i];
        if (!cell.visible || cell.picture <= 0)
            continue;
        const QRect rect = CellRect(i);
        if (!rect.intersects(dirty))
            continue;
        const QPixmap& tile = tiles_[cell.picture];
        // A larger or smoothed picture must not spill into its neighbours.
        const bool fits = !smooth && tile.deviceIndependentSize().toSize() == rect.size();
        if (!fits)
            painter.setClipRect(rect);
        painter.drawPixmap(rect.topLeft(), tile);
        if (!fits)
            painter.setClipping(false);
    }
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
}

// A cell's click counts when the left button goes down and comes up on it.
void BoardWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressedCell_ = VisibleCellAt(event->position().toPoint());
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const int pressed = pressedCell_;
        pressedCell_ = -1;
        if (pressed >= 0 && VisibleCellAt(event->position().toPoint()) == pressed)
            emit cellClicked(pressed);
    }
}

// Qt sends a release to the widget that got the press; a right-button release
// counts by where it happens, so the board watches every release of its window.
bool BoardWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton &&
            rect().contains(mapFrom(window(), mouse->position().toPoint())))
            emit rightButtonReleased();
    }
    return QWidget::eventFilter(watched, event);
}

void BoardWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (QWindow* handle = window()->windowHandle(); handle && handle != watchedWindow_) {
        if (watchedWindow_)
            watchedWindow_->removeEventFilter(this);
        watchedWindow_ = handle;
        handle->installEventFilter(this);
    }
}
