// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The frame of a group box in Qt's Fusion style, drawn from Fusion's own
// picture read as the PNG file it is. Left to Fusion, which names no format,
// the first frame drawn loads every image plugin there is, libraries and all,
// to ask each whether it reads the picture.
#pragma once

#include <QPixmap>
#include <QProxyStyle>

class GroupBoxStyle final : public QProxyStyle {
public:
    // On the application's own style; any other style than Fusion, or a Qt
    // without the picture, draws its frames itself.
    explicit GroupBoxStyle(QObject* parent = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    QPixmap frame_;
    bool frameBelowTitle_ = false; // the rectangle given already starts below the title
};
