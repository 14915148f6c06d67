// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "board_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QWindow>

namespace {
constexpr int kCellSize = 32;
constexpr QPoint kFirstCell{56, 80}; // top left of cell (1, 1) in the client area

// The mark: a white veil light enough to keep the tile's colour and shape, and
// inside the group's edge a dark band then a white one, so that the edge shows
// on every colour of tile and against every neighbour. Whole logical pixels
// stay crisp at any whole device pixel ratio.
const QColor kMarkTint(255, 255, 255, 64);
const QColor kMarkEdge(20, 20, 20);
const QColor kMarkInnerEdge(255, 255, 255);
constexpr int kMarkEdgeWidth = 2;
constexpr int kMarkInnerEdgeWidth = 2;

// The cell's neighbours across an edge or a corner, by linear index; -1 off
// the board.
std::array<int, 8> Around(int index) {
    const drupo::CellPos cell = drupo::CellOfIndex(index);
    std::array<int, 8> around{};
    int n = 0;
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
            if (dc == 0 && dr == 0)
                continue;
            const int column = cell.column + dc;
            const int row = cell.row + dr;
            const bool on =
                column >= 1 && column <= drupo::kColumns && row >= 1 && row <= drupo::kRows;
            around[n++] = on ? drupo::IndicePeca(column, row) : -1;
        }
    return around;
}
} // namespace

BoardWidget::BoardWidget(const std::array<drupo::CellImage, drupo::kCells>& cells,
                         const TileImages& tiles, QWidget* parent)
    : QWidget(parent), cells_(cells), tiles_(tiles) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The group under the pointer is marked as the pointer moves.
    setMouseTracking(true);
}

// The children go first, while the board is still whole: the one that speaks
// for the board tells it as it goes.
BoardWidget::~BoardWidget() {
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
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

int BoardWidget::CellAt(QPoint point) const {
    if (!rect().contains(point))
        return -1;
    const QPoint p = point + clientOffset_ - kFirstCell;
    if (p.x() < 0 || p.y() < 0)
        return -1;
    const int column = p.x() / kCellSize + 1;
    const int row = p.y() / kCellSize + 1;
    if (column > drupo::kColumns || row > drupo::kRows)
        return -1;
    return drupo::IndicePeca(column, row);
}

int BoardWidget::VisibleCellAt(QPoint point) const {
    const int index = CellAt(point);
    return index >= 0 && cells_[index].visible ? index : -1;
}

void BoardWidget::CellChanged(int index) {
    update(CellRect(index));
}

void BoardWidget::SetMark(const std::bitset<drupo::kCells>& cells) {
    const std::bitset<drupo::kCells> changed = cells ^ mark_;
    if (changed.none())
        return;
    mark_ = cells;
    // A cell's edge bands depend on its neighbours, corners included: a cell
    // of the group beside one that changed is drawn again too.
    QRegion dirty;
    for (int i = 0; i < drupo::kCells; ++i) {
        if (!changed[i])
            continue;
        dirty += CellRect(i);
        for (int near : Around(i))
            if (near >= 0 && mark_[near])
                dirty += CellRect(near);
    }
    update(dirty);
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
    if (mark_.any())
        PaintMark(painter, dirty);
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
}

// Drawn inside the group's cells only, so that a cell outside it never
// changes with the mark.
void BoardWidget::PaintMark(QPainter& painter, const QRect& dirty) const {
    QRegion group;
    for (int i = 0; i < drupo::kCells; ++i)
        if (mark_[i])
            group += CellRect(i);
    const QRegion painted = group & dirty;
    if (painted.isEmpty())
        return;
    painter.save();
    painter.setClipRegion(painted);
    painter.fillRect(painted.boundingRect(), kMarkTint);
    // A pen centred on the edge and clipped to the group lays half its width
    // inside; square joins close the group's inner corners too.
    QPainterPath edge;
    edge.addRegion(group);
    edge = edge.simplified();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int inner = kMarkEdgeWidth + kMarkInnerEdgeWidth;
    painter.strokePath(
        edge, QPen(kMarkInnerEdge, 2 * inner, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.strokePath(
        edge, QPen(kMarkEdge, 2 * kMarkEdgeWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.restore();
}

void BoardWidget::PointerAt(int cell) {
    if (cell == pointerCell_)
        return;
    pointerCell_ = cell;
    emit pointerCellChanged(cell);
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    PointerAt(CellAt(event->position().toPoint()));
}

void BoardWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    PointerAt(-1);
}

// A cell's click counts when the left button goes down and comes up on it.
void BoardWidget::mousePressEvent(QMouseEvent* event) {
    PointerAt(CellAt(event->position().toPoint()));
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
