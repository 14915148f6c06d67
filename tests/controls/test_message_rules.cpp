// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Tests of the gradient background, the game-over message window and the rules window.
#include "gradient.h"
#include "message_window.h"
#include "rules_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Data rows carry these values cast to int, so the enum needs no metatype declaration to pass
// through QFETCH.
enum WindowKind { MessageWindow, RulesWindow };

// Result of a modal showing that the test had to close itself.
constexpr int LeftOpen = 1000;

// Any value other than MessageWindow gives the rules window. The caller owns the dialog, and it
// has no parent.
std::unique_ptr<QDialog> MakeWindow(int kind) {
    if (kind == MessageWindow)
        return std::make_unique<TMensagem>();
    return std::make_unique<TFormRules>();
}

// The cast after the failed qobject_cast is unchecked, so this holds only for dialogs of the two
// classes MakeWindow can return. A third window kind needs a branch here and in GradientOf.
QPushButton* OkButtonOf(QDialog* dlg) {
    if (auto* message = qobject_cast<TMensagem*>(dlg))
        return message->BitBtn1;
    return static_cast<TFormRules*>(dlg)->BitBtn1;
}

TGradient* GradientOf(QDialog* dlg) {
    if (auto* message = qobject_cast<TMensagem*>(dlg))
        return message->Gradient1;
    return static_cast<TFormRules*>(dlg)->Gradient1;
}

// Shows the window modally as the game does, and runs `drive` on it once it is active. A window
// that `drive` leaves open is closed, so a broken test fails instead of hanging.
int RunModal(QDialog* dlg, const std::function<void()>& drive) {
    // Both timers use this object as context, so they die with it when the function returns.
    // Without it the 60-second timer could fire in a later test and touch a dialog that is already
    // destroyed.
    QObject guard;
    // Queued before the modal call below, which blocks; the timer fires once that call's event
    // loop is running, and `drive` then runs inside it.
    QTimer::singleShot(0, &guard, [&] {
        if (QTest::qWaitFor([&] { return dlg->isActiveWindow(); }))
            drive();
        else
            QTest::qFail("the window did not become active", __FILE__, __LINE__);
        // A failed QCOMPARE or QVERIFY in `drive` returns only from that lambda, so control still
        // arrives here with the window open. The result 1000 then differs from both Accepted (1)
        // and Rejected (0), so a caller that compares the result fails as well.
        if (dlg->isVisible())
            dlg->done(LeftOpen);
    });
    // Second line of defence, for a `drive` that gets stuck in an event loop of its own and never
    // returns to the check above.
    QTimer::singleShot(60000, &guard, [dlg] {
        if (dlg->isVisible())
            dlg->done(LeftOpen);
    });
    // The rules window has its own entry point, which the tests expect to restore the caption and
    // the page on each showing; a plain exec() would bypass it.
    if (auto* rules = qobject_cast<TFormRules*>(dlg))
        return rules->ShowRules();
    return dlg->exec();
}

// A null point stands for the centre of the widget, so the corner (0, 0) itself can't be asked
// for. The click goes to the native window rather than to the widget, so Qt does its usual hit
// testing and focus change, and a widget lying on top would receive it instead.
void ClickAt(QWidget* widget, QPoint local = {}) {
    if (local.isNull())
        local = widget->rect().center();
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, local));
}

// Sent to the window and not to a chosen widget, so the key reaches whatever has the focus and
// shortcuts get their turn, as with real typing.
void PressKey(QDialog* dlg, Qt::Key key) {
    QTest::keyClick(dlg->windowHandle(), key);
}

