// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// DrawText: draws or measures a short text inside a rectangle, the primitive under TLabel3D.
#pragma once

#include <QFlags>
#include <QFont>
#include <QStringView>

#include <cstdint>

class QPainter;

// A rectangle by its four edges; right and bottom lie just outside it.
struct TextRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    std::int32_t Width() const { return Right - Left; }
    std::int32_t Height() const { return Bottom - Top; }
    friend bool operator==(const TextRect&, const TextRect&) = default;
};

enum class TextFlag : std::uint16_t {
    AlignLeft = 0x0000,
    AlignCenter = 0x0001,
    AlignRight = 0x0002,
    // Break lines between words where a line would pass the rectangle's right edge.
    WordBreak = 0x0004,
    // A tab advances to the next multiple of eight average character widths.
    ExpandTabs = 0x0008,
    // Draw nothing; move the right and bottom edges to the text's extent.
    MeasureOnly = 0x0010,
    // Show "&" as it is; otherwise "&" underlines the next character and "&&" shows one "&".
    NoPrefix = 0x0020,
};
Q_DECLARE_FLAGS(TextFlags, TextFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TextFlags)

// Lays out `text` in `rect` with `font`: lines end at line breaks (and, with WordBreak, between
// words at the rectangle's width), each placed left, centred or right within the rectangle.
// Without MeasureOnly the lines are drawn, clipped to the rectangle, with `painter` in its pen
// colour and `rect` is left alone; with MeasureOnly `painter` may be null (the screen's metrics
// are used), and `rect`'s right edge becomes its left plus the widest line and its bottom its top
// plus the height of all lines. Returns the height of the text.
int DrawText(QPainter* painter, const QFont& font, QStringView text, TextRect& rect,
             TextFlags flags);
