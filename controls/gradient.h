// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// TGradient: a background control that fills its parent with a colour ramp.
#pragma once

#include <QColor>
#include <QWidget>

// A TColor value: $00BBGGRR for an RGB colour (red in the low byte), or $800000nn for the
// system colour number nn.
using TColor = quint32;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clGray = 0x00808080;
inline constexpr TColor clNavy = 0x00800000;
inline constexpr TColor clTeal = 0x00808000;
inline constexpr TColor clWindow = 0x80000005;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clGrayText = 0x80000011;

// The QColor of a TColor; system colours come from the application's palette.
QColor ColorFromTColor(TColor color);

// Which way the ramp runs from the begin colour to the end colour.
enum TFillDirection { fdTopToBottom, fdLeftToRight };

class TGradient : public QWidget {
    Q_OBJECT
public:
    // Fills the parent's whole area, follows its size and sits under its other children.
    explicit TGradient(QWidget* parent = nullptr);

    QColor BeginColor() const { return FBeginColor; }
    QColor EndColor() const { return FEndColor; }
    TFillDirection Direction() const { return FDirection; }

    void SetBeginColor(const QColor& color);
    void SetEndColor(const QColor& color);
    void SetDirection(TFillDirection direction);

    // The colour of step `index` of a ramp of `count` steps: the begin colour first, the end
    // colour last.
    static QColor RampColor(const QColor& begin, const QColor& end, int index, int count);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FBeginColor{Qt::white};
    QColor FEndColor{Qt::black};
    TFillDirection FDirection = fdTopToBottom;
};
