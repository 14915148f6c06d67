// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "integer_text.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>

namespace drupo {

// Takes off a hexadecimal prefix or a single decimal sign, insists that only digits remain, and
// reads them as an unsigned 64-bit magnitude whose range is checked before the sign goes back on.
// A sign after the prefix, a second sign or a blank is no digit, so such text gives nullopt.
std::optional<std::int32_t> ParseInteger(QStringView text, const IntegerSyntax& syntax) {
    const bool hex =
        !syntax.hexPrefix.isEmpty() && text.startsWith(syntax.hexPrefix, Qt::CaseInsensitive);
    QByteArray digits =
        text.sliced(hex ? syntax.hexPrefix.size() : 0).toLatin1(); // beyond Latin-1: '?'
    const bool negative = !hex && digits.startsWith('-');
    if (!hex && (negative || digits.startsWith('+')))
        digits.remove(0, 1);
    const auto isDigit = [hex](char c) {
        return (c >= '0' && c <= '9') ||
               (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
    };
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), isDigit))
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.cbegin(), digits.cend(), value, hex ? 16 : 10);
    const std::uint64_t largest =
        hex ? (syntax.hexTakesAll32Bits ? 0xFFFF'FFFFu : 0x7FFF'FFFFu)
            : (negative && syntax.decimalTakesMostNegative ? 0x8000'0000u : 0x7FFF'FFFFu);
    // Digits too many even for 64 bits make from_chars report an error.
    if (error != std::errc{} || value > largest)
        return std::nullopt;
    if (hex)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    // Negated in 64 bits, because 2147483648, the magnitude of the most negative result, does not
    // fit a positive int32_t.
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value)
                                              : static_cast<std::int64_t>(value));
}

} // namespace drupo
