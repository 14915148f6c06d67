// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// TLabel3D: three copies of the caption (highlight, shadow, face), sizing and the accelerator.
#include "label3d.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Captions are drawn and measured by at most this many characters.
constexpr qsizetype kMaxCaption = 255;

} // namespace

TLabel3D::TLabel3D(QWidget* parent) : QWidget(parent) {
    setGeometry(0, 0, 0, 0);
    // This attribute is the only record of transparency: Transparent() reads it back, and there is
    // no field beside it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FDepthHigh = 1;
    FDepthShadow = 1;
    FColorHigh = clWhite;
    FColorShadow = clBlack;
    FStyle = lsRaised;
    // A font of its own: the label no longer follows its parent's font.
    QFont own = QApplication::font();
    // Marks every font attribute as explicitly set, so none is filled in from the parent.
    own.setResolveMask(QFont::AllPropertiesResolved);
    setFont(own);
    SetFontColor(clGray);
    // Switched on last so that building the label measures nothing.
    FAutoSize = true;
    FShowAccelChar = true;
}

void TLabel3D::SetAlignment(TAlignment value) {
    if (FAlignment == value)
        return;
    FAlignment = value;
    update();
}

// Switching on fits the label at once; switching off keeps the present size, because FitSizeToText
// then returns early.
void TLabel3D::SetAutoSize(bool value) {
    if (FAutoSize == value)
        return;
    FAutoSize = value;
    FitSizeToText();
}

void TLabel3D::SetCaption(const QString& value) {
    if (FCaption == value)
        return;
    FCaption = value;
    TextChanged();
}

void TLabel3D::SetColor(TColor value) {
    if (FColor == value)
        return;
    FColor = value;
    FParentColor = false;
    update();
}

void TLabel3D::SetColorHigh(TColor value) {
    if (FColorHigh == value)
        return;
    FColorHigh = value;
    update();
}

void TLabel3D::SetColorShadow(TColor value) {
    if (FColorShadow == value)
        return;
    FColorShadow = value;
    update();
}

// Negative depths count as 0. Depth is part of the measured size, so the label is fitted again,
// and the explicit repaint covers the case where AutoSize is off and the size stays.
void TLabel3D::SetDepthHigh(int value) {
    value = std::max(value, 0);
    if (FDepthHigh == value)
        return;
    FDepthHigh = value;
    FitSizeToText();
    update();
}

void TLabel3D::SetDepthShadow(int value) {
    value = std::max(value, 0);
    if (FDepthShadow == value)
        return;
    FDepthShadow = value;
    FitSizeToText();
    update();
}

// Installing the same filter again does not make it run twice. A null control leaves the filter in
// place, but DialogChar then turns down every key.
void TLabel3D::SetFocusControl(QWidget* value) {
    FFocusControl = value;
    // The accelerator watches the keys typed in the label's window; see eventFilter.
    if (value != nullptr)
        qApp->installEventFilter(this);
}

void TLabel3D::SetFontColor(TColor value) {
    if (FFontColor == value)
        return;
    FFontColor = value;
    FontChanged();
}

void TLabel3D::SetParentColor(bool value) {
    if (FParentColor == value)
        return;
    FParentColor = value;
    update();
}

void TLabel3D::SetShowAccelChar(bool value) {
    if (FShowAccelChar == value)
        return;
    FShowAccelChar = value;
    update();
}

// A style is a preset that overwrites depths and colours, so individual values must be set after
// it. Setting the current style again returns early and keeps such changes.
void TLabel3D::SetStyle(TLabelStyle value) {
    if (FStyle == value)
        return;
    FStyle = value;
    switch (value) {
    case lsRaised:
        FDepthShadow = 1;
        FDepthHigh = 1;
        SetFontColor(clGray);
        FColorHigh = clWhite;
        FColorShadow = clBlack;
        break;
    case lsLowered:
        FDepthShadow = 1;
        FDepthHigh = 1;
        SetFontColor(clGray);
        FColorHigh = clBlack;
        FColorShadow = clWhite;
        break;
    // With a highlight depth of 0 the face is drawn on the same spot as the highlight, so
    // FColorHigh is left as it was. The shadow stands 5 pixels right and down of the face.
    case lsFloating:
        FDepthShadow = 5;
        FDepthHigh = 0;
        SetFontColor(clBlack);
        FColorShadow = clGray;
        break;
    }
    FitSizeToText();
    update();
}

void TLabel3D::SetTransparent(bool value) {
    if (Transparent() == value)
        return;
    // An opaque label paints its whole rectangle, so what lies under it need not be painted.
    setAttribute(Qt::WA_OpaquePaintEvent, !value);
    update();
}

void TLabel3D::SetWordWrap(bool value) {
    if (FWordWrap == value)
        return;
    FWordWrap = value;
    FitSizeToText();
}

QChar TLabel3D::AccelChar(const QString& caption) {
    const qsizetype amp = caption.indexOf(u'&');
    // "E&xit" has its mark at 1 and gives "x"; a mark at the very end has nothing after it and
    // gives the null character.
    if (amp < 0 || amp + 1 >= caption.size())
        return {};
    return caption[amp + 1];
}

// The measured box is the face's, already moved by the highlight depth, so only the shadow depth
// is added. With both depths 1 and a text 50 wide, the face ends at 51 and the hint is 52.
QSize TLabel3D::sizeHint() const {
    const TextRect rect = MeasuredRect();
    return {rect.Right + FDepthShadow, rect.Bottom + FDepthShadow};
}

void TLabel3D::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
        FontChanged();
        break;
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
    case QEvent::ParentChange:
        update();
        break;
    default:
        break;
    }
}

