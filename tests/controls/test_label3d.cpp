// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Tests of TLabel3D and the DrawText primitive under it: sizing, properties, painting, accelerator.
#include "draw_text.h"
#include "label3d.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

namespace {

// Checks the text layout of DrawText first, by measuring without a painter and by drawing into
// images, and then the label built on it: its automatic size, the effect of each property, its
// painting and its accelerator key. Expected sizes are worked out from the metrics of the same
// font rather than written as pixel counts, so they hold for whatever font the system supplies.
// Painting is checked against a picture that the test draws itself with QPainter, and the
// accelerator by sending real key clicks to an active window.
constexpr TColor kRed = 0x000000FF;
constexpr TColor kGreen = 0x0000FF00;
// Blue is the high byte and red the low one, the reverse of Qt's QRgb, so these values must go
// through ColorFromTColor before Qt can draw with them.
constexpr TColor kBlue = 0x00FF0000;

// Pixel-exact glyphs, so that images drawn twice compare equal.
QFont TestFont() {
    QFont font("MS Sans Serif");
    // A size in pixels, unlike one in points, does not change with the screen's resolution.
    font.setPixelSize(19);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Measures one line of text as it appears on screen, so callers pass it with the prefixes already
// resolved. The label's depths are not included; callers add their sum to both the width and the
// height.
QSize Extent(const QFont& font, const QString& shown) {
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(shown), metrics.height()};
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // The watched widget also becomes the parent. A counter on the stack must therefore be
    // declared after its widget, so that it goes first; otherwise the widget would try to delete
    // it.
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Count;
        // Returning false passes the event on, so the widget still paints as usual.
        return false;
    }
};

// A window that records the key presses that no control inside it claimed.
class KeyWindow : public QWidget {
public:
    QList<int> Unclaimed;

protected:
    // Qt hands a key press to the parent widget when the focused one ignores it, so a key gets
    // here after the control with the focus has turned it down.
    void keyPressEvent(QKeyEvent* event) override {
        Unclaimed.append(event->key());
        event->ignore();
    }
};

} // namespace

// Qt Test runs the private slots in the order declared and calls a _data slot before its test,
// which then runs once for each row. A failing check returns from the test function, so the rest
// of that row is skipped.
class TestLabel3D : public QObject {
    Q_OBJECT

private slots:
    void drawTextMeasures_data();
    void drawTextMeasures();
    void drawTextExpandsTabs();
    void drawTextUnderlinesPrefixedCharacter();

    void constructionMeasuresNothing();
    void autoSize_data();
    void autoSize();
    void negativeDepthClampsToZero_data();
    void negativeDepthClampsToZero();
    void styleAssignment_data();
    void styleAssignment();
    void autoSizeKeepsEdge_data();
    void autoSizeKeepsEdge();
    void loadingAndAutoSizeOffKeepSize();
    void changesRepaint_data();
    void changesRepaint();
    void painting_data();
    void painting();
    void accelerator_data();
    void accelerator();
    void acceleratorAfterFocusControlDestroyed();
};

