// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The bytes of the records file "DRUPO.REC": 45 lines of CR LF, read and written.
#include "records_file.h"

#include "integer_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace drupo {

namespace {

// ---- Writing ---------------------------------------------------------------

// Every number in decimal but the most negative 32-bit one, which the reader
// takes only in hexadecimal: every value read is written in a form that reads.
QByteArray NumberField(std::int32_t number) {
    if (number == std::numeric_limits<std::int32_t>::min())
        return QByteArrayLiteral("$80000000");
    return QByteArray::number(number);
}

// The name's first kNameLength characters, control characters blanked,
// right-aligned in a field of kNameLength characters.
QByteArray NameField(const QString& name) {
    const QString stored = WithoutControlCharacters(StoredName(name));
    const qsizetype characters = stored.toUcs4().size();
    return QByteArray(kNameLength - characters, ' ') + stored.toUtf8();
}

// The first 16 significant digits of the exact value of `magnitude` (finite,
// above zero), and the decimal exponent of the first.
std::pair<std::uint64_t, int> SixteenExactDigits(double magnitude) {
    // std::to_chars rounds correctly to the digits asked for. Rounded to 18,
    // the first 16 are exact unless a carry ran into them, which leaves "00"
    // as the 17th and 18th; then all digits are asked for, 767 at most.
    std::array<char, 800> text;
    for (const int decimals : {17, 780}) {
        const auto end = std::to_chars(text.begin(), text.end(), magnitude,
                                       std::chars_format::scientific, decimals)
                             .ptr;
        if (decimals == 17 && text[17] == '0' && text[18] == '0')
            continue;
        // d.ddd…e±x: the 16 digits skip the point.
        std::uint64_t digits = static_cast<std::uint64_t>(text[0] - '0');
        for (int i = 2; i <= 16; ++i)
            digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
        const char* exponent = text.data() + 3 + decimals;
        exponent += *exponent == '+';
        int exponent10 = 0;
        std::from_chars(exponent, end, exponent10);
        return {digits, exponent10};
    }
    return {};
}

} // namespace

QByteArray DateField(double date) {
    // The clock never gives a non-finite date; the empty date keeps the file
    // readable should one ever reach here.
    if (!std::isfinite(date))
        date = -1.0;
    std::uint64_t digits = 0; // 15 significant digits
    int exponent10 = 0;
    if (date != 0.0) {
        const auto [sixteen, exponent] = SixteenExactDigits(std::fabs(date));
        // Rounded on the 16th digit; a carry through all 15 raises the exponent.
        digits = (sixteen + 5) / 10;
        exponent10 = exponent;
        if (digits == 1'000'000'000'000'000) {
            digits /= 10;
            ++exponent10;
        }
    }
    const QByteArray mantissa = QByteArray::number(digits).rightJustified(15, '0');
    return (date < 0.0 ? "-" : " ") + mantissa.left(1) + '.' + mantissa.mid(1) + 'E' +
           (exponent10 < 0 ? '-' : '+') +
           QByteArray::number(std::abs(exponent10)).rightJustified(4, '0');
}

QByteArray RecordLine(const TRecEntry& entry) {
    return NameField(entry.Name) + ' ' + NumberField(entry.Score) + ' ' + NumberField(entry.Left) +
           ' ' + DateField(entry.Date) + "\r\n";
}

QByteArray FormatRecords(const BestPlayers& players) {
    QByteArray content;
    for (int level = kFirstLevel; level <= kLastLevel; ++level)
        for (int rank = 1; rank <= kRanks; ++rank)
            content += RecordLine(players.Recs(level, rank));
    return content;
}

// ---- Reading ---------------------------------------------------------------

