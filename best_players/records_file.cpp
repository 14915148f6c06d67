// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Reading and writing the records file "DRUPO.REC".
#include "records_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace drupo {

namespace {

constexpr std::size_t kMaxNumberText = 32;
constexpr int kSignificantDigits = 15;
constexpr int kRecordsFileLines = (kLastLevel - kFirstLevel + 1) * kRanks;

// ---- Writing ---------------------------------------------------------------

// A line is written into a buffer of its own, then appended whole: the
// longest holds a name of 20 four-byte characters.
constexpr std::size_t kMaxLineBytes = 160;
using LineBuffer = std::array<char, kMaxLineBytes>;

// A score or a number of tiles in decimal; the most negative 32-bit value,
// which the reader takes only in hexadecimal, as "$80000000", so that every
// value read is written back in a form that reads again.
char* WriteNumber(char* out, std::int32_t number) {
    if (number == std::numeric_limits<std::int32_t>::min()) {
        constexpr std::string_view kMostNegative = "$80000000";
        return std::copy(kMostNegative.begin(), kMostNegative.end(), out);
    }
    return std::to_chars(out, out + 11, number).ptr;
}

// A finite positive double in scientific notation with `precision` digits
// after the point, into `text`: its first 16 significant digits go to
// `digits`, and its decimal exponent to `exponent10`. False on failure.
template <std::size_t N>
bool WriteScientific(double value, int precision, std::array<char, N>& text,
                     std::array<char, 16>& digits, int& exponent10) {
    // d.dddde-308
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value,
                                            std::chars_format::scientific, precision);
    if (error != std::errc{})
        return false;
    digits[0] = text[0];
    std::copy_n(text.begin() + 2, 15, digits.begin() + 1);
    const char* exponent = text.data() + 3 + precision; // after the "e"
    if (*exponent == '+')
        ++exponent;
    return std::from_chars(exponent, end, exponent10).ec == std::errc{};
}

// The first 16 significant digits of the exact value of a finite positive
// double, and the decimal exponent of the first, read off the 18 digits that
// std::to_chars rounds it to (quickly, and exactly). False when that rounding
// may have carried into the first 16: the 17th and 18th digits then read 00.
bool SixteenDigits(double value, std::array<char, 16>& digits, int& exponent10) {
    std::array<char, 32> text;
    return WriteScientific(value, 17, text, digits, exponent10) &&
           !(text[17] == '0' && text[18] == '0');
}

// The same from all the digits of the exact value, which std::to_chars
// writes, unrounded, when asked for more than any double has (767): the slow
// way, for when SixteenDigits cannot tell. Not inlined, so that the common
// path's stack frame does not hold the large buffer.
[[gnu::noinline]] void SixteenExactDigits(double value, std::array<char, 16>& digits,
                                          int& exponent10) {
    constexpr int kAllDigits = 780;
    std::array<char, kAllDigits + 16> text;
    [[maybe_unused]] const bool written =
        WriteScientific(value, kAllDigits, text, digits, exponent10);
    assert(written);
}

// Writes the 23 characters of the date field.
char* WriteDateField(char* out, double date) {
    // The clock never gives a non-finite date; writing the empty date keeps
    // the file readable should one ever reach here.
    if (!std::isfinite(date))
        date = -1.0;

    std::array<char, kSignificantDigits> digits;
    digits.fill('0');
    int exponent10 = 0;
    if (date != 0.0) {
        // Rounded on the 16th digit: from the first 16, or from all of them.
        std::array<char, 16> sixteen; // filled by either
        if (!SixteenDigits(std::fabs(date), sixteen, exponent10))
            SixteenExactDigits(std::fabs(date), sixteen, exponent10);
        std::copy_n(sixteen.begin(), kSignificantDigits, digits.begin());
        const bool roundUp = sixteen[kSignificantDigits] >= '5';
        if (roundUp) {
            int i = kSignificantDigits - 1;
            for (; i >= 0 && digits[i] == '9'; --i)
                digits[i] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits[0] = '1';
                ++exponent10;
            }
        }
    }

    // Sign position, d.dddddddddddddd, "E", exponent sign, four digits.
    out[0] = date < 0.0 ? '-' : ' ';
    out[1] = digits[0];
    out[2] = '.';
    std::copy(digits.begin() + 1, digits.end(), out + 3);
    out[17] = 'E';
    out[18] = exponent10 < 0 ? '-' : '+';
    int exponent = std::abs(exponent10); // at most 324
    for (int k = 22; k >= 19; --k, exponent /= 10)
        out[k] = static_cast<char>('0' + exponent % 10);
    return out + 23;
}

