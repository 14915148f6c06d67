// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Scores as shown: groups of three with the locale's separator, in every locale.
#include "number_text.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The digits of `plain` (ASCII, optional leading '-') in `locale`'s notation,
// grouped by three with its group separator.
QString Expected(const QLocale& locale, const QString& plain) {
    // Negative values begin with the locale's own minus sign, and the ASCII one is cut off so that
    // it isn't counted as a digit. Left in, "-999" would have four characters and get a separator
    // right after the sign.
    QString text;
    QString digits = plain;
    if (digits.startsWith(u'-')) {
        text = locale.negativeSign();
        digits.remove(0, 1);
    }
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes before a digit when the digits still to come, this one included, are a
        // multiple of three: "1234567" gets one at i = 1 (six left) and at i = 4 (three left). The
        // test i > 0 keeps "999" from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += locale.groupSeparator();
        text += QString(QChar(locale.zeroDigit().at(0).unicode() + (digits[i].unicode() - '0')));
    }
    return text;
}

TEST(ThousandsText, GroupsOfThreeWithTheLocaleSeparatorInEveryLocale) {
    // Some of these locales have other habits: en_IN customarily groups as 12,34,567, and es_ES
    // and pl_PL customarily leave four digits ungrouped. All must still come out in plain threes.
    const char* const locales[] = {"en_US", "de_DE", "fr_FR", "es_ES",
                                   "pl_PL", "en_IN", "pt_BR", "C"};
    const std::int64_t values[] = {0, 999, 1000, 1234567, 1000000, -1234567, -999};
    for (const char* name : locales) {
        const QLocale locale(QString::fromLatin1(name));
        for (std::int64_t value : values)
            EXPECT_EQ(ThousandsText(value, locale), Expected(locale, QString::number(value)))
                << name << " " << value;
    }
}

// Written-out results check the function without going through Expected, so a mistake shared by
// both would still show.
TEST(ThousandsText, KnownSeparatorsAndTheWidestValues) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    const QLocale india(QLocale::English, QLocale::India);
    EXPECT_EQ(ThousandsText(1000000, us), QStringLiteral("1,000,000"));
    EXPECT_EQ(ThousandsText(1000, es), QStringLiteral("1.000"));
    EXPECT_EQ(ThousandsText(1000000, es), QStringLiteral("1.000.000"));
    EXPECT_EQ(ThousandsText(1234567, india), QStringLiteral("1,234,567"));
    EXPECT_EQ(ThousandsText(-1234567, de), QStringLiteral("-1.234.567"));
    EXPECT_EQ(ThousandsText(2147483647, us), QStringLiteral("2,147,483,647"));
    // The lowest 64-bit value has no positive counterpart, so code that negates before formatting
    // would overflow here.
    EXPECT_EQ(ThousandsText(INT64_MIN, us), QStringLiteral("-9,223,372,036,854,775,808"));
}

TEST(ThousandsText, LocaleDigitsAreGroupedToo) {
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    EXPECT_EQ(ThousandsText(1234567, arabic), Expected(arabic, QStringLiteral("1234567")));
}

} // namespace