// RGB32 has no alpha, so each pixel reads back opaque and compares equal to a plain QColor(r, g,
// b).
QImage Render(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The rules lines with fixed wording; lines 27 to 30 are free and checked apart.
const char* const FixedRulesLines[41] = {
    "RULES",
    "",
    "The objective of the game is to remove all ",
    "tiles from the board.",
    "",
    "Tiles are removed whenever you click a ",
    "tile which has adjacent tiles of the same ",
    "color.",
    "",
    "",
    "BACKING UP",
    "",
    "You may back up to the 20 last moves, by ",
    "clicking the Back button or by ",
    "right-clicking anywhere on the board.",
    "",
    "",
    "SCORING",
    "",
    "The faster you play, the higher your score. ",
    "The more tiles you remove with a single ",
    "click, the higher your score.",
    "",
    "",
    "DIFFICULTY LEVELS",
    "",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "",
    "",
    "GALLERY",
    "",
    "Drupo has 3 different galleries, one for ",
    "each difficulty level. When you click the ",
    "Gallery button, the program shows the ",
    "gallery which corresponds to the ",
    "configured level of difficulty.",
    "",
    "",
};

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot named with the suffix
// _data supplies the rows for the slot of the same name. Each test builds its own windows, so none
// depends on what an earlier one left behind.
class TestMessageRules : public QObject {
    Q_OBJECT

private slots:
    void colorFromTColor_data();
    void colorFromTColor();
    void gradientRampEndsAtItsColours_data();
    void gradientRampEndsAtItsColours();
    void gradientFillsParentUnderOtherControls();
    void windowsShowTheirGradientAndPlace_data();
    void windowsShowTheirGradientAndPlace();
    void messageTextIsCentredAndWrapsInItsBox();
    void rulesTextHoldsTheFortyOneLines();
    void rulesLinesFitTheMemoWidth();
    void okHasFocusAndEnterCloses_data();
    void okHasFocusAndEnterCloses();
    void escapeClosesNeitherButCloseBoxDoes_data();
    void escapeClosesNeitherButCloseBoxDoes();
    void messageOkIsTheOnlyFocusableControl();
    void enterInMemoTypesLineBreak();
    void rulesShowingRestoresCaptionAndMemoAndKeepsTypedText();
    void f1TurnsBetweenTheRulesAndTheKeys();
    void screenReadersReadSentencesAndWholePages();
    void screenReadersSeeNamedTextsAndNoGradient();
};

void TestMessageRules::colorFromTColor_data() {
    QTest::addColumn<uint>("tcolor");
    QTest::addColumn<QColor>("expected");
    // The low byte is red and the high one blue, the reverse of Qt's usual order: 12582911 is
    // 0xBFFFFF, so red and green are 255 and blue is 0xBF, or 191.
    QTest::newRow("pale yellow") << 12582911u << QColor(255, 255, 191);
    QTest::newRow("pale peach") << 13097978u << QColor(250, 219, 199);
    QTest::newRow("dark purple") << 4194368u << QColor(64, 0, 64);
    QTest::newRow("clTeal") << uint(clTeal) << QColor(0, 128, 128);
    QTest::newRow("pale sky blue") << 16772810u << QColor(202, 238, 255);
    QTest::newRow("lavender") << 16773874u << QColor(242, 242, 255);
    QTest::newRow("clNavy") << uint(clNavy) << QColor(0, 0, 128);
    // System colours have no red, green and blue of their own to unpack; they are expected to
    // follow the application palette. clWindow maps to Base, the background of text fields, and
    // not to QPalette::Window.
    QTest::newRow("clWindow") << uint(clWindow) << QApplication::palette().color(QPalette::Base);
    QTest::newRow("clWindowText") << uint(clWindowText)
                                  << QApplication::palette().color(QPalette::Text);
}

void TestMessageRules::colorFromTColor() {
    QFETCH(uint, tcolor);
    QFETCH(QColor, expected);
    QCOMPARE(ColorFromTColor(tcolor), expected);
}

void TestMessageRules::gradientRampEndsAtItsColours_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<QSize>("size");
    QTest::newRow("top to bottom") << int(fdTopToBottom) << QSize(30, 101);
    // The shortest ramp that can show both colours: row 0 must be the begin colour and row 1 the
    // end colour, with nothing between.
    QTest::newRow("top to bottom, two rows") << int(fdTopToBottom) << QSize(30, 2);
    QTest::newRow("left to right") << int(fdLeftToRight) << QSize(77, 20);
}