bool IsControlCharacter(char16_t u) {
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

// Writes `text` in UTF-8, each control character a blank, and returns its
// end; or nullptr when `text` holds a surrogate that is not one of a pair.
char* WriteUtf8(char* out, QStringView text) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t u = text[i].unicode();
        if (QChar::isSurrogate(u)) {
            if (!QChar::isHighSurrogate(u) || i + 1 == text.size() ||
                !text[i + 1].isLowSurrogate())
                return nullptr;
            u = QChar::surrogateToUcs4(static_cast<char16_t>(u), text[++i].unicode());
        }
        if (u < 0x10000 && IsControlCharacter(static_cast<char16_t>(u))) {
            *out++ = ' ';
        } else if (u < 0x80) {
            *out++ = byte(u);
        } else if (u < 0x800) {
            *out++ = byte(0xC0 | u >> 6);
            *out++ = byte(0x80 | (u & 0x3F));
        } else if (u < 0x10000) {
            *out++ = byte(0xE0 | u >> 12);
            *out++ = byte(0x80 | (u >> 6 & 0x3F));
            *out++ = byte(0x80 | (u & 0x3F));
        } else {
            *out++ = byte(0xF0 | u >> 18);
            *out++ = byte(0x80 | (u >> 12 & 0x3F));
            *out++ = byte(0x80 | (u >> 6 & 0x3F));
            *out++ = byte(0x80 | (u & 0x3F));
        }
    }
    return out;
}

// The name field: the name's first kNameLength characters (as StoredName
// takes them) right-aligned in kNameLength, each control character a blank
// (as WithoutControlCharacters makes it).
char* WriteNameField(char* out, const QString& name) {
    qsizetype units = 0;
    int chars = 0;
    for (; chars < kNameLength && units < name.size(); ++chars) {
        const bool pair = name[units].isHighSurrogate() && units + 1 < name.size() &&
                          name[units + 1].isLowSurrogate();
        units += pair ? 2 : 1;
    }
    out = std::fill_n(out, kNameLength - chars, ' ');
    const QStringView stored = QStringView(name).first(units);
    if (char* const end = WriteUtf8(out, stored))
        return end;
    // A surrogate without its pair is encoded as Qt encodes it.
    const QByteArray encoded = WithoutControlCharacters(stored.toString()).toUtf8();
    return std::copy(encoded.begin(), encoded.end(), out);
}

void AppendRecordLine(QByteArray& out, const TRecEntry& entry) {
    LineBuffer line;
    char* end = WriteNameField(line.data(), entry.Name);
    *end++ = ' ';
    end = WriteNumber(end, entry.Score);
    *end++ = ' ';
    end = WriteNumber(end, entry.Left);
    *end++ = ' ';
    end = WriteDateField(end, entry.Date);
    *end++ = '\r';
    *end++ = '\n';
    assert(end <= line.data() + line.size());
    out.append(line.data(), end - line.data());
}

} // namespace

QByteArray DateField(double date) {
    std::array<char, 23> field;
    WriteDateField(field.data(), date);
    return QByteArray(field.data(), field.size());
}

QByteArray RecordLine(const TRecEntry& entry) {
    QByteArray line;
    AppendRecordLine(line, entry);
    return line;
}

QByteArray FormatRecords(const BestPlayers& players) {
    QByteArray content;
    content.reserve(kRecordsFileLines * static_cast<qsizetype>(kMaxLineBytes));
    for (int level = kFirstLevel; level <= kLastLevel; ++level)
        for (int rank = 1; rank <= kRanks; ++rank)
            AppendRecordLine(content, players.Recs(level, rank));
    return content;
}

