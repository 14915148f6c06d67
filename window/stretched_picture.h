// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// A picture drawn stretched over a widget, straight from the picture as stored.
#pragma once

#include <array>

#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

class StretchedPicture {
public:
    explicit StretchedPicture(const QImage& picture = {});

    bool isNull() const { return picture_.isNull(); }

    // Draws the part `dirty` (logical pixels) of the picture stretched over a
    // widget of `widgetSize`, pixel for pixel as Qt's raster engine stretches
    // a full-colour copy without smoothing, but read straight from the stored
    // picture (an 8-bit picture through its colour table): no full-colour copy
    // of the whole picture is made or kept. Where the painter smooths pictures
    // or the screen has a fractional pixel ratio, Qt draws a full-colour copy,
    // made then and kept.
    void Draw(QPainter& painter, QSize widgetSize, QRect dirty);

private:
    QImage picture_;
    // An 8-bit picture's colours, opaque, as its full-colour copy holds them.
    std::array<QRgb, 256> colours_{};
    QImage fullColour_;
};
