// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// DrawText: line breaking, tab expansion, "&" prefixes and alignment on top of QPainter.
#include "draw_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// One line of shown text and the positions in it of the characters to underline.
struct TextLine {
    // Indexes in Underlined count positions in Text after the "&" marks are taken out, not in the
    // source text.
    QString Text;
    std::vector<qsizetype> Underlined;
};

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// The text split at its line breaks, with the "&" prefixes resolved unless `noPrefix`.
std::vector<TextLine> SplitParagraphs(QStringView text, bool noPrefix) {
    std::vector<TextLine> paragraphs;
    if (text.isEmpty())
        return paragraphs;
    // One paragraph is open before the first character, so "a" followed by a line break gives two
    // paragraphs, the second empty but still counted in the height.
    paragraphs.emplace_back();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            paragraphs.emplace_back();
            continue;
        }
        TextLine& line = paragraphs.back();
        if (c == u'&' && !noPrefix) {
            const bool hasNext =
                i + 1 < text.size() && text[i + 1] != u'\r' && text[i + 1] != u'\n';
            if (!hasNext)
                continue; // a closing "&" marks nothing
            ++i;
            // The position is taken before the character is appended, so it is that character's
            // index. "A&&B&C" becomes "A&BC" with index 3 underlined; the doubled mark adds one
            // "&" and no underline.
            if (text[i] != u'&')
                line.Underlined.push_back(line.Text.size());
            line.Text.append(text[i]);
            continue;
        }
        line.Text.append(c);
    }
    return paragraphs;
}

class LineMeasure {
public:
    // The width is at least 1 because TabEnd divides by it. The metrics are held by reference and
    // must outlive this object.
    LineMeasure(const QFontMetrics& metrics, bool expandTabs)
        : FMetrics(metrics), FExpandTabs(expandTabs),
          FTabWidth(std::max(1, 8 * metrics.averageCharWidth())) {}

    // Advance of `text` drawn from the start of a line.
    int Advance(QStringView text) const {
        int x = 0;
        qsizetype start = 0;
        // The index runs one past the end so that the piece after the last tab is measured too.
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != u'\t')
                continue;
            x += FMetrics.horizontalAdvance(text.mid(start, i - start).toString());
            if (i < text.size())
                x = TabEnd(x);
            start = i + 1;
        }
        return x;
    }

    // A tab always moves forward: with stops every 56 pixels, x = 14 goes to 56, and x = 56 goes
    // on to 112. Without ExpandTabs a tab is as wide as a space.
    int TabEnd(int x) const {
        return FExpandTabs ? (x / FTabWidth + 1) * FTabWidth : x + FMetrics.horizontalAdvance(u' ');
    }

private:
    const QFontMetrics& FMetrics;
    bool FExpandTabs;
    int FTabWidth;
};

// Greedy breaking between words: a line takes words while it fits in `limit`, and at least one;
// the blanks at a break belong to neither line.
void BreakParagraph(const TextLine& paragraph, const LineMeasure& measure, int limit,
                    std::vector<TextLine>& lines) {
    const QString& text = paragraph.Text;
    const qsizetype n = text.size();
    qsizetype start = 0;
    // The body runs at least once, so an empty paragraph still yields one empty line. With room
    // for five equal characters, "aa bb cc" gives "aa bb", then restarts at index 6 and gives
    // "cc".
    do {
        qsizetype lineEnd = start;
        qsizetype next = n;
        bool hasWord = false;
        for (qsizetype i = start;;) {
            qsizetype wordStart = i;
            while (wordStart < n && IsBlank(text[wordStart]))
                ++wordStart;
            // Only blanks are left: they stay on this line and count in its width, unlike the
            // blanks at a break.
            if (wordStart == n) {
                lineEnd = n;
                break;
            }
            qsizetype wordEnd = wordStart;
            while (wordEnd < n && !IsBlank(text[wordEnd]))
                ++wordEnd;
            // The first word is taken whatever its width; refusing it would leave the start where
            // it was and the loop would never end. The width is measured from the line's start, so
            // leading blanks and tab stops count.
            if (hasWord && measure.Advance(QStringView(text).mid(start, wordEnd - start)) > limit) {
                next = wordStart;
                break;
            }
            hasWord = true;
            lineEnd = wordEnd;
            i = wordEnd;
            if (wordEnd == n)
                break;
        }
        TextLine line{text.mid(start, lineEnd - start), {}};
        // Positions are moved from the paragraph to the line: index 6 in a line that starts at 6
        // becomes 0.
        for (qsizetype u : paragraph.Underlined)
            if (u >= start && u < lineEnd)
                line.Underlined.push_back(u - start);
        lines.push_back(std::move(line));
        start = next;
    } while (start < n);
}