void TestMessageRules::gradientRampEndsAtItsColours() {
    QFETCH(int, direction);
    QFETCH(QSize, size);
    const QColor begin(0, 128, 128);
    const QColor end(202, 238, 255);
    QWidget parent;
    parent.resize(size);
    // No size is set on the gradient; the image size compared below holds only if it takes the
    // whole of its parent.
    auto* gradient = new TGradient(&parent);
    gradient->SetBeginColor(begin);
    gradient->SetEndColor(end);
    gradient->SetDirection(TFillDirection(direction));
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    const QImage image = Render(gradient);
    QCOMPARE(image.size(), size);
    const bool vertical = direction == fdTopToBottom;
    const int length = vertical ? size.height() : size.width();
    const int across = vertical ? size.width() : size.height();
    // Reads a pixel by its distance along the ramp and its offset across it, so the checks below
    // serve both directions. In the 30 x 101 case at(100, 29) reads x 29, y 100; in the 77 x 20
    // case at(76, 19) reads x 76, y 19.
    const auto at = [&](int along, int side) {
        return image.pixelColor(vertical ? side : along, vertical ? along : side);
    };
    for (int side : {0, across - 1}) {
        QCOMPARE(at(0, side), begin);
        QCOMPARE(at(length - 1, side), end);
    }
    // The ramp runs one way: every channel moves steadily from begin to end.
    for (int i = 1; i < length; ++i) {
        const QColor previous = at(i - 1, 0);
        const QColor current = at(i, 0);
        // Equal neighbours pass, since rounding may repeat a value. The test for rising values
        // works because no channel of the begin colour exceeds that of the end colour: 0 to 202,
        // 128 to 238 and 128 to 255. Other colours would need another comparison.
        QVERIFY2(current.red() >= previous.red() && current.green() >= previous.green() &&
                     current.blue() >= previous.blue(),
                 qPrintable(QStringLiteral("step %1").arg(i)));
        // The far edge must match the near one at each step, so the colour changes only along the
        // ramp.
        QCOMPARE(at(i, across - 1), current);
    }
    // With a length of 2 the middle index is 1, which is already the last pixel and so the end
    // colour; the check makes sense only for longer ramps, such as index 50 of 101.
    if (length > 2)
        QVERIFY(at(length / 2, 0) != begin && at(length / 2, 0) != end);
}

void TestMessageRules::gradientFillsParentUnderOtherControls() {
    QWidget parent;
    parent.resize(120, 80);
    auto* button = new QPushButton(QStringLiteral("OK"), &parent);
    button->setGeometry(10, 10, 50, 20);
    // Created after the button on purpose: Qt stacks later siblings on top, so the button stays
    // reachable only if the gradient puts itself underneath.
    auto* gradient = new TGradient(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCOMPARE(gradient->geometry(), parent.rect());
    QCOMPARE(parent.childAt(button->geometry().center()), button);
    // The point (100, 60) lies outside the button, which covers x 10 to 59 and y 10 to 29, so only
    // the gradient can be found there.
    QCOMPARE(parent.childAt(100, 60), gradient);

    // There is no layout to resize the gradient, so it has to follow its parent by itself, and
    // must not rise above the button when it does.
    parent.resize(300, 200);
    QCOMPARE(gradient->geometry(), QRect(0, 0, 300, 200));
    QCOMPARE(parent.childAt(button->geometry().center()), button);
}

void TestMessageRules::windowsShowTheirGradientAndPlace_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");
    QTest::newRow("message") << int(MessageWindow) << QPoint(200, 108) << QSize(246, 152)
                             << QColor(255, 255, 191) << QColor(250, 219, 199);
    QTest::newRow("rules") << int(RulesWindow) << QPoint(171, 124) << QSize(371, 255)
                           << QColor(0, 128, 128) << QColor(202, 238, 255);
}

void TestMessageRules::windowsShowTheirGradientAndPlace() {
    QFETCH(int, kind);
    QFETCH(QPoint, position);
    QFETCH(QSize, clientSize);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);
    const auto dlg = MakeWindow(kind);
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    // The position is that of the window frame, while the size compared next is that of the client
    // area without the frame.
    QCOMPARE(dlg->frameGeometry().topLeft(), position);
    QCOMPARE(dlg->size(), clientSize);
    QCOMPARE(GradientOf(dlg.get())->geometry(), dlg->rect());

    const QImage image = Render(dlg.get());
    // The ramps run from top to bottom, so both corners of a row share one colour. The corners
    // also lie clear of the controls.
    QCOMPARE(image.pixelColor(0, 0), top);
    QCOMPARE(image.pixelColor(clientSize.width() - 1, 0), top);
    QCOMPARE(image.pixelColor(0, clientSize.height() - 1), bottom);
    QCOMPARE(image.pixelColor(clientSize.width() - 1, clientSize.height() - 1), bottom);

    // The window can be resized; the background follows and the controls stay put.
    QPushButton* ok = OkButtonOf(dlg.get());
    const QRect okGeometry = ok->geometry();
    // The message window grows from 246 x 152 to 286 x 182, and the rules window from 371 x 255 to
    // 411 x 285.
    dlg->resize(clientSize + QSize(40, 30));
    QCOMPARE(GradientOf(dlg.get())->geometry(), dlg->rect());
    QCOMPARE(ok->geometry(), okGeometry);
    QCOMPARE(dlg->childAt(okGeometry.center()), ok);
}