namespace {

// Windows-1252 for the bytes 0x80..0x9F, Latin-1 where that code page has none.
constexpr std::array<char16_t, 32> kWindows1252{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The code point of one valid UTF-8 sequence.
char32_t Utf8CodePoint(QByteArrayView sequence) {
    constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = static_cast<unsigned char>(sequence[0]) & kLeadBits[sequence.size()];
    for (qsizetype i = 1; i < sequence.size(); ++i)
        code = code << 6 | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    return code;
}

// The file's text: each valid UTF-8 sequence is its character, and any other
// byte its Windows-1252 character, so that single-byte names still read. A
// byte-order mark at the very start is a text editor's and is skipped; U+FEFF
// anywhere else is a character of a name like any other.
QString DecodeRecordsText(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (lead >= 0x80 && i + length <= bytes.size() && bytes.sliced(i, length).isValidUtf8()) {
            text += QStringView(QChar::fromUcs4(Utf8CodePoint(bytes.sliced(i, length))));
            i += length;
            continue;
        }
        text += QChar(lead >= 0x80 && lead < 0xA0 ? kWindows1252[lead - 0x80] : char16_t{lead});
        ++i;
    }
    return text;
}

// A blank is any character up to the space, control characters included.
bool IsBlank(QChar c) {
    return c.unicode() <= 32;
}

// "+5", "-12", or "$" and up to 32 bits of hexadecimal; the most negative
// value only in hexadecimal.
constexpr IntegerSyntax kRecordsIntegers{u"$", true, false};

// A decimal number: a digit before the point, an optional exponent.
std::optional<double> ParseDate(QStringView text) {
    static const QRegularExpression number(QRegularExpression::anchoredPattern(
        QStringLiteral("([+-]?)([0-9]+)(?:\\.([0-9]*))?(?:[eE]([+-]?[0-9]+))?")));
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const QRegularExpressionMatch match = number.matchView(text);
#else
    const QRegularExpressionMatch match = number.match(text);
#endif
    if (!match.hasMatch())
        return std::nullopt;
    const bool negative = match.capturedView(1) == u"-";
    const QByteArray unsigned_ = text.sliced(match.capturedLength(1)).toLatin1();
    double value = 0.0;
    const auto [end, error] = std::from_chars(unsigned_.cbegin(), unsigned_.cend(), value);
    if (error == std::errc{} && end == unsigned_.cend())
        return negative ? -value : value;
    if (error != std::errc::result_out_of_range)
        return std::nullopt;

    // Out of range: too small is zero, too large is malformed, but for the
    // texts from the largest double up to the way it is written,
    // 1.79769313486232E+0308, which read as the largest double.
    const QString wholeDigits = match.captured(2);
    const QString allDigits = wholeDigits + match.captured(3);
    const qsizetype firstNonZero = allDigits.indexOf(QRegularExpression(QStringLiteral("[1-9]")));
    const QStringView exponentText = match.capturedView(4);
    qint64 exponent = 0; // held to a million, where its sign alone decides
    for (const QChar c : exponentText)
        if (c.isDigit())
            exponent = std::min<qint64>(exponent * 10 + c.digitValue(), 1'000'000);
    if (exponentText.startsWith(u'-'))
        exponent = -exponent;
    const qint64 order = wholeDigits.size() - 1 - firstNonZero + exponent;
    if (firstNonZero < 0 || order < 0)
        return negative ? -0.0 : 0.0;
    QStringView significant = QStringView(allDigits).sliced(firstNonZero);
    while (significant.endsWith(u'0'))
        significant.chop(1);
    if (order == 308 && significant.compare(u"179769313486232") <= 0) {
        constexpr double kLargest = std::numeric_limits<double>::max();
        return negative ? -kLargest : kLargest;
    }
    return std::nullopt;
}

// Reads the entries one after another off the file's text.
class RecordsReader {
public:
    explicit RecordsReader(QByteArrayView bytes) : text_(DecodeRecordsText(bytes)) {}

    // The next entry and its line end; nothing when a number is malformed.
    std::optional<TRecEntry> ReadEntry() {
        // Up to kNameLength characters, ended early by a CR.
        const qsizetype nameStart = at_;
        for (int characters = 0; characters < kNameLength && !AtEnd() && Here() != u'\r';
             ++characters)
            at_ += Here().isHighSurrogate() ? 2 : 1; // the text holds whole pairs only
        QStringView name = QStringView(text_).sliced(nameStart, at_ - nameStart);

        const std::optional<QStringView> score = NumberText();
        const std::optional<std::int32_t> scoreValue =
            score ? ParseInteger(*score, kRecordsIntegers) : 0;
        const std::optional<QStringView> left = NumberText();
        const std::optional<std::int32_t> leftValue =
            left ? ParseInteger(*left, kRecordsIntegers) : 0;
        const std::optional<QStringView> date = NumberText();
        const std::optional<double> dateValue = date ? ParseDate(*date) : 0.0;
        SkipLineEnd();
        if (!scoreValue || !leftValue || !dateValue)
            return std::nullopt;

        // Shown as the game would have written it: a file from elsewhere may
        // hold characters that break or reorder the text.
        const QString shown = WithoutControlCharacters(name.toString());
        QStringView trimmed(shown);
        while (!trimmed.isEmpty() && IsBlank(trimmed.front()))
            trimmed = trimmed.sliced(1);
        while (!trimmed.isEmpty() && IsBlank(trimmed.back()))
            trimmed.chop(1);
        return TRecEntry{trimmed.toString(), *scoreValue, *leftValue, *dateValue};
    }

private:
    bool AtEnd() const { return at_ == text_.size(); }
    QChar Here() const { return text_[at_]; }

    // The next run of up to 32 characters above the blank, or nothing when
    // only blanks remain.
    std::optional<QStringView> NumberText() {
        while (!AtEnd() && IsBlank(Here()))
            ++at_;
        if (AtEnd())
            return std::nullopt;
        const qsizetype start = at_;
        while (!AtEnd() && !IsBlank(Here()) && at_ - start < 32)
            ++at_;
        return QStringView(text_).sliced(start, at_ - start);
    }

    // Up to and including the next CR, and an LF right after it.
    void SkipLineEnd() {
        const qsizetype cr = text_.indexOf(u'\r', at_);
        at_ = cr < 0 ? text_.size() : cr + 1;
        if (!AtEnd() && Here() == u'\n')
            ++at_;
    }

    const QString text_;
    qsizetype at_ = 0;
};

} // namespace

std::optional<BestPlayers> ParseRecords(QByteArrayView bytes) {
    RecordsReader reader(bytes);
    BestPlayers players;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        for (int rank = 1; rank <= kRanks; ++rank) {
            std::optional<TRecEntry> entry = reader.ReadEntry();
            if (!entry)
                return std::nullopt;
            players.Recs(level, rank) = std::move(*entry);
        }
    }
    return players;
}

} // namespace drupo
