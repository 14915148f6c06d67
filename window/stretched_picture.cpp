// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Stretching a picture over a widget as Qt stretches it, without a full-colour copy.
#include "stretched_picture.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace {

// Logical rows made at a time: a band of the stretched picture, not the whole.
constexpr int kBandRows = 32;

// One line of the stretched picture from one line of the 8-bit picture,
// through its colours as its full-colour copy holds them.
void StretchLine(const QImage& picture, const QRgb* colours, int y, const std::vector<int>& columns,
                 QRgb* out) {
    const uchar* line = picture.constScanLine(y);
    const int* column = columns.data();
    const size_t width = columns.size();
    size_t x = 0;
    for (; x + 4 <= width; x += 4) {
        out[x] = colours[line[column[x]]];
        out[x + 1] = colours[line[column[x + 1]]];
        out[x + 2] = colours[line[column[x + 2]]];
        out[x + 3] = colours[line[column[x + 3]]];
    }
    for (; x < width; ++x)
        out[x] = colours[line[column[x]]];
}

} // namespace

StretchedPicture::StretchedPicture(const QImage& picture) : picture_(picture) {
    const QList<QRgb> table = picture.colorTable();
    for (qsizetype i = 0; i < table.size() && i < qsizetype(colours_.size()); ++i)
        colours_[i] = 0xff000000u | table[i];
}

void StretchedPicture::Draw(QPainter& painter, QSize widgetSize, QRect dirty) {
    const QImage& picture = picture_;
    if (dirty.isEmpty())
        return;
    const double sx = double(picture.width()) / widgetSize.width();
    const double sy = double(picture.height()) / widgetSize.height();
    const QRectF source(dirty.x() * sx, dirty.y() * sy, dirty.width() * sx, dirty.height() * sy);
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int scale = qRound(ratio);
    if (scale != ratio || painter.testRenderHint(QPainter::SmoothPixmapTransform) ||
        picture.format() != QImage::Format_Indexed8) {
        // Qt smooths an 8-bit picture differently from its full-colour copy;
        // a picture in full colour already is its own copy, shared.
        if (fullColour_.isNull())
            fullColour_ = picture.convertToFormat(QImage::Format_RGB32);
        painter.drawImage(QRectF(dirty), fullColour_, source);
        return;
    }
    // Qt's nearest-pixel stretch in 16.16 fixed point, from the same target
    // and source rectangles, so that every pixel comes from the same place.
    const QRectF target(dirty.x() * ratio, dirty.y() * ratio, dirty.width() * ratio,
                        dirty.height() * ratio);
    const qreal fx = source.width() / target.width();
    const qreal fy = source.height() / target.height();
    const int ix = 0x00010000 * fx;
    const int iy = 0x00010000 * fy;
    const QRect device = target.toRect();
    const quint32 basex = quint32(source.left() * 65536) +
                          (qCeil((device.left() + qreal(0.5) - target.left()) * fx * 65536) - 1);
    quint32 srcy = quint32(source.top() * 65536) +
                   (qCeil((device.top() + qreal(0.5) - target.top()) * fy * 65536) - 1);
    // Which column of the picture each column of the part shows.
    std::vector<int> columns(device.width());
    for (quint32 x = 0, srcx = basex; x < columns.size(); ++x, srcx += ix)
        columns[x] = std::min(int(srcx >> 16), picture.width() - 1);
    int previous = -1;
    for (int top = 0; top < dirty.height(); top += kBandRows) {
        const int rows = std::min(kBandRows, dirty.height() - top) * scale;
        QImage band(device.width(), rows, QImage::Format_RGB32);
        for (int y = 0; y < rows; ++y, srcy += iy) {
            const int line = std::min(int(srcy >> 16), picture.height() - 1);
            auto* out = reinterpret_cast<QRgb*>(band.scanLine(y));
            // A line shown again (the picture made larger) is copied.
            if (line == previous && y > 0)
                std::copy_n(reinterpret_cast<const QRgb*>(band.constScanLine(y - 1)),
                            device.width(), out);
            else
                StretchLine(picture, colours_.data(), line, columns, out);
            previous = line;
        }
        band.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(dirty.x(), dirty.y() + top), band);
    }
}
