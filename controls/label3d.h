// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// TLabel3D: a windowless label that draws its caption raised, lowered or floating.
#pragma once

#include "draw_text.h"
#include "gradient.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

class TLabel3D : public QWidget {
    Q_OBJECT
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TColor ColorHigh READ ColorHigh WRITE SetColorHigh)
    Q_PROPERTY(TColor ColorShadow READ ColorShadow WRITE SetColorShadow)
    Q_PROPERTY(int DepthHigh READ DepthHigh WRITE SetDepthHigh)
    Q_PROPERTY(int DepthShadow READ DepthShadow WRITE SetDepthShadow)
    Q_PROPERTY(QWidget* FocusControl READ FocusControl WRITE SetFocusControl)
    Q_PROPERTY(TColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
    Q_PROPERTY(TLabelStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)

public:
    enum TLabelStyle : std::uint8_t { lsRaised = 0, lsLowered = 1, lsFloating = 2 };
    Q_ENUM(TLabelStyle)
    enum TAlignment : std::uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
    Q_ENUM(TAlignment)

    // Builds the label with zero size: nothing is measured until a change asks for it.
    explicit TLabel3D(QWidget* parent = nullptr);

    TAlignment Alignment() const { return FAlignment; }
    bool AutoSize() const { return FAutoSize; }
    QString Caption() const { return FCaption; }
    TColor Color() const { return FColor; }
    TColor ColorHigh() const { return FColorHigh; }
    TColor ColorShadow() const { return FColorShadow; }
    int DepthHigh() const { return FDepthHigh; }
    int DepthShadow() const { return FDepthShadow; }
    QWidget* FocusControl() const { return FFocusControl; }
    TColor FontColor() const { return FFontColor; }
    bool ParentColor() const { return FParentColor; }
    bool ShowAccelChar() const { return FShowAccelChar; }
    TLabelStyle Style() const { return FStyle; }
    bool Transparent() const { return !testAttribute(Qt::WA_OpaquePaintEvent); }
    bool WordWrap() const { return FWordWrap; }

    void SetAlignment(TAlignment value);
    void SetAutoSize(bool value);
    void SetCaption(const QString& value);
    // A colour of its own: the label stops following its parent's background.
    void SetColor(TColor value);
    void SetColorHigh(TColor value);
    void SetColorShadow(TColor value);
    void SetDepthHigh(int value);
    void SetDepthShadow(int value);
    void SetFocusControl(QWidget* value);
    void SetFontColor(TColor value);
    void SetParentColor(bool value);
    void SetShowAccelChar(bool value);
    void SetStyle(TLabelStyle value);
    void SetTransparent(bool value);
    void SetWordWrap(bool value);

    // Set while the label is being built from a window description: no re-sizing meanwhile.
    bool Loading() const { return FLoading; }
    void SetLoading(bool value) { FLoading = value; }

    // The character that follows the caption's first "&", or a null character.
    static QChar AccelChar(const QString& caption);

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The highlight, shadow and face passes into `rect`, which ends as the face's box; with a
    // null painter the passes only measure.
    void DrawLabelText(QPainter* painter, TextRect& rect, TextFlags flags) const;
    void FitSizeToText();
    TextRect MeasuredRect() const;
    QColor FillColor() const;
    void TextChanged();
    void FontChanged();
    bool DialogChar(QChar typed);

    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = false;
    TColor FColorHigh = clWhite;
    TColor FColorShadow = clBlack;
    int FDepthHigh = 1;
    int FDepthShadow = 1;
    QPointer<QWidget> FFocusControl;
    bool FShowAccelChar = false;
    TLabelStyle FStyle = lsRaised;
    bool FWordWrap = false;

    QString FCaption;
    TColor FColor = clWindow;
    bool FParentColor = true;
    TColor FFontColor = clWindowText;
    bool FLoading = false;
};
