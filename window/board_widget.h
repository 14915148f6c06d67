// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The board: the stretched backdrop and, over it, the 216 windowless cell
// images drawn from the engine's cell model, and the mark on the group a
// click would take.
#pragma once

#include "game_state.h"
#include "stretched_picture.h"
#include "tile_pictures.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <array>
#include <bitset>

class QPainter;

// Who speaks for the board to assistive technology: the words for each cell,
// and the cell the player is on.
class BoardVoice {
public:
    virtual QString CellName(int index) const = 0;
    virtual int CursorIndex() const = 0;

protected:
    ~BoardVoice() = default;
};

class BoardWidget final : public QWidget {
    Q_OBJECT

public:
    BoardWidget(const std::array<drupo::CellImage, drupo::kCells>& cells, const TileImages& tiles,
                QWidget* parent = nullptr);
    ~BoardWidget() override;

    void SetBackdrop(const QImage& backdrop);
    // Where this widget's top left lies in the window's client area; cells are
    // placed from the client area's top left.
    void SetClientOffset(QPoint offset);

    // A cell's rectangle in the window's client area, where the cells stay
    // whatever the window's size.
    static QRect ClientCellRect(int index);
    // The client area the board needs: every cell, with the backdrop around.
    static QSize ClientExtent();
    // A cell's rectangle in this widget's coordinates.
    QRect CellRect(int index) const;
    // The cell under a point, shown or not, or -1 off the board.
    int CellAt(QPoint point) const;
    // The visible cell under a point, or -1 where the backdrop shows.
    int VisibleCellAt(QPoint point) const;
    void CellChanged(int index);

    // Marks these cells (by linear index) as one group: a light tint and an
    // outline around the group's edge. Repaints only the cells whose look
    // changes.
    void SetMark(const std::bitset<drupo::kCells>& cells);
    const std::bitset<drupo::kCells>& Mark() const { return mark_; }
    // Null until someone speaks for the board, and again once it stops.
    const BoardVoice* Voice() const { return voice_; }
    void SetVoice(const BoardVoice* voice) { voice_ = voice; }

signals:
    void cellClicked(int index);
    void rightButtonReleased();
    // The pointer came to another cell (shown or not), or left the board (-1).
    void pointerCellChanged(int index);
    // Once, after the board's first paint: the time for work start-up can defer.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PointerAt(int cell);
    void PaintMark(QPainter& painter, const QRect& dirty) const;

    const std::array<drupo::CellImage, drupo::kCells>& cells_;
    const TileImages& tiles_;
    StretchedPicture backdrop_;
    QPoint clientOffset_;
    int pressedCell_ = -1;
    int pointerCell_ = -1;
    std::bitset<drupo::kCells> mark_;
    bool painted_ = false;
    QPointer<QWindow> watchedWindow_;
    const BoardVoice* voice_ = nullptr;
};