void TestMessageRules::messageTextIsCentredAndWrapsInItsBox() {
    TMensagem dlg;
    QLabel* label = dlg.Label1;
    QCOMPARE(label->text(), QStringLiteral("No more moves! Game over!"));
    QCOMPARE(label->geometry(), QRect(24, 8, 201, 65));
    QVERIFY(label->wordWrap());
    QVERIFY(label->alignment() & Qt::AlignHCenter);
    QCOMPARE(label->font().pixelSize(), 24);

    // The text needs more than one line of the box, and the wrapped lines fit inside it.
    const QFontMetrics metrics(label->font());
    QVERIFY(metrics.horizontalAdvance(label->text()) > label->width());
    // Measures the text as wrapped inside a box of the label's size placed at the origin, so only
    // the size of the result matters, not its position.
    const QRect wrapped = metrics.boundingRect(
        QRect(QPoint(), label->size()), int(label->alignment()) | Qt::TextWordWrap, label->text());
    QVERIFY2(wrapped.height() <= label->height() && wrapped.width() <= label->width(),
             qPrintable(QStringLiteral("%1 x %2").arg(wrapped.width()).arg(wrapped.height())));

    // Drawn in dark purple straight over the gradient, the ink centred in the box.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QImage image = Render(&dlg);
    const QRect box = label->geometry();
    // The bounds start crossed over, left at the right edge and right at the left edge, so the
    // first ink pixel found sets both and later ones only widen them.
    int left = box.right();
    int right = box.left();
    bool solidInk = false;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        // The ramp function gives the exact colour expected behind the text in this row, so
        // whatever differs from it must be ink.
        const QColor background = TGradient::RampColor(dlg.Gradient1->BeginColor(),
                                                       dlg.Gradient1->EndColor(), y, dlg.height());
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Smoothed glyph edges blend purple with the gradient, so one pixel of the pure colour
            // is enough to prove the text colour. The blended pixels still count towards the
            // bounds below.
            if (pixel == QColor(64, 0, 64))
                solidInk = true;
            if (pixel != background) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
        // The outermost columns of the box must show the bare gradient: the label paints no
        // background, and the text doesn't touch its sides.
        QCOMPARE(image.pixelColor(box.left(), y), background);
        QCOMPARE(image.pixelColor(box.right(), y), background);
    }
    // Without any ink the crossed bounds would give equal margins of 200 on both sides, and the
    // centring check below would pass; this one catches that case.
    QVERIFY(solidInk);
    // Compares the free space left and right of the ink. In the box from x 24 to 224, ink from 40
    // to 206 leaves 16 and 18, a difference of 2, which passes.
    QVERIFY2(qAbs((left - box.left()) - (box.right() - right)) <= 3,
             qPrintable(QStringLiteral("ink from %1 to %2").arg(left).arg(right)));
}

