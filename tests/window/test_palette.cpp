// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Every text of the game's windows reads on what is behind it, in the
// desktop's light palette and in a dark one, measured on the pixels painted;
// and the toolbar's glyphs show as they were drawn.
#include "main_window.h"

#include "fixed_number.h"
#include "game_folder.h"

#include "best_players.h"
#include "gallery.h"
#include "label3d.h"
#include "message_window.h"
#include "rules_window.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A toolbar button takes its action's text for its tool tip and screen
// reader, but draws only its glyph: the glyph test below checks those.
bool ShowsOnlyItsIcon(const QAbstractButton* button) {
    const auto* tool = qobject_cast<const QToolButton*>(button);
    return tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull();
}

// Relative luminance and contrast ratio as the Web Content Accessibility
// Guidelines define them; 4.5 is their least for text of this size.
constexpr double kLeastContrast = 4.5;

double Luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop palette, as KDE's Breeze Dark gives it.
QPalette DarkPalette() {
    QPalette palette(QColor(0x31363b), QColor(0x2a2e32));
    const QColor text(0xfcfcfc);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::ToolTipText, QPalette::HighlightedText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, QColor(0x1b1e20));
    palette.setColor(QPalette::AlternateBase, QColor(0x232629));
    palette.setColor(QPalette::ToolTipBase, QColor(0x31363b));
    palette.setColor(QPalette::Highlight, QColor(0x3daee9));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x6e7175));
    return palette;
}

// One text of a window: the part of the window it is painted in, and how to
// take it out and put it back.
struct Text {
    QString name;
    QRect area; // in the window's coordinates
    std::function<void()> blank;
    std::function<void()> restore;
};

QString Describe(const QWidget* widget, const QString& text) {
    const QString name =
        widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName();
    return QStringLiteral("%1 \"%2\"").arg(name, text.simplified().left(30));
}

// Every text shown in the window, of the kinds of control the game uses. A
// button's picture is taken away first, so that only its text changes.
std::vector<Text> TextsOf(QWidget* window) {
    std::vector<Text> texts;
    const auto areaOf = [window](QWidget* widget, QRect rect) {
        return QRect(widget->mapTo(window, rect.topLeft()), rect.size());
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        if (auto* label = qobject_cast<TLabel3D*>(widget)) {
            const QString caption = label->Caption();
            const QRect geometry = label->geometry();
            texts.push_back({Describe(label, caption), areaOf(label, label->rect()),
                             [label] { label->SetCaption({}); },
                             [label, caption, geometry] {
                                 label->SetCaption(caption);
                                 label->setGeometry(geometry);
                             }});
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            const QString text = label->text();
            texts.push_back({Describe(label, text), areaOf(label, label->rect()),
                             [label] { label->setText({}); },
                             [label, text] { label->setText(text); }});
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                   button && !button->text().isEmpty() && !ShowsOnlyItsIcon(button)) {
            const QString text = button->text();
            button->setIcon({});
            texts.push_back({Describe(button, text), areaOf(button, button->rect()),
                             [button] { button->setText({}); },
                             [button, text] { button->setText(text); }});
        } else if (auto* box = qobject_cast<QGroupBox*>(widget); box && !box->title().isEmpty()) {
            // Blanks of the same count keep the frame where the title puts it.
            const QString title = box->title();
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = title;
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect titleRect = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                 QStyle::SC_GroupBoxLabel, box);
            texts.push_back({Describe(box, title), areaOf(box, titleRect),
                             [box, title] { box->setTitle(QString(title.size(), u' ')); },
                             [box, title] { box->setTitle(title); }});
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget);
                   memo && !memo->toPlainText().isEmpty()) {
            const QString text = memo->toPlainText();
            QWidget* page = memo->viewport();
            texts.push_back({Describe(memo, text), areaOf(page, page->rect()),
                             [memo] { memo->setPlainText({}); },
                             [memo, text] { memo->setPlainText(text); }});
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && !edit->text().isEmpty()) {
            // Measured without the selection, a pair of colours of its own,
            // and without the cursor, which moves with the text.
            edit->deselect();
            edit->clearFocus();
            const QString text = edit->text();
            texts.push_back({Describe(edit, text), areaOf(edit, edit->rect()),
                             [edit] { edit->setText({}); }, [edit, text] { edit->setText(text); }});
        }
    }
    return texts;
}

QImage Grab(QWidget* window, QRect area) {
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The contrast of a text as painted: the pixels that change when it is taken
// out are its own, and the strongest of them against the same pixel without
// it is the colour the text is drawn in, over what is behind it.
struct Painted {
    int pixels = 0;
    double contrast = 0.0;
    QRgb ink = 0;
    QRgb behind = 0;
};

Painted Measure(QWidget* window, const Text& text) {
    const QImage with = Grab(window, text.area);
    text.blank();
    const QImage without = Grab(window, text.area);
    text.restore();
    Painted painted;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QRgb ink = with.pixel(x, y);
            const QRgb behind = without.pixel(x, y);
            if (ink == behind)
                continue;
            ++painted.pixels;
            const double contrast = Contrast(ink, behind);
            if (contrast > painted.contrast)
                painted = {painted.pixels, contrast, ink, behind};
        }
    return painted;
}

