// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "path_bytes.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace drupo {

namespace {

// Carries paths between the system's bytes and QString without loss. PathFromBytes steps through
// the bytes with Utf8Length and stores a byte that starts no valid sequence as kEscapeBase plus
// that byte; PathBytes reverses it. EnvironmentPath and CurrentFolder decode what the system hands
// over in the same way, and QtPath compares PathBytes with Qt's own encoding to decide whether a
// path needs another spelling.
constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at the start of `bytes`, or 0.
qsizetype Utf8Length(QByteArrayView bytes, char32_t& code) {
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    qsizetype length = 0;
    char32_t least = 0;
    // 0xC0 and 0xC1 could begin only overlong forms, so two-byte leads start at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        least = 0x80;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        least = 0x800;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        least = 0x10000;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes is invalid, and the loop below must not index
    // past them.
    if (bytes.size() < length)
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        // Six bits from each following byte: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond Unicode are not UTF-8.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString PathFromBytes(QByteArrayView bytes) {
    QString path;
    path.reserve(bytes.size());
    while (!bytes.isEmpty()) {
        char32_t code = 0;
        const qsizetype length = Utf8Length(bytes, code);
        if (length == 0) {
            // Only one byte is escaped before decoding resumes, so E9 followed by "a" gives U+DCE9
            // and then a plain "a".
            path.append(QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[0]))));
            bytes = bytes.sliced(1);
            continue;
        }
        const char32_t one[] = {code};
        path.append(QString::fromUcs4(one, 1));
        bytes = bytes.sliced(length);
    }
    return path;
}

QByteArray PathBytes(QStringView path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        // Pairs go first, since a low half can look like an escape: U+1F4C1 is D83D DCC1, and DCC1
        // alone would be written as the byte C1.
        if (QChar::isHighSurrogate(unit) && i + 1 < path.size() &&
            QChar::isLowSurrogate(path[i + 1].unicode())) {
            bytes += path.sliced(i, 2).toUtf8();
            ++i;
        } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            bytes += char(unit - kEscapeBase);
        } else {
            bytes += path.sliced(i, 1).toUtf8();
        }
    }
    return bytes;
}

QString ShownPath(QStringView path) {
    QString shown = path.toString();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const char16_t unit = shown[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < shown.size() &&
            QChar::isLowSurrogate(shown[i + 1].unicode()))
            ++i;
        else if (QChar::isSurrogate(unit))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

QString QtPath(const QString& path) {
    // toUtf8 cannot turn an escape back into its byte, so a difference means Qt would look for
    // another name.
    if (PathBytes(path) == path.toUtf8())
        return path;
    const QString here = CurrentFolder();
    if (path == here)
        return QStringLiteral(".");
    // "./" first: a bare name would send the library loader to its own folders.
    if (!here.isEmpty() && path.startsWith(here + u'/'))
        return u'.' + path.sliced(here.size());
    return path;
}

QString EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? PathFromBytes(QByteArrayView(value)) : QString();
}

QString CurrentFolder() {
    // The string is allocated with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> folder(::get_current_dir_name(), &std::free);
    return folder ? PathFromBytes(QByteArrayView(folder.get())) : QString();
}

} // namespace drupo