void TestMessageRules::rulesTextHoldsTheFortyOneLines() {
    TFormRules dlg;
    const QString text = dlg.Memo1->toPlainText();
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    // Only the final line break is cut off. Left in, it would make split() return a 42nd, empty
    // entry; cutting more would lose the blank lines that end the text.
    const QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 41);
    for (int i = 0; i < 41; ++i) {
        // Null marks a line of free wording and is skipped, whereas an empty string is a real
        // expectation that the line be blank.
        if (FixedRulesLines[i])
            QVERIFY2(lines[i] == QLatin1String(FixedRulesLines[i]),
                     qPrintable(QStringLiteral("line %1: \"%2\"").arg(i + 1).arg(lines[i])));
    }
    // Lines 27 to 30: about as wide as the others, on the levels of 5 and 6 colours.
    QString levels;
    for (int i = 26; i < 30; ++i) {
        QVERIFY2(lines[i].size() >= 28 && lines[i].size() <= 45, qPrintable(lines[i]));
        levels += lines[i];
    }
    QVERIFY(levels.contains(QLatin1String("level")));
    QVERIFY(levels.contains(QLatin1Char('5')) && levels.contains(QLatin1Char('6')));
    QVERIFY(levels.contains(QLatin1String("color")));

    QVERIFY(!dlg.Memo1->isReadOnly());
    QCOMPARE(dlg.Memo1->palette().color(QPalette::Base), QColor(242, 242, 255));
    QVERIFY(dlg.Memo1->font().bold());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.Memo1->geometry(), QRect(53, 32, 265, 153));
    // A child widget reports itself visible only while its window is shown, so the scroll bars can
    // be checked only after show().
    QVERIFY(dlg.Memo1->verticalScrollBar()->isVisible());
    QVERIFY(!dlg.Memo1->horizontalScrollBar()->isVisible());
    // Long lines wrap inside the box rather than running past it.
    const QTextBlock longest = dlg.Memo1->document()->findBlockByNumber(19);
    QVERIFY(longest.layout()->boundingRect().width() <= dlg.Memo1->viewport()->width());
}

void TestMessageRules::rulesLinesFitTheMemoWidth() {
    TFormRules dlg;
    const QStringList installed = QFontDatabase::families();
    // The width of the lines depends on the font, so with neither family installed the result
    // would say nothing about the text.
    if (!installed.contains(QLatin1String("MS Sans Serif")) &&
        !installed.contains(QLatin1String("Liberation Sans")))
        QSKIP("neither MS Sans Serif nor Liberation Sans is installed");
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // The text was broken into lines for this box: none of them should wrap again.
    QAbstractTextDocumentLayout* layout = dlg.Memo1->document()->documentLayout();
    for (QTextBlock block = dlg.Memo1->document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays out a block scrolled out of view
        QVERIFY2(
            block.layout()->lineCount() == 1,
            qPrintable(
                QStringLiteral("%1 lines: %2").arg(block.layout()->lineCount()).arg(block.text())));
    }
}

void TestMessageRules::okHasFocusAndEnterCloses_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("key");
    QTest::newRow("message, Return") << int(MessageWindow) << int(Qt::Key_Return);
    // Qt gives the keypad's Enter a key code of its own, apart from Return, so it needs its own
    // row.
    QTest::newRow("message, keypad Enter") << int(MessageWindow) << int(Qt::Key_Enter);
    QTest::newRow("rules, Return") << int(RulesWindow) << int(Qt::Key_Return);
}

void TestMessageRules::okHasFocusAndEnterCloses() {
    QFETCH(int, kind);
    QFETCH(int, key);
    const auto dlg = MakeWindow(kind);
    QPushButton* ok = OkButtonOf(dlg.get());
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(!ok->icon().isNull());

    const int result = RunModal(dlg.get(), [&] {
        // Checked before the key is pressed: Return would also close the window through the
        // default button, which alone wouldn't show where the focus is.
        QCOMPARE(QApplication::focusWidget(), ok);
        PressKey(dlg.get(), Qt::Key(key));
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(!dlg->isVisible());
}

void TestMessageRules::escapeClosesNeitherButCloseBoxDoes_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("message") << int(MessageWindow);
    QTest::newRow("rules") << int(RulesWindow);
}

void TestMessageRules::escapeClosesNeitherButCloseBoxDoes() {
    QFETCH(int, kind);
    const auto dlg = MakeWindow(kind);
    // Starts as false, so a drive that stops early at a failed check can't pass the QVERIFY after
    // the showing.
    bool stayedOpen = false;
    const int result = RunModal(dlg.get(), [&] {
        PressKey(dlg.get(), Qt::Key_Escape);
        if (auto* rules = qobject_cast<TFormRules*>(dlg.get())) {
            // The key goes to the focused widget first, so Escape is tried again from inside the
            // memo, which could treat it differently from the OK button.
            ClickAt(rules->Memo1);
            QCOMPARE(QApplication::focusWidget(), rules->Memo1);
            PressKey(dlg.get(), Qt::Key_Escape);
        }
        // Lets any close that Escape may have queued take effect before the visibility is sampled.
        QCoreApplication::processEvents();
        stayedOpen = dlg->isVisible();
        // Closes through the native window, so the dialog gets a close event as it would from the
        // title bar; the expected result is therefore Rejected and not LeftOpen.
        dlg->windowHandle()->close();
    });
    QVERIFY(stayedOpen);
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!dlg->isVisible());
}

