// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The pictures the main window draws, on a screen of the device pixel ratio
// the test runs at (QT_SCALE_FACTOR): at 1 the pictures at their own size,
// pixel for pixel; at 2 the ones drawn at twice the size, pixel for pixel; in
// between, the double-size ones scaled down smoothly.
#include "main_window.h"

#include "data_location.h"
#include "fixed_number.h"
#include "gallery.h"
#include "game_folder.h"
#include "picture_files.h"
#include "scripted_board.h"
#include "window_style.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// A picture file as the screen's ratio chooses it, with its pixels addressed
// one to one (ratio 1).
QImage PictureAtRatio(const QString& fileName, int ratio) {
    QImage image(ratio == 2 ? DoubleSizeName(fileName) : fileName);
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage Pixels(const QPixmap& pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// Whether the opaque pixels of glyph appear somewhere in image.
bool Contains(const QImage& image, const QImage& glyph) {
    for (int oy = 0; oy + glyph.height() <= image.height(); ++oy)
        for (int ox = 0; ox + glyph.width() <= image.width(); ++ox) {
            bool same = true;
            for (int y = 0; same && y < glyph.height(); ++y)
                for (int x = 0; same && x < glyph.width(); ++x) {
                    const QRgb g = glyph.pixel(x, y);
                    same = qAlpha(g) == 0 ||
                           (image.pixel(ox + x, oy + y) & 0xffffff) == (g & 0xffffff);
                }
            if (same)
                return true;
        }
    return false;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void boardDrawsBackdropAndTilesForTheScreen();
    void toolbarGlyphsComeFromTheirPictures_data();
    void toolbarGlyphsComeFromTheirPictures();
    void doubleSizePicturesAreReadOnlyForADenseScreen();
    void missingDoubleSizeFallsBackButMissingTileStillFails();

private:
    void CreateForm();
    QPoint CellOnBoard(int column, int row) const;

    QTemporaryDir dir_;
    TileImages tiles_;
    RecordingCues cues_;
    FixedNumber random_;
    std::unique_ptr<TForm1> form_;
    qreal ratio_ = 1;
};

void TestPictures::initTestCase() {
    const QString error = PrepareGameFolder(dir_, tiles_);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    ratio_ = qApp->devicePixelRatio();
    QCOMPARE(ratio_, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
}

void TestPictures::cleanup() {
    form_.reset();
}

void TestPictures::CreateForm() {
    form_ = std::make_unique<TForm1>(tiles_, cues_, random_);
    // The board then covers exactly the backdrop's 800 by 600 logical pixels,
    // so the backdrop is stretched by nothing.
    form_->resize(800 + 106, 600 + 25 + 41);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCOMPARE(form_->Image217->size(), QSize(800, 600));
}

QPoint TestPictures::CellOnBoard(int column, int row) const {
    return form_->Image217->CellRect(drupo::IndicePeca(column, row)).topLeft();
}

void TestPictures::boardDrawsBackdropAndTilesForTheScreen() {
    CreateForm();
    // Every colour, gaps between, a hidden column at the right end.
    form_->Game().DealBoard(ScriptedBoard({"1.3.5.", "123456", "654321..........1."}));
    const QImage grab = Pixels(form_->Image217->grab());

    if (ratio_ == 1 || ratio_ == 2) {
        // What the board must show, made from the picture files alone.
        const int r = int(ratio_);
        QImage expected = PictureAtRatio(QStringLiteral("backdrop.bmp"), r);
        QCOMPARE(expected.size(), QSize(800 * r, 600 * r));
        QPainter painter(&expected);
        for (int i = 0; i < drupo::kCells; ++i) {
            const drupo::CellImage& cell = form_->Game().Cell(i);
            if (cell.visible)
                painter.drawImage(form_->Image217->CellRect(i).topLeft() * r,
                                  PictureAtRatio(drupo::kTileFiles[cell.picture - 1], r));
        }
        painter.end();
        QCOMPARE(grab.size(), expected.size());
        QVERIFY(grab == expected);
        return;
    }
    // A fractional ratio: the double-size tile scaled down smoothly, so the
    // inside of a cell holds colours the tile has not (a plain pick of
    // pixels would show only the tile's own).
    const int picture = form_->Game().Cell(drupo::IndicePeca(1, 12)).picture;
    const QImage tile = PictureAtRatio(drupo::kTileFiles[picture - 1], 2);
    QSet<QRgb> tileColours;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            tileColours.insert(tile.pixel(x, y));
    const QRect cell(QPointF(CellOnBoard(1, 12) * ratio_).toPoint() + QPoint(4, 4),
                     QSize(int(32 * ratio_) - 8, int(32 * ratio_) - 8));
    int blended = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            blended += !tileColours.contains(grab.pixel(x, y));
    QVERIFY2(blended > 20, qPrintable(QString::number(blended)));
}

void TestPictures::toolbarGlyphsComeFromTheirPictures_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("New game") << 0 << "glyph_new.bmp" << true;
    QTest::newRow("Back, disabled") << 1 << "glyph_back.bmp" << false;
    QTest::newRow("Gallery") << 2 << "glyph_gallery.bmp" << true;
    QTest::newRow("Help") << 3 << "glyph_help.bmp" << true;
    QTest::newRow("Exit") << 4 << "glyph_exit.bmp" << true;
    QTest::newRow("Redo, disabled") << 5 << "glyph_redo.bmp" << false;
    QTest::newRow("Restart") << 6 << "glyph_restart.bmp" << true;
    QTest::newRow("Play game number") << 7 << "glyph_number.bmp" << true;
}

void TestPictures::toolbarGlyphsComeFromTheirPictures() {
    QFETCH(int, button);
    QFETCH(QString, file);
    QFETCH(bool, enabled);
    if (ratio_ != 1 && ratio_ != 2)
        QSKIP("drawn pixel for pixel only at ratios 1 and 2");
    CreateForm();
    QToolButton* const buttons[] = {form_->SpeedButton1,  form_->SpeedButton5, form_->SpeedButton3,
                                    form_->SpeedButton6,  form_->SpeedButton4, form_->RedoButton,
                                    form_->RestartButton, form_->NumberButton};
    QCOMPARE(buttons[button]->isEnabled(), enabled);
    // The glyph file's half for the button's state, its key colour transparent.
    QImage picture(ratio_ == 2 ? DoubleSizeName(file) : file);
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = picture.pixel(0, picture.height() - 1);
    const int half = picture.width() / 2;
    QImage glyph = picture.copy(enabled ? 0 : half, 0, half, picture.height());
    QCOMPARE(glyph.size(), QSize(16, 16) * ratio_);
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (glyph.pixel(x, y) == key)
                glyph.setPixel(x, y, qRgba(0, 0, 0, 0));
    QVERIFY(Contains(Pixels(buttons[button]->grab()), glyph));
}

void TestPictures::doubleSizePicturesAreReadOnlyForADenseScreen() {
    CreateForm();
    const qreal pictureRatio = ratio_ > 1 ? 2 : 1;
    for (int colour = 1; colour <= drupo::kColourCount; ++colour) {
        QCOMPARE(tiles_[colour].devicePixelRatio(), pictureRatio);
        QCOMPARE(tiles_[colour].size(), QSize(32, 32) * pictureRatio);
    }
    const QPixmap strip = form_->Image218->pixmap();
    QCOMPARE(strip.devicePixelRatio(), pictureRatio);
    QCOMPARE(strip.size(), QSize(560, 36) * pictureRatio);
    // The glyph holds the double-size image only when a screen wants it.
    QList<QSize> sizes = form_->SpeedButton1->icon().availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes.last(), QSize(16, 16) * pictureRatio);
    // So does the gallery's Reset picture.
    sizes = form_->MakeGallery()->BitBtn2->icon().availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes.last(), QSize(18, 18) * pictureRatio);
}