void DrawLine(QPainter& painter, const QFontMetrics& metrics, const LineMeasure& measure,
              const TextLine& line, int x, int baseline) {
    const QString& text = line.Text;
    int segmentX = x;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\t')
            continue;
        const QString segment = text.mid(start, i - start);
        if (!segment.isEmpty())
            painter.drawText(QPoint(segmentX, baseline), segment);
        segmentX += metrics.horizontalAdvance(segment);
        // Tab stops are counted from the line's own left edge, not the painter's origin, which
        // keeps the drawn pieces in step with the widths Advance gives for alignment and
        // underlines.
        if (i < text.size())
            segmentX = x + measure.TabEnd(segmentX - x);
        start = i + 1;
    }
    const int thickness = std::max(1, metrics.lineWidth());
    for (qsizetype u : line.Underlined) {
        const int left = x + measure.Advance(QStringView(text).left(u));
        const int right = x + measure.Advance(QStringView(text).left(u + 1));
        painter.fillRect(left, baseline + metrics.underlinePos(), right - left, thickness,
                         painter.pen().color());
    }
}

} // namespace

int DrawText(QPainter* painter, const QFont& font, QStringView text, TextRect& rect,
             TextFlags flags) {
    const bool measureOnly = flags.testFlag(TextFlag::MeasureOnly);
    // Drawing uses the metrics of the device painted on, whose resolution may differ from the
    // screen's.
    const QFontMetrics metrics = !measureOnly && painter != nullptr
                                     ? QFontMetrics(font, painter->device())
                                     : QFontMetrics(font);
    const LineMeasure measure(metrics, flags.testFlag(TextFlag::ExpandTabs));

    std::vector<TextLine> lines;
    for (const TextLine& paragraph : SplitParagraphs(text, flags.testFlag(TextFlag::NoPrefix))) {
        // The width is also the limit when only measuring, so the caller must set the right edge
        // beforehand. A single word wider than that still pushes the measured edge past it.
        if (flags.testFlag(TextFlag::WordBreak))
            BreakParagraph(paragraph, measure, rect.Width(), lines);
        else
            lines.push_back(paragraph);
    }
    const int lineHeight = metrics.height();
    const int height = int(lines.size()) * lineHeight;

    if (measureOnly) {
        int width = 0;
        for (const TextLine& line : lines)
            width = std::max(width, measure.Advance(line.Text));
        rect.Right = rect.Left + width;
        rect.Bottom = rect.Top + height;
        return height;
    }
    if (painter == nullptr || rect.Width() <= 0 || rect.Height() <= 0)
        return height;

    painter->save();
    painter->setFont(font);
    // Intersecting keeps any clip the caller had set; the save and restore around the drawing
    // bring back that clip and the font.
    painter->setClipRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()),
                         Qt::IntersectClip);
    int top = rect.Top;
    for (const TextLine& line : lines) {
        if (top >= rect.Bottom)
            break;
        const int width = measure.Advance(line.Text);
        int x = rect.Left;
        // Right wins if both alignment flags are set. A line wider than the rectangle starts left
        // of it: 100 pixels centred in 80 begin at -10, and the clip cuts both ends.
        if (flags.testFlag(TextFlag::AlignRight))
            x = rect.Right - width;
        else if (flags.testFlag(TextFlag::AlignCenter))
            x = rect.Left + (rect.Width() - width) / 2;
        // Text is drawn from its baseline, so the ascent is added to the line's top.
        DrawLine(*painter, metrics, measure, line, x, top + metrics.ascent());
        top += lineHeight;
    }
    painter->restore();
    return height;
}