void TestMessageRules::messageOkIsTheOnlyFocusableControl() {
    TMensagem dlg;
    // The search is recursive, so the children of children are held to the same rule.
    const QList<QWidget*> children = dlg.findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (child != dlg.BitBtn1)
            QVERIFY2(child->focusPolicy() == Qt::NoFocus, child->metaObject()->className());
    }
    // Tab has nowhere else to go.
    const int result = RunModal(&dlg, [&] {
        PressKey(&dlg, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dlg.BitBtn1);
        // A click can move the focus as well as Tab, so the label must leave it on OK.
        ClickAt(dlg.Label1);
        QCOMPARE(QApplication::focusWidget(), dlg.BitBtn1);
        ClickAt(dlg.BitBtn1);
    });
    QCOMPARE(result, int(QDialog::Accepted));
}

void TestMessageRules::enterInMemoTypesLineBreak() {
    TFormRules dlg;
    const int blocks = dlg.Memo1->blockCount();
    bool stayedOpen = false;
    const int result = RunModal(&dlg, [&] {
        // The point lies near the top left of the memo, in its first lines of text, so the click
        // puts the cursor there as well as giving the memo the focus.
        ClickAt(dlg.Memo1, QPoint(20, 5));
        QCOMPARE(QApplication::focusWidget(), dlg.Memo1);
        PressKey(&dlg, Qt::Key_Return);
        // OK is the default button, so Return would close the window if the memo passed the key
        // on. The memo must use it up, which the added block confirms.
        stayedOpen = dlg.isVisible();
        QCOMPARE(dlg.Memo1->blockCount(), blocks + 1);
        ClickAt(dlg.BitBtn1);
    });
    QVERIFY(stayedOpen);
    QCOMPARE(result, int(QDialog::Accepted));
}

void TestMessageRules::rulesShowingRestoresCaptionAndMemoAndKeepsTypedText() {
    TFormRules dlg;
    // Puts the caption and the memo into a wrong state before the first showing, so that the
    // checks inside it pass only if showing the window sets both again.
    dlg.setWindowTitle(QStringLiteral("something else"));
    dlg.Memo1->setVisible(false);

    int result = RunModal(&dlg, [&] {
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Drupo rules"));
        QVERIFY(dlg.Memo1->isVisible());
        ClickAt(dlg.Memo1, QPoint(20, 5));
        // Home takes the cursor to the start of the clicked line, so the typed words end up in
        // front of "RULES" and not in the middle of it.
        PressKey(&dlg, Qt::Key_Home);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ann was here"));
        ClickAt(dlg.BitBtn1);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(dlg.Memo1->toPlainText().startsWith(QStringLiteral("Ann was hereRULES\n")));

    result = RunModal(&dlg, [&] {
        QVERIFY(dlg.Memo1->toPlainText().startsWith(QStringLiteral("Ann was hereRULES\n")));
        // The second showing must open with the focus on OK again. If it had stayed in the memo,
        // Return would type a line break and leave the window open.
        PressKey(&dlg, Qt::Key_Return);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(dlg.Memo1->toPlainText().startsWith(QStringLiteral("Ann was hereRULES\n")));
}

// A window's commands as it hands them to the rules: lines of text, and lines
// with the keys of one or more commands; Help's keys turn the page.
struct KeysFixture {
    QAction back{QStringLiteral("Back")};
    QAction level4{QStringLiteral("4 colors")};
    QAction level5{QStringLiteral("5 colors")};
    QAction help{QStringLiteral("Help")};
    // Holds pointers to the actions above, so the fixture must outlive any window built from this
    // page, and a copy would still point at the first one's actions.
    KeysPage page;

    KeysFixture() {
        // Two shortcuts on one command are both listed where its line has %1, giving "Ctrl+Z,
        // Backspace: Back.".
        back.setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::Key_Backspace)});
        level4.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_4));
        level5.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_5));
        help.setShortcut(QKeySequence(Qt::Key_F1));
        // Each entry pairs a text with the commands whose keys replace %1. The keys of several
        // commands are joined in order, as in "Ctrl+4, Ctrl+5", and a %1 used twice is filled in
        // both places. An entry without commands is shown as it stands.
        page.lines = {{QStringLiteral("KEYS"), {}},
                      {QString(), {}},
                      {QStringLiteral("Arrows: move the cursor one cell."), {}},
                      {QStringLiteral("%1: Back."), {&back}},
                      {QStringLiteral("%1: play with 4 or 5 colors."), {&level4, &level5}},
                      {QStringLiteral("%1: the rules; %1 again: these keys."), {&help}},
                      {QString(), {}},
                      {QStringLiteral("In the gallery, Esc asks to reset the table."), {}}};
        page.toggle = &help;
    }
};

