// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "window_style.h"

#include "picture_files.h"

#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

QFont SansSerif(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void Paint(QWidget* widget, const QColor& background) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

namespace {

// The normal and disabled halves of a two-image glyph, at the picture's own
// device pixel ratio, with its bottom-left colour made transparent.
void AddGlyph(QIcon& icon, QImage image) {
    const qreal ratio = image.devicePixelRatio();
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::replace(line, line + image.width(), transparent, qRgba(0, 0, 0, 0));
    }
    const int half = image.width() / 2;
    QImage normal = image.copy(0, 0, half, image.height());
    QImage disabled = image.copy(half, 0, half, image.height());
    normal.setDevicePixelRatio(ratio);
    disabled.setDevicePixelRatio(ratio);
    icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(disabled), QIcon::Disabled);
}

} // namespace

QIcon LoadGlyph(const QString& fileName) {
    const QImage image = ReadBitmap(fileName);
    if (image.isNull())
        return {};
    QIcon icon;
    AddGlyph(icon, image);
    const QImage doubleSize = ReadDoubleSize(fileName);
    if (!doubleSize.isNull())
        AddGlyph(icon, doubleSize);
    return icon;
}
