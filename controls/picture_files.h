// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Pictures for high-density screens: each window picture also exists drawn at
// twice the size, in a file named as Qt names them ("azul1@2x.bmp"), read only
// when a screen has more than one device pixel per logical pixel.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// Reads one of the game's pictures, all BMP files, with Qt's own BMP reader.
// Left to guess the format, Qt loads every image plugin there is to ask each
// whether it reads the file. On failure returns a null image and, when asked,
// the reason in error.
QImage ReadBitmap(const QString& fileName, QString* error = nullptr);
// The same for a PNG picture, without the reason.
QImage ReadPng(const QString& fileName);

// True when some screen shows more than one device pixel per logical pixel.
bool DoubleSizeWanted();

// "azul1.bmp" gives "azul1@2x.bmp".
QString DoubleSizeName(const QString& fileName);

// The double-size picture of fileName, with device pixel ratio 2, when a screen
// wants one and the file reads; otherwise a null image, and the caller keeps
// the picture at its own size.
QImage ReadDoubleSize(const QString& fileName);

// A backdrop or other picture from the working directory, drawn at twice the
// size where a screen wants it; null when missing. ReadPicture keeps it as
// stored (the backdrop's 8-bit colours take a quarter of a full-colour copy).
QImage ReadPicture(const QString& fileName);
QPixmap LoadPicture(const QString& fileName);