bool TLabel3D::eventFilter(QObject* watched, QEvent* event) {
    // The filter sits on the application and sees events for every object; only key presses sent
    // to widgets count.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* receiver = static_cast<QWidget*>(watched);
    if (receiver == this || window() == this || receiver->window() != window())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    // With Alt held the window's controls hear of the key before the focused one does; without
    // it, only once the key has passed up to the window because no control took it.
    if (!(key->modifiers() & Qt::AltModifier) && receiver != window())
        return false;
    QChar typed;
    // Some key presses carry no text. In the printable ASCII range Qt's key codes equal the
    // character codes, so the code can stand in.
    if (!key->text().isEmpty())
        typed = key->text().front();
    else if (key->key() >= Qt::Key_Space && key->key() <= Qt::Key_AsciiTilde)
        typed = QChar(key->key());
    if (typed.isNull() || !DialogChar(typed))
        return false;
    // Qt stops passing a key press up to the parents only when it is both handled and accepted, so
    // the accept and the true result belong together.
    event->accept();
    return true;
}

void TLabel3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!Transparent())
        painter.fillRect(rect(), FillColor());
    // Painting breaks lines whatever FWordWrap says; that flag acts through MeasuredRect, on the
    // size the label takes.
    TextFlags flags = TextFlag::WordBreak | TextFlag::ExpandTabs;
    if (FAlignment == taRightJustify)
        flags |= TextFlag::AlignRight;
    else if (FAlignment == taCenter)
        flags |= TextFlag::AlignCenter;
    TextRect box{0, 0, width(), height()};
    DrawLabelText(&painter, box, flags);
}

// The passes run from back to front, so the face covers the shadow and the shadow covers the
// highlight. Measuring takes the same path as painting, which keeps the two in step.
void TLabel3D::DrawLabelText(QPainter* painter, TextRect& rect, TextFlags flags) const {
    QString text = FCaption.left(kMaxCaption);
    // The cut may fall inside a surrogate pair; its lone first half is then dropped.
    if (text.size() == kMaxCaption && text.back().isHighSurrogate())
        text.chop(1);
    if ((flags.testFlag(TextFlag::MeasureOnly) && text.isEmpty()) ||
        (FShowAccelChar && text == u"&"))
        text = QStringLiteral(" "); // keeps the height of one line
    if (!FShowAccelChar)
        flags |= TextFlag::NoPrefix;
    const QFont labelFont = font();
    const int h = FDepthHigh;
    const int s = FDepthShadow;

    if (painter != nullptr)
        painter->setPen(ColorFromTColor(FColorHigh));
    // Room is kept for the shifted copies. In a width of 100 with both depths 1, the highlight
    // spans 0 to 98, the shadow 2 to 100 and the face 1 to 99.
    rect.Right -= h + s;
    rect.Bottom -= h + s;
    DrawText(painter, labelFont, text, rect, flags);

    if (painter != nullptr)
        painter->setPen(ColorFromTColor(FColorShadow));
    rect = {rect.Left + h + s, rect.Top + h + s, rect.Right + h + s, rect.Bottom + h + s};
    DrawText(painter, labelFont, text, rect, flags);

    // Only its own flag counts: a label inside a disabled window keeps its face colour.
    const bool enabled = !testAttribute(Qt::WA_ForceDisabled);
    if (painter != nullptr)
        painter->setPen(ColorFromTColor(enabled ? FFontColor : clGrayText));
    rect = {rect.Left - s, rect.Top - s, rect.Right - s, rect.Bottom - s};
    DrawText(painter, labelFont, text, rect, flags);
}

// Starts from the present width, so a word-wrapped label is measured for the width it already has.
TextRect TLabel3D::MeasuredRect() const {
    TextRect rect{0, 0, width(), height()};
    TextFlags flags = TextFlag::MeasureOnly | TextFlag::ExpandTabs;
    if (FWordWrap)
        flags |= TextFlag::WordBreak;
    DrawLabelText(nullptr, rect, flags);
    return rect;
}

void TLabel3D::FitSizeToText() {
    // Clearing FLoading measures nothing by itself; the size is fitted at the next change that
    // calls this.
    if (FLoading || !FAutoSize)
        return;
    const TextRect rect = MeasuredRect();
    const int newWidth = rect.Right + FDepthShadow;
    const int newHeight = rect.Bottom + FDepthShadow;
    int left = x();
    // Keeps the right edge in place: at x 100 and width 50, growing to 70 moves the left edge to
    // 80, and the right edge stays at 150. The other alignments keep the left edge.
    if (FAlignment == taRightJustify)
        left = x() + width() - newWidth;
    setGeometry(left, y(), newWidth, newHeight);
}

QColor TLabel3D::FillColor() const {
    const QWidget* parent = parentWidget();
    // A label without a parent falls back to its own colour even while ParentColor is set.
    if (FParentColor && parent != nullptr)
        return parent->palette().color(parent->backgroundRole());
    return ColorFromTColor(FColor);
}

void TLabel3D::TextChanged() {
    update();
    FitSizeToText();
}

void TLabel3D::FontChanged() {
    update();
    FitSizeToText();
}

bool TLabel3D::DialogChar(QChar typed) {
    if (FFocusControl == nullptr || testAttribute(Qt::WA_ForceDisabled) || !FShowAccelChar)
        return false;
    const QChar accel = AccelChar(FCaption);
    if (accel.isNull() || accel.toUpper() != typed.toUpper())
        return false;
    // A hidden or disabled control does not take the key, which then goes on as if no accelerator
    // had matched.
    if (!FFocusControl->isVisible() || !FFocusControl->isEnabled())
        return false;
    FFocusControl->setFocus(Qt::ShortcutFocusReason);
    return true;
}
