// Reading and writing the records file "DRUPO.REC".
#include "records_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace drupo {

namespace {

constexpr std::size_t kMaxNumberText = 32;
constexpr int kSignificantDigits = 15;

// ---- Writing ---------------------------------------------------------------

// A non-negative integer in base 10^9, least significant limb first: just
// enough arithmetic to print a double's exact decimal expansion.
class BigDecimal {
public:
    explicit BigDecimal(std::uint64_t value) {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    // Multiplies by base^exponent, a few factors at a time.
    void MultiplyByPower(std::uint32_t base, int exponent, std::uint32_t chunk, int chunkExponent) {
        for (; exponent >= chunkExponent; exponent -= chunkExponent)
            Multiply(chunk);
        for (; exponent > 0; --exponent)
            Multiply(base);
    }

    std::string Digits() const {
        std::string text = std::to_string(limbs_.back());
        for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
            const std::string limb = std::to_string(*it);
            text.append(9 - limb.size(), '0');
            text += limb;
        }
        return text;
    }

private:
    static constexpr std::uint64_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs_;
};

// The exact decimal digits of a finite positive double, without leading
// zeros, and the decimal exponent of the first of them.
std::string ExactDigits(double value, int& exponent10) {
    int exponent2 = 0;
    const double fraction = std::frexp(value, &exponent2);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent2 -= 53;
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++exponent2;
    }
    BigDecimal number(mantissa);
    if (exponent2 >= 0) {
        number.MultiplyByPower(2, exponent2, 1u << 29, 29);
        const std::string digits = number.Digits();
        exponent10 = static_cast<int>(digits.size()) - 1;
        return digits;
    }
    // mantissa * 2^-k == mantissa * 5^k / 10^k
    const int k = -exponent2;
    number.MultiplyByPower(5, k, 1'220'703'125u, 13);
    const std::string digits = number.Digits();
    exponent10 = static_cast<int>(digits.size()) - 1 - k;
    return digits;
}

} // namespace