// The column `lines` holds the text as laid out, after breaking and with prefixes resolved. The
// test derives the expected rectangle from it.
void TestLabel3D::drawTextMeasures_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("limitText"); // the box is as wide as this text, plus `slack`
    QTest::addColumn<int>("slack");
    QTest::addColumn<QStringList>("lines");

    const int none = 0;
    const int wrap = int(TextFlag::WordBreak);
    // An empty limitText makes the box 0 pixels wide, yet the text stays on one line: without
    // WordBreak the width of the box has no effect.
    QTest::newRow("one line") << "Best Players" << none << "" << 0 << QStringList{"Best Players"};
    // The pair \r\n must count as a single break; counted as two it would give four lines instead
    // of three.
    QTest::newRow("line breaks") << "One\nTwo\r\nThree" << none << "" << 0
                                 << QStringList{"One", "Two", "Three"};
    QTest::newRow("no break without flag")
        << "Best Players" << none << "Best" << 0 << QStringList{"Best Players"};
    // The box is one pixel narrower than the text, the smallest shortage that must cause a break.
    // The next row has a box exactly as wide as the text, which must not break.
    QTest::newRow("break between words")
        << "Best Players" << wrap << "Best Players" << -1 << QStringList{"Best", "Players"};
    QTest::newRow("exact fit stays")
        << "Best Players" << wrap << "Best Players" << 0 << QStringList{"Best Players"};
    // The break goes to the last blank that still leaves the line within the box, not to the first
    // blank.
    QTest::newRow("three words") << "one two three" << wrap << "one two" << 0
                                 << QStringList{"one two", "three"};
    // The box has room for one of the three blanks, but the expected width is that of "aa" alone:
    // blanks at a break count towards neither line.
    QTest::newRow("blanks at break dropped")
        << "aa   bb" << wrap << "aa " << 0 << QStringList{"aa", "bb"};
    // In a box 5 pixels wide the first word cannot fit and is not split, so the measured rectangle
    // comes out wider than the box passed in.
    QTest::newRow("long word kept whole")
        << "Tremendous ok" << wrap << "" << 5 << QStringList{"Tremendous", "ok"};
    QTest::newRow("break inside paragraphs")
        << "aa bb\ncc" << wrap << "aa" << 0 << QStringList{"aa", "bb", "cc"};
    QTest::newRow("prefix") << "&New &&Old" << none << "" << 0 << QStringList{"New &Old"};
    // An ampersand with nothing after it shows nothing and takes no width.
    QTest::newRow("closing ampersand") << "Go&" << none << "" << 0 << QStringList{"Go"};
    QTest::newRow("no prefix") << "&New &&Old" << int(TextFlag::NoPrefix) << "" << 0
                               << QStringList{"&New &&Old"};
    // No lines at all, so the rectangle collapses onto its top left corner, 10,20, and the height
    // returned is 0.
    QTest::newRow("empty") << "" << none << "" << 0 << QStringList{};
}

void TestLabel3D::drawTextMeasures() {
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(QString, limitText);
    QFETCH(int, slack);
    QFETCH(QStringList, lines);

    const QFont font = TestFont();
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));

    const int limit = metrics.horizontalAdvance(limitText) + slack;
    // DrawText changes this rectangle in place. The corner is not at 0,0, so that a result which
    // leaves out the left or top offset is caught.
    TextRect rect{10, 20, 10 + limit, 500};
    const int height =
        DrawText(nullptr, font, text, rect, TextFlags(flags) | TextFlag::MeasureOnly);
    // Right and bottom shrink or grow to the text while left and top stay. For the two lines
    // "Best" and "Players" the bottom is 20 plus two line heights, and the right is 10 plus the
    // wider of the two words.
    const TextRect expected{10, 20, 10 + widest, 20 + int(lines.size()) * metrics.height()};
    QCOMPARE(rect, expected);
    // The return value is the height of the text, not the bottom coordinate, which is 20 greater
    // here.
    QCOMPARE(height, expected.Height());
}

void TestLabel3D::drawTextExpandsTabs() {
    const QFont font = TestFont();
    const QFontMetrics metrics(font);
    // Tab stops lie eight average character widths apart, counted from the left of the text.
    const int stop = 8 * metrics.averageCharWidth();
    // Precondition of the sums below: if "ab" reached past the first stop, the tab would lead to
    // the second one and the expected width would be wrong.
    QVERIFY(metrics.horizontalAdvance("ab") < stop);

    TextRect rect{0, 0, 1000, 1000};
    DrawText(nullptr, font, u"ab\tc", rect, TextFlag::MeasureOnly | TextFlag::ExpandTabs);
    QCOMPARE(rect.Right, stop + metrics.horizontalAdvance("c"));
    rect = {0, 0, 1000, 1000};
    DrawText(nullptr, font, u"\t\tc", rect, TextFlag::MeasureOnly | TextFlag::ExpandTabs);
    // The second tab starts exactly on a stop and must still advance to the next, so "c" begins at
    // two stops.
    QCOMPARE(rect.Right, 2 * stop + metrics.horizontalAdvance("c"));
}