QString Hex(QRgb colour) {
    return QColor(colour).name();
}

} // namespace

class TestPalette : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyTextReadsOnWhatIsBehindIt_data();
    void everyTextReadsOnWhatIsBehindIt();
    void toolbarGlyphsShowAsDrawnInADarkPalette();

private:
    QWidget* Open(const QString& window);
    std::vector<QImage> ToolbarButtons();

    QTemporaryDir dir_;
    TileImages tiles_;
    RecordingCues cues_;
    FixedNumber random_;
    drupo::BestPlayers players_;
    QPalette light_;
    std::unique_ptr<QWidget> window_;
};

void TestPalette::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString error = PrepareGameFolder(dir_, tiles_);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    light_ = QApplication::palette();
    QVERIFY2(Luminance(light_.color(QPalette::Window).rgb()) > 0.5, "the default palette is light");
    // A full table, so that every cell of it shows text.
    for (int rank = 1; rank <= drupo::kRanks; ++rank)
        players_.Recs(drupo::kFirstLevel, rank) = {QStringLiteral("Player %1").arg(rank),
                                                   100000 - rank * 1000, rank, 46000.0 + rank};
    players_.PlayerName = QStringLiteral("Ada");
}

void TestPalette::cleanup() {
    window_.reset();
    QApplication::setPalette(light_);
}

QWidget* TestPalette::Open(const QString& window) {
    if (window == u"main")
        window_ = std::make_unique<TForm1>(tiles_, cues_, random_);
    else if (window == u"gallery") {
        auto gallery = std::make_unique<TGallery>(players_, [] { return drupo::kFirstLevel; });
        gallery->AtualizaTela();
        window_ = std::move(gallery);
    } else if (window == u"rules")
        window_ = std::make_unique<TFormRules>();
    else
        window_ = std::make_unique<TMensagem>();
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get()))
        return nullptr;
    if (auto* form = qobject_cast<TForm1*>(window_.get())) {
        // The pointer over game 4-0's three green tiles: the group's figure shows too.
        const QRect cell = form->Image217->CellRect(0);
        QTest::mouseMove(form->windowHandle(), form->Image217->mapTo(form, cell.center()));
        QCoreApplication::processEvents();
    }
    return window_.get();
}

void TestPalette::everyTextReadsOnWhatIsBehindIt_data() {
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("window");
    // A desktop sets its palette before the game starts, or switches while it runs.
    for (const char* window : {"main", "gallery", "rules", "message"})
        for (const char* palette : {"light", "dark", "dark once open"})
            QTest::addRow("%s %s", palette, window)
                << QString::fromLatin1(palette) << QString::fromLatin1(window);
}

void TestPalette::everyTextReadsOnWhatIsBehindIt() {
    QFETCH(QString, palette);
    QFETCH(QString, window);
    QApplication::setPalette(palette == u"dark" ? DarkPalette() : light_);
    QWidget* shown = Open(window);
    QVERIFY(shown);
    if (palette == u"dark once open") {
        QApplication::setPalette(DarkPalette());
        QCoreApplication::processEvents();
    }

    const std::vector<Text> texts = TextsOf(shown);
    QVERIFY(!texts.empty());
    QStringList faults;
    for (const Text& text : texts) {
        const Painted painted = Measure(shown, text);
        if (painted.pixels == 0)
            faults << text.name + QStringLiteral(" is not painted");
        else if (painted.contrast < kLeastContrast)
            faults << QStringLiteral("%1: %2 on %3, contrast %4")
                          .arg(text.name, Hex(painted.ink), Hex(painted.behind))
                          .arg(painted.contrast, 0, 'f', 2);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

std::vector<QImage> TestPalette::ToolbarButtons() {
    std::vector<QImage> images;
    if (!Open(QStringLiteral("main")))
        return images;
    for (QToolButton* button : window_->findChildren<QToolButton*>())
        images.push_back(button->grab().toImage());
    window_.reset();
    return images;
}

// The glyphs were drawn for the light button face they are shown on; Back,
// greyed at the start, shows its disabled glyph too.
void TestPalette::toolbarGlyphsShowAsDrawnInADarkPalette() {
    const std::vector<QImage> light = ToolbarButtons();
    QApplication::setPalette(DarkPalette());
    const std::vector<QImage> dark = ToolbarButtons();
    QVERIFY(light.size() >= 5);
    QCOMPARE(dark.size(), light.size());
    for (std::size_t i = 0; i < light.size(); ++i)
        QVERIFY2(dark[i] == light[i], qPrintable(QStringLiteral("button %1 differs").arg(i + 1)));
}

QTEST_MAIN(TestPalette)
#include "test_palette.moc"