QByteArray DateField(double date) {
    // The clock never gives a non-finite date; writing the empty date keeps
    // the file readable should one ever reach here.
    if (!std::isfinite(date))
        date = -1.0;

    std::string digits(kSignificantDigits, '0');
    int exponent10 = 0;
    if (date != 0.0) {
        const std::string exact = ExactDigits(std::fabs(date), exponent10);
        digits = exact.substr(0, kSignificantDigits);
        digits.append(kSignificantDigits - digits.size(), '0');
        if (exact.size() > kSignificantDigits && exact[kSignificantDigits] >= '5') {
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

    QByteArray field;
    field.reserve(23);
    field += (date < 0.0) ? '-' : ' ';
    field += digits[0];
    field += '.';
    field += QByteArray::fromStdString(digits.substr(1));
    field += 'E';
    field += exponent10 < 0 ? '-' : '+';
    field += QByteArray::number(std::abs(exponent10)).rightJustified(4, '0');
    return field;
}

QByteArray RecordLine(const TRecEntry& entry) {
    const QString name = StoredName(WithoutControlCharacters(entry.Name));
    const auto nameChars = static_cast<int>(name.toUcs4().size());
    QByteArray line(kNameLength - nameChars, ' ');
    line += name.toUtf8();
    line += ' ';
    line += QByteArray::number(entry.Score);
    line += ' ';
    line += QByteArray::number(entry.Left);
    line += ' ';
    line += DateField(entry.Date);
    line += "\r\n";
    return line;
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

// The file's characters: valid UTF-8 sequences are decoded, and any byte that
// does not start one is taken as a Latin-1 character.
std::u32string DecodeLeniently(QByteArrayView bytes) {
    std::u32string text;
    text.reserve(static_cast<std::size_t>(bytes.size()));
    const auto n = static_cast<std::size_t>(bytes.size());
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    for (std::size_t i = 0; i < n;) {
        const unsigned char lead = byte(i);
        std::size_t length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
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
        bool valid = length > 0 && i + length <= n;
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (byte(i + k) & 0xC0) == 0x80;
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        valid = valid && code >= least && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (valid) {
            text += code;
            i += length;
        } else {
            text += char32_t{lead};
            ++i;
        }
    }
    return text;
}

bool IsBlank(char32_t c) {
    return c <= 32;
}
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

int HexValue(char32_t c) {
    if (IsDigit(c))
        return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<int>(c - 'A' + 10);
    return -1;
}

std::optional<std::int32_t> ParseInteger(const std::u32string& text) {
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

std::optional<double> ParseDate(const std::u32string& text) {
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

    // All characters are now ASCII; std::from_chars takes no "+" sign.
    std::string ascii(text.begin(), text.end());
    const bool negative = ascii[0] == '-';
    const std::size_t skip = (ascii[0] == '+' || ascii[0] == '-') ? 1 : 0;
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(ascii.data() + skip, ascii.data() + ascii.size(), value);
    if (error == std::errc{} && end == ascii.data() + ascii.size())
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
    std::string significant;
    for (std::size_t at = firstNonZero; at < mantissaEnd; ++at) {
        if (text[at] != '.')
            significant += static_cast<char>(text[at]);
    }
    while (!significant.empty() && significant.back() == '0')
        significant.pop_back();
    if (order == 308 && significant <= "179769313486232") {
        constexpr double kLargest = std::numeric_limits<double>::max();
        return negative ? -kLargest : kLargest;
    }
    return std::nullopt;
}

class RecordsReader {
public:
    explicit RecordsReader(std::u32string text) : text_(std::move(text)) {}

    // Reads one entry and its line end; false on a malformed number.
    bool ReadEntry(TRecEntry& entry) {
        std::u32string name;
        while (name.size() < static_cast<std::size_t>(kNameLength) && !AtEnd() && Peek() != '\r')
            name += text_[pos_++];

        const auto score = ReadInteger();
        const auto left = ReadInteger();
        const auto date = ReadDate();
        SkipLineEnd();
        if (!score || !left || !date)
            return false;

        entry.Name = Trimmed(name);
        entry.Score = *score;
        entry.Left = *left;
        entry.Date = *date;
        return true;
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    char32_t Peek() const { return text_[pos_]; }

    // The next number's text, or nothing when only blanks remain.
    std::optional<std::u32string> NumberText() {
        while (!AtEnd() && IsBlank(Peek()))
            ++pos_;
        if (AtEnd())
            return std::nullopt;
        const std::size_t start = pos_;
        while (!AtEnd() && !IsBlank(Peek()) && pos_ - start < kMaxNumberText)
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    std::optional<std::int32_t> ReadInteger() {
        const auto number = NumberText();
        return number ? ParseInteger(*number) : std::optional<std::int32_t>{0};
    }

    std::optional<double> ReadDate() {
        const auto number = NumberText();
        return number ? ParseDate(*number) : std::optional<double>{0.0};
    }

    void SkipLineEnd() {
        while (!AtEnd()) {
            if (text_[pos_++] == '\r') {
                if (!AtEnd() && Peek() == '\n')
                    ++pos_;
                return;
            }
        }
    }

    static QString Trimmed(const std::u32string& name) {
        std::size_t begin = 0;
        std::size_t end = name.size();
        while (begin < end && IsBlank(name[begin]))
            ++begin;
        while (end > begin && IsBlank(name[end - 1]))
            --end;
        return QString::fromUcs4(name.data() + begin, static_cast<qsizetype>(end - begin));
    }

    std::u32string text_;
    std::size_t pos_ = 0;
};

} // namespace

std::optional<BestPlayers> ParseRecords(QByteArrayView bytes) {
    RecordsReader reader(DecodeLeniently(bytes));
    BestPlayers players;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        for (int rank = 1; rank <= kRanks; ++rank) {
            if (!reader.ReadEntry(players.Recs(level, rank)))
                return std::nullopt;
        }
    }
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
        const QString error = KeepAside(target);
        if (!error.isEmpty())
            return error;
        players.UnreadRecordsFile.clear();
    }
    if (!file.commit())
        return failure();
    return {};
}

} // namespace drupo
