// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// What the game's windows share: their fonts, background fills and two-image
// glyphs.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QString>

class QWidget;

// "MS Sans Serif" when installed; otherwise Liberation Sans, whose widths are
// close enough that text fits the boxes laid out for it (the system's usual
// stand-in is much wider).
QFont SansSerif(int pixelSize, bool bold = false);

// The palette the game's windows were drawn for, whatever the desktop's: dark
// text, light buttons and white boxes, as Qt's Fusion style gives them by
// default. The game's own backgrounds are fixed light colours, so the text
// and controls on them keep these colours in a dark desktop palette too.
QPalette LightPalette();

// Gives the widget and its children the light palette's colours: for a widget
// whose background the game paints itself (a gradient, for one).
void UseLightPalette(QWidget* widget);

// Fills the widget's background with a colour of its own, and gives the text
// and controls on it the light palette's colours.
void Paint(QWidget* widget, const QColor& background);

void SetTextColour(QWidget* widget, const QColor& colour);

// A picture holding two images side by side, the normal one on the left and
// the disabled one on the right; the bottom-left pixel's colour is
// transparent. Null when the file is missing. On a high-density screen the
// double-size glyph joins it when there is one.
QIcon LoadGlyph(const QString& fileName);
