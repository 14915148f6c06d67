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

// Builds the fonts, palettes and glyph icons for the windows. LightPalette is the base:
// UseLightPalette sets it as it stands, and Paint changes its Window colour first. SetTextColour
// edits the palette the widget already has, so it must come after either of those, which would
// overwrite its colour. Glyphs take another path: LoadGlyph reads a picture at its own size and
// perhaps at double size, and AddGlyph cuts both into the normal and disabled pixmaps of one icon.
QFont SansSerif(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QPalette LightPalette() {
    struct RoleColours {
        QPalette::ColorRole role;
        QRgb enabled;
        QRgb disabled;
    };
    static constexpr RoleColours kRoles[] = {
        {QPalette::WindowText, 0xff000000, 0xffbebebe},
        {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xffbebebe},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},
        {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    };
    QPalette palette;
    for (const RoleColours& r : kRoles) {
        // fromRgba keeps the alpha byte: PlaceholderText, 0x80000000, is half-transparent black
        // and would turn solid without it.
        const QColor enabled = QColor::fromRgba(r.enabled);
        palette.setColor(QPalette::Active, r.role, enabled);
        // The same colours as Active, so a window looks no different when it loses the focus.
        palette.setColor(QPalette::Inactive, r.role, enabled);
        palette.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.disabled));
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Left unset, the accent would come from the desktop's palette.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Accent, palette.color(group, QPalette::Highlight));
#endif
    return palette;
}

void UseLightPalette(QWidget* widget) {
    widget->setPalette(LightPalette());
}

void Paint(QWidget* widget, const QColor& background) {
    QPalette palette = LightPalette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    // A child widget leaves its background unfilled by default, and the Window colour set above
    // would not show.
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    // Given no group, setColor sets all three, so disabled text takes this colour too instead of
    // its grey.
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

namespace {

// The normal and disabled halves of a two-image glyph, at the picture's own
// device pixel ratio, with its bottom-left colour made transparent.
void AddGlyph(QIcon& icon, QImage image) {
    const qreal ratio = image.devicePixelRatio();
    // The loop below reads a line as 32-bit QRgb values and writes alpha into them, so the format
    // must have both.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::replace(line, line + image.width(), transparent, qRgba(0, 0, 0, 0));
    }
    // An odd width loses its last column: 41 pixels give two halves of 20.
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
    // AddGlyph reads a pixel in row height - 1, which a null image does not have.
    if (image.isNull())
        return {};
    QIcon icon;
    AddGlyph(icon, image);
    // Null on an ordinary screen as well as for an unreadable file; the icon then keeps just the
    // first pair.
    const QImage doubleSize = ReadDoubleSize(fileName);
    if (!doubleSize.isNull())
        AddGlyph(icon, doubleSize);
    return icon;
}