void TestLabel3D::drawTextUnderlinesPrefixedCharacter() {
    const QFont font = TestFont();
    const QFontMetrics metrics(font);
    // Draws on a fresh white image each time, so that two results differ just by what the text and
    // flags change.
    const auto draw = [&](const QString& text, TextFlags flags) {
        QImage image(120, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        TextRect rect{0, 0, image.width(), image.height()};
        DrawText(&painter, font, text, rect, flags);
        return image;
    };

    // "&&" shows one "&", as the same text drawn without prefixes.
    QCOMPARE(draw("A&&B", {}), draw("A&B", TextFlag::NoPrefix));

    // "&N" adds exactly an underline under the N, below the baseline.
    const QImage plain = draw("New", {});
    const QImage marked = draw("&New", {});
    // The text starts at the top of the image, so its baseline lies at the ascent, and the
    // underline's offset is counted down from there.
    const int underlineTop = metrics.ascent() + metrics.underlinePos();
    const int nWidth = metrics.horizontalAdvance("N");
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != marked.pixel(x, y)) {
                ++changed;
                // A changed pixel higher up or further right would mean that the glyphs moved or
                // that more than the N was underlined.
                QVERIFY2(y >= underlineTop && x < nWidth,
                         qPrintable(QString("changed pixel at %1,%2").arg(x).arg(y)));
            }
    // Without this the loop would also pass if the two images were identical, that is, with no
    // underline drawn.
    QVERIFY(changed > 0);
}

void TestLabel3D::constructionMeasuresNothing() {
    QWidget parent;
    QFont parentFont = TestFont();
    // A size the label would not have by itself, so that inheriting the parent's font would show
    // in the check further down.
    parentFont.setPixelSize(40);
    parent.setFont(parentFont);
    TLabel3D label(&parent);

    // A plain child widget in Qt starts at 100 by 30, so an empty size shows that the label set
    // its own and has not measured its caption yet.
    QCOMPARE(label.size(), QSize(0, 0));
    QCOMPARE(label.Alignment(), TLabel3D::taLeftJustify);
    QVERIFY(label.AutoSize());
    QCOMPARE(label.ColorHigh(), clWhite);
    QCOMPARE(label.ColorShadow(), clBlack);
    QCOMPARE(label.DepthHigh(), 1);
    QCOMPARE(label.DepthShadow(), 1);
    QCOMPARE(label.FontColor(), clGray);
    QCOMPARE(label.Style(), TLabel3D::lsRaised);
    QVERIFY(label.ShowAccelChar());
    QVERIFY(!label.Transparent());
    QVERIFY(!label.WordWrap());
    QCOMPARE(label.FocusControl(), nullptr);
    // The label keeps a font of its own rather than its parent's.
    QVERIFY(label.font().pixelSize() != 40);

    // The first change that re-sizes measures with the default depths.
    label.SetCaption("Best Players");
    // The extra 2 pixels each way are the default depths, 1 for the highlight and 1 for the
    // shadow.
    QCOMPARE(label.size(), Extent(label.font(), "Best Players") + QSize(2, 2));
}

// The column `measured` is the text whose extent the label must take, which differs from the
// caption where prefixes, an empty caption or the length limit come in.
void TestLabel3D::autoSize_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("showAccelChar");
    QTest::addColumn<int>("depthHigh");
    QTest::addColumn<int>("depthShadow");
    QTest::addColumn<QString>("measured");

    QTest::newRow("caption") << "Best Players" << true << 1 << 1 << "Best Players";
    QTest::newRow("caption, deep") << "Best Players" << true << 3 << 4 << "Best Players";
    QTest::newRow("caption, floating depths") << "Best Players" << true << 0 << 5 << "Best Players";
    // Measuring a space instead of nothing keeps the label one line high.
    QTest::newRow("empty is one space") << "" << true << 1 << 1 << " ";
    QTest::newRow("empty without prefixes") << "" << false << 2 << 0 << " ";
    // With prefixes on, a lone ampersand shows nothing and so is treated like the empty caption.
    // With them off, in the next row, it is an ordinary character.
    QTest::newRow("lone & is one space") << "&" << true << 1 << 1 << " ";
    QTest::newRow("lone & shown literally") << "&" << false << 1 << 1 << "&";
    QTest::newRow("accelerator not measured") << "&New game" << true << 1 << 1 << "New game";
    QTest::newRow("double & is one") << "A&&B" << true << 1 << 1 << "A&B";
    QTest::newRow("prefixes off") << "A&&B" << false << 1 << 1 << "A&&B";
    // Of the 300 characters the first 255 count towards the width.
    QTest::newRow("cut at 255") << QString(300, u'x') << true << 1 << 1 << QString(255, u'x');
}

