// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "number_text.h"

QString ThousandsText(std::int64_t value, const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const QString digits = plain.toString(static_cast<qulonglong>(magnitude));
    // A digit is one UTF-16 unit in most scripts and a surrogate pair in a few.
    const qsizetype width = std::max<qsizetype>(1, locale.zeroDigit().size());
    const QString separator = locale.groupSeparator();
    QString text = value < 0 ? locale.negativeSign() : QString();
    const qsizetype count = digits.size() / width;
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            text += separator;
        text += digits.mid(i * width, width);
    }
    return text;
}
