// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// File names are bytes. The game holds a path as text, decoded so that it
// turns back into the very bytes it came from: valid UTF-8 as its characters,
// and each byte that is not as a lone surrogate U+DC80..U+DCFF (the escape
// Python uses), which no valid UTF-8 can spell. Qt's own decoding turns such
// a byte into U+FFFD and back into other bytes: a look-alike folder.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace drupo {

QString PathFromBytes(QByteArrayView bytes);
QByteArray PathBytes(QStringView path);

// A path as a player reads it in a message: a byte that is no character
// shows as U+FFFD.
QString ShownPath(QStringView path);

// The value of an environment variable that holds a path, byte for byte;
// empty when it is unset.
QString EnvironmentPath(const char* name);

// `path` as Qt can open it: as it is when Qt spells it right, otherwise
// relative to the working directory when it lies inside it (start-up makes
// the data folder the working directory by its bytes).
QString QtPath(const QString& path);

// The working directory, byte for byte; empty when it cannot be found.
QString CurrentFolder();

} // namespace drupo
