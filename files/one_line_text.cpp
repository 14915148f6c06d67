// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "one_line_text.h"

namespace drupo {

// Overwrites each matching UTF-16 unit in place with one blank, so the text keeps its length and
// its other characters their positions.
QString WithoutControlCharacters(QString text) {
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || (u >= 0x2028 && u <= 0x202E) ||
            (u >= 0x2066 && u <= 0x2069))
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace drupo