void TestLabel3D::autoSize() {
    QFETCH(QString, caption);
    QFETCH(bool, showAccelChar);
    QFETCH(int, depthHigh);
    QFETCH(int, depthShadow);
    QFETCH(QString, measured);

    TLabel3D label;
    label.SetCaption(caption);
    label.SetShowAccelChar(showAccelChar);
    label.SetDepthHigh(depthHigh);
    label.SetDepthShadow(depthShadow);
    // Needed last because SetShowAccelChar repaints without measuring again; without it the size
    // could still be the one taken with prefixes on.
    label.setFont(TestFont()); // a font change always re-sizes

    // The text is drawn at offsets up to the sum of the depths, so both directions grow by that
    // sum: depths of 3 and 4 add 7 pixels to the width and 7 to the height.
    const int depth = depthHigh + depthShadow;
    QCOMPARE(label.size(), Extent(TestFont(), measured) + QSize(depth, depth));
    QCOMPARE(label.sizeHint(), label.size());
}

void TestLabel3D::negativeDepthClampsToZero_data() {
    QTest::addColumn<QByteArray>("property");
    QTest::newRow("DepthHigh") << QByteArray("DepthHigh");
    QTest::newRow("DepthShadow") << QByteArray("DepthShadow");
}

void TestLabel3D::negativeDepthClampsToZero() {
    QFETCH(QByteArray, property);
    TLabel3D label;
    label.setFont(TestFont());
    label.SetCaption("Best Players");

    // The property is set by name. setProperty returns true for a declared property, so this also
    // checks that the name exists and takes an int.
    QVERIFY(label.setProperty(property, -3));
    QCOMPARE(label.property(property).toInt(), 0);
    // The clamped depth adds 0 and the other keeps its default of 1. Unclamped, -3 would make the
    // label 2 pixels smaller than its text.
    QCOMPARE(label.size(), Extent(TestFont(), "Best Players") + QSize(1, 1));
}

// `from` is the style in force when the custom values are set; the columns after `to` are the
// values expected once `to` has been assigned.
void TestLabel3D::styleAssignment_data() {
    QTest::addColumn<TLabel3D::TLabelStyle>("from");
    QTest::addColumn<TLabel3D::TLabelStyle>("to");
    QTest::addColumn<int>("depthHigh");
    QTest::addColumn<int>("depthShadow");
    QTest::addColumn<TColor>("colorHigh");
    QTest::addColumn<TColor>("colorShadow");
    QTest::addColumn<TColor>("fontColor");

    // The custom values set before the assignment are 4, 2, red, green, blue.
    QTest::newRow("same style keeps")
        << TLabel3D::lsRaised << TLabel3D::lsRaised << 4 << 2 << kRed << kGreen << kBlue;
    QTest::newRow("same floating keeps")
        << TLabel3D::lsFloating << TLabel3D::lsFloating << 4 << 2 << kRed << kGreen << kBlue;
    // Changing the style overwrites the custom values with the new style's own set; assigning the
    // style already in force, as in the rows above, touches nothing.
    QTest::newRow("lowered") << TLabel3D::lsRaised << TLabel3D::lsLowered << 1 << 1 << clBlack
                             << clWhite << clGray;
    // The one exception to the reset: the red ColorHigh survives. With a DepthHigh of 0 the
    // highlight lies exactly under the face.
    QTest::newRow("floating keeps ColorHigh")
        << TLabel3D::lsRaised << TLabel3D::lsFloating << 0 << 5 << kRed << clGray << clBlack;
    QTest::newRow("raised") << TLabel3D::lsLowered << TLabel3D::lsRaised << 1 << 1 << clWhite
                            << clBlack << clGray;
}

