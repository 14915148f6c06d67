// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "picture_files.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

QImage ReadBitmap(const QString& fileName, QString* error) {
    // Opened here so that a missing or unreadable file gives the system's reason.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return {};
    }
    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = reader.errorString();
    return image;
}

bool DoubleSizeWanted() {
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
}

QString DoubleSizeName(const QString& fileName) {
    const qsizetype slash = fileName.lastIndexOf(u'/');
    qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot <= slash)
        dot = fileName.size();
    return fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
}

QImage ReadDoubleSize(const QString& fileName) {
    if (!DoubleSizeWanted())
        return {};
    QImage image = ReadBitmap(DoubleSizeName(fileName));
    image.setDevicePixelRatio(2.0);
    return image;
}

QImage ReadPicture(const QString& fileName) {
    const QImage image = ReadDoubleSize(fileName);
    return image.isNull() ? ReadBitmap(fileName) : image;
}

QPixmap LoadPicture(const QString& fileName) {
    // Converted once here rather than on every paint of a stretched part.
    return QPixmap::fromImage(ReadPicture(fileName).convertToFormat(QImage::Format_RGB32));
}
