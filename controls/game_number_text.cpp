// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "game_number_text.h"

#include <QCoreApplication>

QString GameNumberText(const drupo::GameNumber& game) {
    return QString::fromStdString(drupo::GameNumberText(game));
}

QString GameNumberProblem(drupo::GameNumberError error) {
    // There is no default label, so a compiler can warn when a new reason has no sentence. None,
    // or a value outside the enumeration, ends in the empty string below.
    switch (error) {
    case drupo::GameNumberError::None:
        break;
    case drupo::GameNumberError::Empty:
        // The sentences are written out as literals in each call, because Qt's translation tools
        // collect them from the source.
        return QCoreApplication::translate("GameNumber",
                                           "Type a game number, such as 5-123456789.");
    case drupo::GameNumberError::Malformed:
        return QCoreApplication::translate(
            "GameNumber",
            "A game number is a level, a dash and a number, in digits alone, such as 5-123456789.");
    case drupo::GameNumberError::NoSuchLevel:
        return QCoreApplication::translate("GameNumber",
                                           "The level, before the dash, must be 4, 5 or 6.");
    case drupo::GameNumberError::TooLarge:
        return QCoreApplication::translate("GameNumber",
                                           "The number after the dash must be at most 4294967295.");
    }
    return {};
}

drupo::ParsedGameNumber ParseGameNumber(const QString& text) {
    // UTF-8 keeps any character that is not an ASCII digit or the dash from
    // reading as one.
    const QByteArray bytes = text.toUtf8();
    // The view only points into the byte array, which therefore has a name and lives through the
    // call. Passing the size keeps an embedded null character from cutting the text short.
    return drupo::ParseGameNumber(std::string_view(bytes.constData(), bytes.size()));
}