void TestLabel3D::styleAssignment() {
    QFETCH(TLabel3D::TLabelStyle, from);
    QFETCH(TLabel3D::TLabelStyle, to);
    QFETCH(int, depthHigh);
    QFETCH(int, depthShadow);
    QFETCH(TColor, colorHigh);
    QFETCH(TColor, colorShadow);
    QFETCH(TColor, fontColor);

    TLabel3D label;
    label.setFont(TestFont());
    label.SetCaption("Best Players");
    // Must come before the custom values, since a change of style would replace them.
    label.SetStyle(from);
    label.SetDepthHigh(4);
    label.SetDepthShadow(2);
    label.SetColorHigh(kRed);
    label.SetColorShadow(kGreen);
    label.SetFontColor(kBlue);

    label.SetStyle(to);
    QCOMPARE(label.Style(), to);
    QCOMPARE(label.DepthHigh(), depthHigh);
    QCOMPARE(label.DepthShadow(), depthShadow);
    QCOMPARE(label.ColorHigh(), colorHigh);
    QCOMPARE(label.ColorShadow(), colorShadow);
    QCOMPARE(label.FontColor(), fontColor);
    const int depth = depthHigh + depthShadow;
    // The size must follow the depths that the style brought: 0 + 5 adds 5 pixels for floating,
    // while the kept 4 + 2 adds 6.
    QCOMPARE(label.size(), Extent(TestFont(), "Best Players") + QSize(depth, depth));
}

void TestLabel3D::autoSizeKeepsEdge_data() {
    QTest::addColumn<TLabel3D::TAlignment>("alignment");
    QTest::addColumn<bool>("keepsRight");
    QTest::newRow("left keeps left") << TLabel3D::taLeftJustify << false;
    QTest::newRow("centre keeps left") << TLabel3D::taCenter << false;
    QTest::newRow("right keeps right") << TLabel3D::taRightJustify << true;
}

void TestLabel3D::autoSizeKeepsEdge() {
    QFETCH(TLabel3D::TAlignment, alignment);
    QFETCH(bool, keepsRight);

    QWidget parent;
    parent.resize(600, 200);
    TLabel3D label(&parent);
    label.setFont(TestFont());
    label.SetAlignment(alignment);
    label.SetCaption("Best");
    // Moved after the first caption has sized the label, so that the geometry recorded next is a
    // settled starting point.
    label.move(300, 40);
    const QRect start = label.geometry();

    // Grows, shrinks and then returns to the first caption, so an edge that drifts with each
    // change would show.
    for (const QString caption : {"Best Players of all times", "B", "Best"}) {
        label.SetCaption(caption);
        const QSize size = Extent(TestFont(), caption) + QSize(2, 2);
        QCOMPARE(label.size(), size);
        QCOMPARE(label.y(), start.y());
        // With right alignment x must move by the change in width. Were the label 40 wide at x
        // 300, its right edge would be 340, and a caption making it 100 wide would put x at 240.
        if (keepsRight)
            QCOMPARE(label.x() + label.width(), start.x() + start.width());
        else
            QCOMPARE(label.x(), start.x());
    }
}

void TestLabel3D::loadingAndAutoSizeOffKeepSize() {
    TLabel3D label;
    label.setFont(TestFont());

    // While loading the stored bounds stand; the first later change re-sizes.
    label.SetLoading(true);
    // Bounds far too small for the caption, so that any automatic sizing would change them.
    label.setGeometry(10, 10, 33, 7);
    label.SetCaption("Best Players");
    label.SetStyle(TLabel3D::lsLowered);
    label.SetDepthShadow(4);
    QCOMPARE(label.geometry(), QRect(10, 10, 33, 7));
    // Ending the loading does not measure by itself; the stored bounds stay until the next change.
    label.SetLoading(false);
    QCOMPARE(label.geometry(), QRect(10, 10, 33, 7));
    label.SetCaption("Best Players!");
    // The 5 pixels are DepthHigh 1 from the lowered style plus the DepthShadow of 4, so the values
    // set during loading were kept although the size did not follow them. The order there matters:
    // the style resets the depths, so the shadow is set after it.
    QCOMPARE(label.size(), Extent(TestFont(), "Best Players!") + QSize(5, 5));

    label.SetAutoSize(false);
    label.setGeometry(10, 10, 33, 7);
    label.SetCaption("Other");
    label.SetStyle(TLabel3D::lsFloating);
    QCOMPARE(label.geometry(), QRect(10, 10, 33, 7));
    label.SetAutoSize(true);
    // Switching automatic sizing on measures at once, with the caption and the floating depths, 0
    // + 5, that were set while it was off.
    QCOMPARE(label.size(), Extent(TestFont(), "Other") + QSize(5, 5));
}

