// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "picture_files.h"

#include "safe_file.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

namespace {

// The largest picture the game ships is the backdrop, well under a megabyte.
constexpr qsizetype kMaxPictureBytes = qsizetype{16} << 20;

QImage ReadImage(const QString& fileName, const char* format, QString* error) {
    // Read here, and only from a regular file, so that a missing or unreadable
    // file gives the system's reason and a FIFO in a picture's place no wait.
    drupo::FileRead file = drupo::ReadRegularFile(fileName, kMaxPictureBytes);
    if (!file.ok()) {
        if (error) {
            using Problem = drupo::FileRead::Problem;
            *error = file.problem == Problem::NotRegular ? QStringLiteral("not a regular file")
                     : file.problem == Problem::TooLarge
                         ? QStringLiteral("larger than %1 MB, too large for a picture")
                               .arg(kMaxPictureBytes >> 20)
                         : file.reason;
        }
        return {};
    }
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = reader.errorString();
    return image;
}

} // namespace

QImage ReadBitmap(const QString& fileName, QString* error) {
    return ReadImage(fileName, "bmp", error);
}

QImage ReadPng(const QString& fileName) {
    return ReadImage(fileName, "png", nullptr);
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