void TestPictures::missingDoubleSizeFallsBackButMissingTileStillFails() {
    if (ratio_ == 1)
        QSKIP("no double-size picture is read at ratio 1");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const char* name : drupo::kTileFiles) {
        const QString file = QString::fromLatin1(name);
        QVERIFY(QFile::copy(file, folder.filePath(file)));
        QVERIFY(QFile::copy(DoubleSizeName(file), folder.filePath(DoubleSizeName(file))));
    }
    QVERIFY(QFile::copy(QStringLiteral("glyph_new.bmp"), folder.filePath("glyph_new.bmp")));
    const QString home = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    auto back = qScopeGuard([&] { QDir::setCurrent(home); });

    QVERIFY(QFile::remove(DoubleSizeName(QStringLiteral("verde1.bmp"))));
    TileImages tiles;
    QString error;
    QVERIFY2(LoadTileImages(tiles, error), qPrintable(error));
    QCOMPARE(tiles[3].devicePixelRatio(), 1.0);
    QCOMPARE(tiles[3].toImage().convertToFormat(QImage::Format_RGB32),
             QImage(QStringLiteral("verde1.bmp")).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(tiles[4].devicePixelRatio(), 2.0);
    // A glyph without its double-size picture keeps the one it has.
    QCOMPARE(LoadGlyph(QStringLiteral("glyph_new.bmp")).availableSizes(),
             QList<QSize>{QSize(16, 16)});

    // The double-size tile cannot stand in for a missing tile.
    QVERIFY(QFile::remove(QStringLiteral("vermelho1.bmp")));
    QVERIFY(!LoadTileImages(tiles, error));
    QVERIFY2(error.contains(QStringLiteral("\"vermelho1.bmp\"")), qPrintable(error));
    // A file that is no picture is refused too.
    QFile text(QStringLiteral("vermelho1.bmp"));
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a picture") > 0);
    text.close();
    QVERIFY(!LoadTileImages(tiles, error));
    QVERIFY2(error.contains(QStringLiteral("\"vermelho1.bmp\"")), qPrintable(error));
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