void TestLabel3D::changesRepaint_data() {
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("resizes");

    QTest::newRow("Alignment centre")
        << QByteArray("Alignment") << QVariant::fromValue(TLabel3D::taCenter) << false;
    QTest::newRow("Alignment right")
        << QByteArray("Alignment") << QVariant::fromValue(TLabel3D::taRightJustify) << false;
    // "&" measures as a space with prefixes on and as "&" without: still no re-size.
    QTest::newRow("ShowAccelChar") << QByteArray("ShowAccelChar") << QVariant(false) << false;
    QTest::newRow("ColorHigh") << QByteArray("ColorHigh") << QVariant(kRed) << false;
    QTest::newRow("ColorShadow") << QByteArray("ColorShadow") << QVariant(kRed) << false;
    QTest::newRow("Color") << QByteArray("Color") << QVariant(kRed) << false;
    QTest::newRow("Transparent") << QByteArray("Transparent") << QVariant(true) << false;
    // Lower case because this is the property of QWidget itself, not one of the label's.
    QTest::newRow("Enabled") << QByteArray("enabled") << QVariant(false) << false;
    // From the default 1 to 3, so the label grows by 2 pixels each way. The style in the next row
    // takes the sum of the depths from 2 to 5.
    QTest::newRow("DepthHigh") << QByteArray("DepthHigh") << QVariant(3) << true;
    QTest::newRow("Style") << QByteArray("Style") << QVariant::fromValue(TLabel3D::lsFloating)
                           << true;
}

void TestLabel3D::changesRepaint() {
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, resizes);

    QWidget window;
    window.resize(300, 100);
    TLabel3D label(&window);
    label.setFont(TestFont());
    label.SetCaption("&");
    label.move(100, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Installed once the window is exposed, so that paints from before then are not counted as the
    // effect of the property.
    PaintCounter paints(&label);
    const QRect before = label.geometry();

    QVERIFY(label.setProperty(property, value));
    // Qt delivers a requested repaint later, through the event loop, so the check has to keep
    // events running until it arrives or the time is up.
    QTRY_VERIFY(paints.Count > 0);
    QCOMPARE(label.geometry() != before, resizes);
}

// The column `lines` is the caption as it should appear, broken and with prefixes resolved; the
// test draws these lines itself.
void TestLabel3D::painting_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<TLabel3D::TAlignment>("alignment");
    QTest::addColumn<int>("depthHigh");
    QTest::addColumn<int>("depthShadow");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QString>("boxWidthText"); // empty: auto-sized
    QTest::addColumn<QStringList>("lines");

    const auto left = TLabel3D::taLeftJustify;
    const QStringList oneLine{"Best Players"};
    QTest::newRow("opaque") << "Best Players" << left << 1 << 1 << true << false << "" << oneLine;
    QTest::newRow("deep") << "Best Players" << left << 3 << 4 << true << false << "" << oneLine;
    // With a DepthHigh of 0 the highlight and the face share one box, so the face covers the
    // highlight completely.
    QTest::newRow("floating depths")
        << "Best Players" << left << 0 << 5 << true << false << "" << oneLine;
    QTest::newRow("disabled face")
        << "Best Players" << left << 2 << 2 << false << false << "" << oneLine;
    QTest::newRow("transparent") << "Best Players" << left << 2 << 3 << true << true << ""
                                 << oneLine;
    QTest::newRow("accelerator") << "Best &&Players" << left << 1 << 1 << true << false << ""
                                 << QStringList{"Best &Players"};
    QTest::newRow("wraps left") << "Best Players" << left << 1 << 2 << true << false << "Players"
                                << QStringList{"Best", "Players"};
    QTest::newRow("wraps centred") << "Best Players" << TLabel3D::taCenter << 1 << 2 << true
                                   << false << "Players" << QStringList{"Best", "Players"};
    QTest::newRow("wraps right") << "Best Players" << TLabel3D::taRightJustify << 1 << 2 << true
                                 << true << "Players" << QStringList{"Best", "Players"};
}