// The fixture's keys page as the player reads it, each key named as its shortcut names it.
const QString kKeysPage = QStringLiteral("KEYS\n"
                                         "\n"
                                         "Arrows: move the cursor one cell.\n"
                                         "Ctrl+Z, Backspace: Back.\n"
                                         "Ctrl+4, Ctrl+5: play with 4 or 5 colors.\n"
                                         "F1: the rules; F1 again: these keys.\n"
                                         "\n"
                                         "In the gallery, Esc asks to reset the table.\n");

void TestMessageRules::f1TurnsBetweenTheRulesAndTheKeys() {
    // Declared before the dialog so that it is destroyed after it, since the page points at the
    // fixture's actions.
    const KeysFixture keys;
    TFormRules dlg(keys.page);
    const QString rules = dlg.Memo1->toPlainText();
    QStringList pages;
    // Records which page is visible at this moment. Both at once would give "ruleskeys" and
    // neither an empty string, so the list compared at the end also shows that exactly one is
    // visible each time.
    const auto page = [&] {
        pages << (dlg.Memo1->isVisible() ? "rules" : "") +
                     QString(dlg.KeysMemo->isVisible() ? "keys" : "");
    };
    RunModal(&dlg, [&] {
        page();
        PressKey(&dlg, Qt::Key_F1);
        page();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.KeysMemo));
        QCOMPARE(dlg.KeysMemo->toPlainText(), kKeysPage);
        PressKey(&dlg, Qt::Key_F1);
        page();
        // Leaves the keys page showing when the window closes, so the next showing has something
        // to turn back.
        PressKey(&dlg, Qt::Key_F1);
        ClickAt(dlg.BitBtn1);
    });
    // Each showing opens on the rules, as they were.
    RunModal(&dlg, [&] {
        page();
        ClickAt(dlg.BitBtn1);
    });
    QCOMPARE(pages, (QStringList{"rules", "keys", "rules", "rules"}));
    QCOMPARE(dlg.Memo1->toPlainText(), rules);
}

