// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "picture_files.h"

#include <QGuiApplication>
#include <QImageReader>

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
    QImage image = QImageReader(DoubleSizeName(fileName)).read();
    image.setDevicePixelRatio(2.0);
    return image;
}