void TestLabel3D::painting() {
    QFETCH(QString, caption);
    QFETCH(TLabel3D::TAlignment, alignment);
    QFETCH(int, depthHigh);
    QFETCH(int, depthShadow);
    QFETCH(bool, enabled);
    QFETCH(bool, transparent);
    QFETCH(QString, boxWidthText);
    QFETCH(QStringList, lines);

    const QFont font = TestFont();
    const QFontMetrics metrics(font);
    const int h = depthHigh;
    const int s = depthShadow;
    const QColor parentColour(Qt::yellow);
    const QColor fillColour = ColorFromTColor(clTeal);

    QWidget parent;
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, parentColour);
    parent.setPalette(palette);
    parent.setAutoFillBackground(true);
    TLabel3D label(&parent);
    label.setFont(font);
    label.SetColor(clTeal);
    label.SetColorHigh(kRed);
    label.SetColorShadow(kBlue);
    label.SetFontColor(kGreen);
    label.SetDepthHigh(h);
    label.SetDepthShadow(s);
    label.SetAlignment(alignment);
    label.SetTransparent(transparent);
    label.setEnabled(enabled);
    if (!boxWidthText.isEmpty()) {
        // Switched off before the resize and before the caption is set, or the caption would size
        // the box again and nothing would wrap.
        label.SetAutoSize(false);
        // WordWrap is off and yet two lines are expected: the label breaks its caption when the
        // box is too narrow for it, whatever this property says.
        QVERIFY(!label.WordWrap());
        // Room for the widest word but not for the whole caption.
        label.resize(metrics.horizontalAdvance(boxWidthText) + h + s + 3,
                     int(lines.size()) * metrics.height() + h + s);
    }
    label.SetCaption(caption);
    parent.resize(label.size());

    QImage actual(label.size(), QImage::Format_RGB32);
    // Rendering the parent, not the label, brings in the yellow background that a transparent
    // label must let through.
    parent.render(&actual);

    // The same three passes drawn directly: highlight, then shadow, then face, each clipped
    // to its box, every line placed by the alignment within its box.
    const int W = label.width();
    const int H = label.height();
    QImage expected(actual.size(), QImage::Format_RGB32);
    expected.fill(transparent ? parentColour : fillColour);
    const QColor face = enabled ? ColorFromTColor(kGreen) : ColorFromTColor(clGrayText);
    // The three boxes have the same size and differ in their offset. For depths 3 and 4 each is 7
    // pixels smaller than the label both ways, with the highlight at 0,0, the shadow at 7,7 and
    // the face at 3,3. The subtracted point of 1,1 is there because a QRect made from two corners
    // includes the bottom right one.
    const struct {
        QRect box;
        QColor colour;
    } passes[] = {
        {QRect(QPoint(0, 0), QPoint(W - h - s, H - h - s) - QPoint(1, 1)), ColorFromTColor(kRed)},
        {QRect(QPoint(h + s, h + s), QPoint(W, H) - QPoint(1, 1)), ColorFromTColor(kBlue)},
        {QRect(QPoint(h, h), QPoint(W - s, H - s) - QPoint(1, 1)), face},
    };
    QPainter painter(&expected);
    painter.setFont(font);
    for (const auto& pass : passes) {
        painter.setClipRect(pass.box);
        painter.setPen(pass.colour);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Room left beside this line. In the wrapping rows the box is 3 pixels wider than
            // "Players", so that line starts 3 pixels in when right aligned and 3 / 2 = 1 when
            // centred.
            const int free = pass.box.width() - metrics.horizontalAdvance(lines[i]);
            const int x = pass.box.left() + (alignment == TLabel3D::taRightJustify ? free
                                             : alignment == TLabel3D::taCenter     ? free / 2
                                                                                   : 0);
            // drawText with a point takes the baseline, not the top of the line, hence the ascent.
            const int baseline = pass.box.top() + int(i) * metrics.height() + metrics.ascent();
            painter.drawText(QPoint(x, baseline), lines[i]);
        }
    }
    painter.end();

    QImage blank(actual.size(), QImage::Format_RGB32);
    blank.fill(transparent ? parentColour : fillColour);
    // Guards the comparison below: if the test's own drawing left no mark, a label that paints no
    // text would match it.
    QVERIFY(expected != blank);
    QCOMPARE(actual, expected);
}