// A sentence runs on across the memo's lines for a screen reader's say-all,
// while its lines stay those shown; the window and each page read whole.
void TestMessageRules::screenReadersReadSentencesAndWholePages() {
    const KeysFixture keys;
    TFormRules dlg(keys.page);
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(dlg.Memo1)->textInterface();
    QVERIFY(text);
    const QString all = text->text(0, text->characterCount());
    QCOMPARE(all, dlg.Memo1->toPlainText());
    // An offset in the second line of a sentence, so finding the whole sentence means looking back
    // across a line break.
    const int at = int(all.indexOf(QStringLiteral("tiles from the board.")));
    int start = 0, end = 0;
    const QString sentence = text->textAtOffset(at, QAccessible::SentenceBoundary, &start, &end);
    // simplified() turns the trailing space and line break inside the sentence into one space. The
    // raw text keeps them, so its length can still be matched with the offsets below.
    QCOMPARE(sentence.simplified(),
             QStringLiteral("The objective of the game is to remove all tiles from the board."));
    QCOMPARE(start, int(all.indexOf(QStringLiteral("The objective"))));
    QCOMPARE(sentence.size(), end - start);
    // The same offset asked for by line gives only the line shown, with its line break included.
    QCOMPARE(text->textAtOffset(at, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("tiles from the board.\n"));
    QCOMPARE(
        text->textAfterOffset(at, QAccessible::SentenceBoundary, &start, &end).simplified(),
        QStringLiteral("Tiles are removed whenever you click a tile which has adjacent tiles of "
                       "the same color."));
    // A heading is a sentence of its own.
    QCOMPARE(text->textAtOffset(0, QAccessible::SentenceBoundary, &start, &end).simplified(),
             QStringLiteral("RULES"));

    // The window opens reading the rules whole, once: its description says
    // them, or that of OK, which has the focus, where a screen reader would
    // say a dialog's description twice.
    const auto description = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
    };
    // Joining both descriptions lets the test accept either place for the text; the count of the
    // closing hint below then proves that it isn't given in both.
    const QString window = description(&dlg) + description(dlg.BitBtn1);
    QVERIFY2(window.startsWith(QStringLiteral("RULES. The objective of the game is to remove all "
                                              "tiles from the board. Tiles are removed")),
             qPrintable(window));
    QVERIFY(window.endsWith(QStringLiteral("level of difficulty. F1 shows the keys of the game.")));
    QCOMPARE(window.count(QStringLiteral("F1 shows")), 1);
    const QString keysRead =
        QAccessible::queryAccessibleInterface(dlg.KeysMemo)->text(QAccessible::Description);
    // The description starts after the "KEYS" heading and runs the lines together, while the rules
    // above keep their heading and gain a full stop after it.
    QVERIFY2(keysRead.startsWith(QStringLiteral("Arrows: move the cursor one cell. Ctrl+Z,")),
             qPrintable(keysRead));
    QVERIFY(keysRead.endsWith(QStringLiteral("reset the table. F1 shows the rules again.")));
    // The rules page, reached by Tab after they were read on opening, gives only its hint.
    QCOMPARE(QAccessible::queryAccessibleInterface(dlg.Memo1)->text(QAccessible::Description),
             QStringLiteral("F1 shows the keys of the game."));

    // The page put away has no text, so that a say-all going on from the page
    // shown reads nothing more and stays there.
    QAccessibleTextInterface* hidden =
        QAccessible::queryAccessibleInterface(dlg.KeysMemo)->textInterface();
    // No showing has taken place yet, so the rules are the current page and the keys page counts
    // as put away.
    QCOMPARE(hidden->characterCount(), 0);
    QCOMPARE(hidden->textAtOffset(0, QAccessible::SentenceBoundary, &start, &end), QString());

    // Once the focus leaves OK, OK is only OK again; the rules read whole on
    // every opening.
    RunModal(&dlg, [&] {
        PressKey(&dlg, Qt::Key_F1);
        // F1 moved the focus from OK to the keys page, so the long description must be gone from
        // the button by now.
        QCOMPARE(description(dlg.BitBtn1), QString());
        QCOMPARE(hidden->characterCount(), int(kKeysPage.size()));
        PressKey(&dlg, Qt::Key_F1);
        ClickAt(dlg.BitBtn1);
    });
    RunModal(&dlg, [&] {
        // The first showing cleared the description from OK, so a match here shows that opening
        // the window puts it back.
        QCOMPARE(description(&dlg) + description(dlg.BitBtn1), window);
        ClickAt(dlg.BitBtn1);
    });
}

void TestMessageRules::screenReadersSeeNamedTextsAndNoGradient() {
    TFormRules rules;
    TMensagem message;
    QCOMPARE(QAccessible::queryAccessibleInterface(rules.Memo1)->text(QAccessible::Name),
             QStringLiteral("Rules"));
    QCOMPARE(QAccessible::queryAccessibleInterface(rules.KeysMemo)->text(QAccessible::Name),
             QStringLiteral("Keys"));
    const std::pair<QWidget*, QWidget*> windows[] = {{&rules, rules.Gradient1},
                                                     {&message, message.Gradient1}};
    for (const auto& [window, gradient] : windows) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
        QCOMPARE(iface->role(), QAccessible::Dialog);
        // Without any children the loop below would check nothing and still pass.
        QVERIFY(iface->childCount() > 0);
        // Goes through the direct children as a screen reader finds them; the gradient is only a
        // background and must not be among them.
        for (int i = 0; i < iface->childCount(); ++i)
            QVERIFY(iface->child(i)->object() != gradient);
    }
}

// Creates the QApplication before any slot runs, which the widgets and the palette lookups in the
// data rows need. The moc output is included after it because the class with Q_OBJECT is defined
// in a source file and not in a header.
QTEST_MAIN(TestMessageRules)
#include "test_message_rules.moc"