// ---- Reading ---------------------------------------------------------------

namespace {

// One character of the file: a valid UTF-8 sequence is decoded, and any byte
// that does not start one is taken as a Latin-1 character. The reader works on
// the bytes in place; only a name beyond ASCII is decoded.
struct FileCharacter {
    char32_t code;
    std::size_t length; // in bytes
};

FileCharacter DecodeAt(std::string_view bytes, std::size_t i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        return {lead, 1};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    }
    bool valid = length > 0 && i + length <= bytes.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
        valid = (byte(i + k) & 0xC0) == 0x80;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    valid = valid && code >= least && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    if (valid)
        return {code, length};
    return {char32_t{lead}, 1};
}

// A blank is a character up to the space; each is a byte of its own, as no
// byte below 0x80 is part of a longer character.
bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    constexpr std::int64_t kLimit = 2147483647;
    if (text.size() >= 2 && text[0] == '$') {
        std::uint64_t value = 0;
        for (std::size_t i = 1; i < text.size(); ++i) {
            const int digit = HexValue(text[i]);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + static_cast<std::uint64_t>(digit);
            if (value > 0xFFFFFFFFu)
                return std::nullopt;
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        ++i;
    if (i == text.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > kLimit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::optional<double> ParseDate(std::string_view text) {
    // Syntax: [sign] digits ["." digits] [("E"|"e") [sign] digits], all ASCII.
    std::size_t i = 0;
    const auto digitsFrom = [&](std::size_t& at) {
        const std::size_t start = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return at - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t mantissaStart = i;
    if (digitsFrom(i) == 0)
        return std::nullopt;
    if (i < text.size() && text[i] == '.') {
        ++i;
        digitsFrom(i);
    }
    const std::size_t mantissaEnd = i;
    std::size_t exponentStart = text.size();
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        exponentStart = i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digitsFrom(i) == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;

    // std::from_chars takes no "+" sign.
    const bool negative = text[0] == '-';
    const char* const textEnd = text.data() + text.size();
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data() + mantissaStart, textEnd, value);
    if (error == std::errc{} && end == textEnd)
        return negative ? -value : value;
    if (error != std::errc::result_out_of_range)
        return std::nullopt;

    // Out of range: too large is malformed, too small is zero. The decimal
    // order of magnitude tells which.
    std::int64_t order = -1;
    std::size_t firstNonZero = mantissaStart;
    while (firstNonZero < mantissaEnd && (text[firstNonZero] == '0' || text[firstNonZero] == '.'))
        ++firstNonZero;
    std::size_t point = mantissaStart;
    while (point < mantissaEnd && text[point] != '.')
        ++point;
    if (firstNonZero < mantissaEnd) {
        order = firstNonZero < point ? static_cast<std::int64_t>(point - firstNonZero) - 1
                                     : -static_cast<std::int64_t>(firstNonZero - point);
    }
    if (exponentStart < text.size()) {
        std::size_t at = exponentStart;
        const bool exponentNegative = text[at] == '-';
        if (text[at] == '+' || text[at] == '-')
            ++at;
        std::int64_t exponent = 0;
        for (; at < text.size(); ++at)
            exponent = std::min<std::int64_t>(exponent * 10 + (text[at] - '0'), 1'000'000);
        order += exponentNegative ? -exponent : exponent;
    }
    if (order < 0)
        return negative ? -0.0 : 0.0;

    // The largest double is written rounded up, as 1.79769313486232E+0308,
    // which lies beyond it: that text, and anything between it and the largest
    // double, reads as the largest double so that such a date reads back.
    std::array<char, kMaxNumberText> significant{};
    std::size_t count = 0;
    for (std::size_t at = firstNonZero; at < mantissaEnd; ++at) {
        if (text[at] != '.')
            significant[count++] = text[at];
    }
    while (count > 0 && significant[count - 1] == '0')
        --count;
    if (order == 308 && std::string_view(significant.data(), count) <= "179769313486232") {
        constexpr double kLargest = std::numeric_limits<double>::max();
        return negative ? -kLargest : kLargest;
    }
    return std::nullopt;
}

// Reads entries off the bytes in place. The loops keep their positions in
// locals, which stay in registers also where a sanitizer watches memory.
class RecordsReader {
public:
    explicit RecordsReader(std::string_view bytes)
        : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    // Reads one entry and its line end; false on a malformed number.
    bool ReadEntry(TRecEntry& entry) {
        // The name: up to kNameLength characters, ended early by a CR.
        const char* const end = end_;
        const char* const nameStart = at_;
        const char* at = nameStart;
        bool ascii = true;
        for (int chars = 0; chars < kNameLength && at != end && *at != '\r'; ++chars) {
            if (static_cast<unsigned char>(*at) < 0x80) {
                ++at;
            } else {
                ascii = false;
                at += DecodeAt(std::string_view(at, static_cast<std::size_t>(end - at)), 0).length;
            }
        }
        at_ = at;
        const std::string_view name(nameStart, static_cast<std::size_t>(at - nameStart));

        const auto score = ReadInteger();
        const auto left = ReadInteger();
        const auto date = ReadDate();
        SkipLineEnd();
        if (!score || !left || !date)
            return false;

        AssignTrimmed(entry.Name, name, ascii);
        entry.Score = *score;
        entry.Left = *left;
        entry.Date = *date;
        return true;
    }

private:
    // The next number's text, or nothing when only blanks remain. It is at
    // most kMaxNumberText characters; a byte beyond ASCII among them makes
    // the number malformed, whatever character it begins.
    std::optional<std::string_view> NumberText() {
        const char* const end = end_;
        const char* at = at_;
        while (at != end && IsBlank(*at))
            ++at;
        const char* const start = at;
        const char* const limit =
            end - start > std::ptrdiff_t{kMaxNumberText} ? start + kMaxNumberText : end;
        while (at != limit && !IsBlank(*at))
            ++at;
        at_ = at;
        if (start == end)
            return std::nullopt;
        return std::string_view(start, static_cast<std::size_t>(at - start));
    }

    std::optional<std::int32_t> ReadInteger() {
        const auto number = NumberText();
        return number ? ParseInteger(*number) : std::optional<std::int32_t>{0};
    }

    std::optional<double> ReadDate() {
        const auto number = NumberText();
        return number ? ParseDate(*number) : std::optional<double>{0.0};
    }

    // A CR is always a character of its own, so the line ends at the next CR
    // byte, and at the LF that follows it.
    void SkipLineEnd() {
        const char* const end = end_;
        // memchr takes no null pointer, which the bytes of an empty file may be.
        const auto* const cr =
            at_ == end ? nullptr
                       : static_cast<const char*>(
                             std::memchr(at_, '\r', static_cast<std::size_t>(end - at_)));
        if (cr == nullptr) {
            at_ = end;
            return;
        }
        at_ = cr + 1 != end && cr[1] == '\n' ? cr + 2 : cr + 1;
    }

    // Sets `out` to the name without the blanks at its ends, in the storage
    // `out` already has when there is room.
    static void AssignTrimmed(QString& out, std::string_view name, bool ascii) {
        const char* begin = name.data();
        const char* end = begin + name.size();
        while (begin != end && IsBlank(*begin))
            ++begin;
        while (end != begin && IsBlank(end[-1]))
            --end;
        if (begin == end) {
            if (!out.isEmpty())
                out.resize(0);
            return;
        }
        if (ascii) {
            out.resize(static_cast<qsizetype>(end - begin));
            QChar* to = out.data();
            for (const char* from = begin; from != end; ++from, ++to)
                *to = QChar(static_cast<char16_t>(*from));
            return;
        }
        // Each character is one UTF-16 unit, or two beyond the first plane.
        std::array<char16_t, 2 * kNameLength> units;
        std::size_t count = 0;
        const std::string_view trimmed(begin, static_cast<std::size_t>(end - begin));
        for (std::size_t i = 0; i < trimmed.size();) {
            const FileCharacter c = DecodeAt(trimmed, i);
            i += c.length;
            if (QChar::requiresSurrogates(c.code)) {
                units[count++] = QChar::highSurrogate(c.code);
                units[count++] = QChar::lowSurrogate(c.code);
            } else {
                units[count++] = static_cast<char16_t>(c.code);
            }
        }
        out.resize(static_cast<qsizetype>(count));
        std::copy_n(units.data(), count, out.data());
    }

    const char* at_;
    const char* end_;
};

} // namespace

bool ParseRecords(QByteArrayView bytes, BestPlayers& players) {
    RecordsReader reader(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        for (int rank = 1; rank <= kRanks; ++rank) {
            if (!reader.ReadEntry(players.Recs(level, rank)))
                return false;
        }
    }
    return true;
}

std::optional<BestPlayers> ParseRecords(QByteArrayView bytes) {
    std::optional<BestPlayers> players(std::in_place);
    if (!ParseRecords(bytes, *players))
        return std::nullopt;
    return players;
}

// ---- The file --------------------------------------------------------------

namespace {

// The file's bytes, or nothing when it cannot be opened or read, or is larger
// than a records file can be.
std::optional<QByteArray> ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(kMaxRecordsFileSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxRecordsFileSize)
        return std::nullopt;
    return bytes;
}

// Moves the unreadable file at `path` to `path` + ".bad", replacing an older
// one there. Returns an empty string on success, otherwise a message for the
// error box.
QString KeepAside(const QString& path) {
    const QString kept = path + QStringLiteral(".bad");
    QFile::remove(kept);
    QFile file(path);
    if (!file.rename(kept)) {
        return QStringLiteral("Unable to keep %1 aside as %2: %3")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(kept),
                 file.errorString());
    }
    std::fprintf(stderr, "Drupo: %s could not be read; it is kept as %s\n",
                 qUtf8Printable(QDir::toNativeSeparators(path)),
                 qUtf8Printable(QDir::toNativeSeparators(kept)));
    return {};
}

} // namespace