// The column `focuses` tells whether the key moves the focus to the label's focus control; where
// it is false the focus must stay where it was.
void TestLabel3D::accelerator_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("fromButton"); // start on a control that takes no characters
    QTest::addColumn<bool>("labelEnabled");
    QTest::addColumn<bool>("showAccelChar");
    QTest::addColumn<bool>("focuses");

    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers plain = Qt::NoModifier;
    QTest::newRow("Alt+n") << int(Qt::Key_N) << alt << false << true << true << true;
    QTest::newRow("Alt+Shift+N") << int(Qt::Key_N) << (alt | Qt::ShiftModifier) << false << true
                                 << true << true;
    // Without Alt the letter works from a control that has no use for characters. The next row
    // shows that an edit keeps the letter for itself.
    QTest::newRow("n on a button") << int(Qt::Key_N) << plain << true << true << true << true;
    QTest::newRow("n typed into an edit")
        << int(Qt::Key_N) << plain << false << true << true << false;
    QTest::newRow("other letter") << int(Qt::Key_M) << alt << false << true << true << false;
    // Starts on the button, where the plain letter does work, so that Ctrl alone accounts for the
    // refusal.
    QTest::newRow("Ctrl+n") << int(Qt::Key_N) << Qt::KeyboardModifiers(Qt::ControlModifier) << true
                            << true << true << false;
    QTest::newRow("label disabled") << int(Qt::Key_N) << alt << false << false << true << false;
    // With prefixes off the ampersand is ordinary text and names no key.
    QTest::newRow("prefixes off") << int(Qt::Key_N) << alt << false << true << false << false;
}

void TestLabel3D::accelerator() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, fromButton);
    QFETCH(bool, labelEnabled);
    QFETCH(bool, showAccelChar);
    QFETCH(bool, focuses);

    KeyWindow window;
    auto* edit = new QLineEdit(&window);
    auto* button = new QPushButton("Other", &window);
    button->move(0, 30);
    auto* target = new QLineEdit(&window);
    target->move(0, 60);
    auto* label = new TLabel3D(&window);
    label->move(150, 60);
    // The accelerator is the lower case n after the ampersand, while the rows send Key_N, which
    // stands for the letter in either case.
    label->SetCaption("Player &name");
    label->SetFocusControl(target);
    label->setEnabled(labelEnabled);
    label->SetShowAccelChar(showAccelChar);
    label->hide(); // being visible is no condition
    window.show();
    window.activateWindow();
    // Keyboard focus takes effect in the active window, so the focus checks would fail before
    // this.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* start = fromButton ? static_cast<QWidget*>(button) : edit;
    start->setFocus();
    QTRY_VERIFY(start->hasFocus());

    QTest::keyClick(start, Qt::Key(key), modifiers);
    QCOMPARE(target->hasFocus(), focuses);
    // Checked as well as the target, so that focus going to some third widget does not pass as a
    // refusal.
    QCOMPARE(start->hasFocus(), !focuses);
    // A claimed key goes no further.
    if (focuses)
        QVERIFY(!window.Unclaimed.contains(key));
}

void TestLabel3D::acceleratorAfterFocusControlDestroyed() {
    KeyWindow window;
    auto* button = new QPushButton("Other", &window);
    auto* target = new QLineEdit(&window);
    target->move(0, 30);
    auto* label = new TLabel3D(&window);
    label->move(150, 30);
    label->SetCaption("&Name");
    label->SetFocusControl(target);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());

    // A first press while the target exists proves that the accelerator works, so the change seen
    // later is due to the deletion.
    QTest::keyClick(button, Qt::Key_N, Qt::AltModifier);
    QVERIFY(target->hasFocus());
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());

    // Deleting the edit also removes it from its parent, so the window will not delete it again.
    // The label must drop its pointer by itself, without a call from here.
    delete target;
    QCOMPARE(label->FocusControl(), nullptr);
    // Emptied so that an N found below can come from the second press alone.
    window.Unclaimed.clear();
    QTest::keyClick(button, Qt::Key_N, Qt::AltModifier);
    QVERIFY(button->hasFocus());
    // With nothing to focus the label must not claim the key, which then travels on from the
    // button to the window.
    QVERIFY(window.Unclaimed.contains(Qt::Key_N));
}

QTEST_MAIN(TestLabel3D)
#include "test_label3d.moc"
