// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The backdrop stretched straight from its stored 8-bit picture matches, pixel
// for pixel, what Qt draws when stretching a full-colour copy of it, smoothed
// or not.
#include "stretched_picture.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// A picture of random colours from a table of random colours, as the
// generator's pictures are stored.
QImage RandomPicture(QSize size) {
    QImage picture(size, QImage::Format_Indexed8);
    QRandomGenerator random(7);
    QList<QRgb> colours;
    for (int i = 0; i < 256; ++i)
        colours << (0xff000000u | random.generate());
    picture.setColorTable(colours);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, random.bounded(256));
    return picture;
}

// The widget's surface at a device pixel ratio, the part drawn by `draw`.
template <typename Draw> QImage Surface(QSize widgetSize, int ratio, QRect part, Draw draw) {
    QImage surface(widgetSize * ratio, QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    surface.fill(Qt::magenta);
    QPainter painter(&surface);
    painter.setClipRect(part);
    draw(painter);
    return surface;
}

} // namespace

class TestStretchedPicture : public QObject {
    Q_OBJECT

private slots:
    void matchesQtStretchOfFullColourCopy_data();
    void matchesQtStretchOfFullColourCopy();
};

void TestStretchedPicture::matchesQtStretchOfFullColourCopy_data() {
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QSize>("widgetSize");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QRect>("part");
    QTest::addColumn<bool>("smooth");
    // The backdrop's sizes on the game's smallest board, a maximised one and
    // near misses of its own size; a small picture made larger; parts that
    // are whole boards, cells and edges.
    const QSize backdrop(800, 600);
    QTest::newRow("smallest board")
        << backdrop << QSize(688, 471) << 1 << QRect(0, 0, 688, 471) << false;
    QTest::newRow("smallest board, one cell")
        << backdrop << QSize(688, 471) << 1 << QRect(88, 87, 32, 32) << false;
    QTest::newRow("maximised board")
        << backdrop << QSize(1174, 734) << 1 << QRect(0, 0, 1174, 734) << false;
    QTest::newRow("one pixel off")
        << backdrop << QSize(801, 599) << 1 << QRect(0, 0, 801, 599) << false;
    QTest::newRow("right edge") << backdrop << QSize(917, 535) << 1 << QRect(900, 0, 17, 535)
                                << false;
    QTest::newRow("bottom edge") << backdrop << QSize(917, 535) << 1 << QRect(0, 500, 917, 35)
                                 << false;
    QTest::newRow("double size, smallest board")
        << QSize(1600, 1200) << QSize(688, 471) << 2 << QRect(0, 0, 688, 471) << false;
    QTest::newRow("double size, one cell")
        << QSize(1600, 1200) << QSize(1081, 646) << 2 << QRect(376, 247, 32, 32) << false;
    QTest::newRow("double size, edges")
        << QSize(1600, 1200) << QSize(917, 535) << 2 << QRect(880, 500, 37, 35) << false;
    QTest::newRow("single size on a dense screen")
        << backdrop << QSize(688, 471) << 2 << QRect(0, 0, 688, 471) << false;
    QTest::newRow("made larger") << QSize(37, 23) << QSize(300, 211) << 1 << QRect(0, 0, 300, 211)
                                 << false;
    QTest::newRow("made larger, a part")
        << QSize(37, 23) << QSize(300, 211) << 2 << QRect(33, 65, 70, 41) << false;
    // Smoothed, as for pictures at twice the size on a screen at single size.
    QTest::newRow("smoothed") << QSize(1600, 1200) << QSize(688, 471) << 1 << QRect(0, 0, 688, 471)
                              << true;
}

void TestStretchedPicture::matchesQtStretchOfFullColourCopy() {
    QFETCH(QSize, pictureSize);
    QFETCH(QSize, widgetSize);
    QFETCH(int, ratio);
    QFETCH(QRect, part);
    QFETCH(bool, smooth);
    const QImage picture = RandomPicture(pictureSize);
    const QImage fullColour = picture.convertToFormat(QImage::Format_RGB32);
    const double sx = double(picture.width()) / widgetSize.width();
    const double sy = double(picture.height()) / widgetSize.height();
    const QRectF source(part.x() * sx, part.y() * sy, part.width() * sx, part.height() * sy);

    const QImage expected = Surface(widgetSize, ratio, part, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        painter.drawImage(QRectF(part), fullColour, source);
    });
    const QImage drawn = Surface(widgetSize, ratio, part, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        StretchedPicture(picture).Draw(painter, widgetSize, part);
    });
    QCOMPARE(drawn, expected);
}

QTEST_GUILESS_MAIN(TestStretchedPicture)
#include "test_stretched_picture.moc"
