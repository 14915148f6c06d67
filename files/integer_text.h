// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Integers as the game's text files write them: decimal with an optional
// sign, or hexadecimal after a prefix of the file format's own.
#pragma once

#include <QStringView>

#include <cstdint>
#include <optional>

namespace drupo {

struct IntegerSyntax {
    // Before hexadecimal digits; its letters match in either case.
    QStringView hexPrefix;
    // Hexadecimal reaches all 32 bits, those above 0x7FFFFFFF as negative
    // numbers; otherwise it stops at 0x7FFFFFFF.
    bool hexTakesAll32Bits = false;
    // Decimal reaches the most negative 32-bit number; otherwise it stops one short.
    bool decimalTakesMostNegative = true;
};

// The number text spells, if it spells one in range; nothing else around it.
std::optional<std::int32_t> ParseInteger(QStringView text, const IntegerSyntax& syntax);

} // namespace drupo