void LeArqRec(BestPlayers& players, const QString& path) {
    players.UnreadRecordsFile.clear();
    const std::optional<QByteArray> bytes = ReadBytes(path);
    const std::optional<BestPlayers> read = bytes ? ParseRecords(*bytes) : std::nullopt;
    if (!read) {
        players.EmptyAll();
        // A missing file is the first run, and holds nothing to keep.
        if (QFileInfo::exists(path))
            players.UnreadRecordsFile = QFileInfo(path).absoluteFilePath();
        return;
    }
    for (int level = kFirstLevel; level <= kLastLevel; ++level)
        for (int rank = 1; rank <= kRanks; ++rank)
            players.Recs(level, rank) = read->Recs(level, rank);
}

QString GravaArqRec(const BestPlayers& players, const QString& path) {
    QSaveFile file(path);
    const auto failure = [&] {
        return QStringLiteral("Unable to write to %1: %2")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), file.errorString());
    };
    // Unbuffered, so that a write the disk takes only in part shows here:
    // a buffered QSaveFile would commit the short file without complaint.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure();

    // An uncommitted QSaveFile discards its temporary file, so an early
    // return leaves the previous file as it was.
    const QByteArray content = FormatRecords(players);
    for (qsizetype done = 0; done < content.size();) {
        const qint64 written = file.write(content.constData() + done, content.size() - done);
        if (written <= 0)
            return failure();
        done += written;
    }

    // Only once the new file is written in full: should that fail, the
    // unreadable file stays where it is for the next write.
    const QString target = QFileInfo(path).absoluteFilePath();
    if (!players.UnreadRecordsFile.isEmpty() && players.UnreadRecordsFile == target) {
        // Gone since it was read, it leaves nothing to keep.
        if (QFileInfo::exists(target)) {
            const QString error = KeepAside(target);
            if (!error.isEmpty())
                return error;
        }
        players.UnreadRecordsFile.clear();
    }
    if (!file.commit())
        return failure();
    return {};
}

} // namespace drupo
