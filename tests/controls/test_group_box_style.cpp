// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The group box style draws exactly what Fusion draws, for every kind of box.
#include "group_box_style.h"

#include "window_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

// Grabs the same group box twice as an image, once under the application's style and once with a
// GroupBoxStyle set on the box itself, and requires the two to match pixel for pixel. The rows
// cover titled and untitled boxes, checkable or not. The application's style is shared by the
// tests: it is Fusion from the start of the run, and the last test swaps it for the Windows style
// and puts it back.
class TestGroupBoxStyle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion"))); }
    void drawsAsFusionDoes_data();
    void drawsAsFusionDoes();
    void leavesOtherStylesAlone();
};

namespace {

// A null style leaves the box on the application's style, which makes the reference picture. The
// box does not own the style it is given, so that style must outlive it.
std::unique_ptr<QGroupBox> Box(const QString& title, bool checkable, QStyle* style) {
    auto box = std::make_unique<QGroupBox>(title);
    box->setCheckable(checkable);
    box->setFont(SansSerif(11));
    box->resize(89, 105);
    new QRadioButton(QStringLiteral("4 colors"), box.get());
    if (style)
        box->setStyle(style);
    return box;
}

} // namespace

void TestGroupBoxStyle::drawsAsFusionDoes_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("titled") << "Level" << false;
    QTest::newRow("untitled") << "" << false;
    QTest::newRow("checkable") << "Level" << true;
    QTest::newRow("checkable, untitled") << "" << true;
}

void TestGroupBoxStyle::drawsAsFusionDoes() {
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    GroupBoxStyle style;
    const QImage fusion = Box(title, checkable, nullptr)->grab().toImage();
    const QImage ours = Box(title, checkable, &style)->grab().toImage();
    QCOMPARE(ours, fusion);
    // The frame is there at all: the middle of the left edge differs from
    // the inside.
    QVERIFY(ours.pixel(1, 60) != ours.pixel(20, 60));
}

void TestGroupBoxStyle::leavesOtherStylesAlone() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("windows")));
    GroupBoxStyle style;
    const QImage windows = Box(QStringLiteral("Level"), false, nullptr)->grab().toImage();
    const QImage ours = Box(QStringLiteral("Level"), false, &style)->grab().toImage();
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the Windows style set.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    QCOMPARE(ours, windows);
}

QTEST_MAIN(TestGroupBoxStyle)
#include "test_group_box_style.moc"
