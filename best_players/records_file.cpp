// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Reading and writing the records file "DRUPO.REC".
#include "records_file.h"

#include "ranking.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QSaveFile>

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

// The file's text: each valid UTF-8 sequence is its character, and any other
// byte its Windows-1252 character, so that single-byte names still read.
QString DecodeRecordsText(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (lead >= 0x80 && i + length <= bytes.size() && bytes.sliced(i, length).isValidUtf8()) {
            text += QString::fromUtf8(bytes.sliced(i, length));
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
std::optional<std::int32_t> ParseInteger(QStringView text) {
    const bool hex = text.startsWith(u'$');
    QByteArray digits = text.sliced(hex ? 1 : 0).toLatin1(); // beyond Latin-1: '?'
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
    if (error != std::errc{} || value > (hex ? 0xFFFF'FFFFu : 0x7FFF'FFFFu))
        return std::nullopt;
    if (hex)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    const auto magnitude = static_cast<std::int32_t>(value);
    return negative ? -magnitude : magnitude;
}

// A decimal number: a digit before the point, an optional exponent.
std::optional<double> ParseDate(QStringView text) {
    static const QRegularExpression number(QRegularExpression::anchoredPattern(
        QStringLiteral("([+-]?)([0-9]+)(?:\\.([0-9]*))?(?:[eE]([+-]?[0-9]+))?")));
    const QRegularExpressionMatch match = number.match(text);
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
        const std::optional<std::int32_t> scoreValue = score ? ParseInteger(*score) : 0;
        const std::optional<QStringView> left = NumberText();
        const std::optional<std::int32_t> leftValue = left ? ParseInteger(*left) : 0;
        const std::optional<QStringView> date = NumberText();
        const std::optional<double> dateValue = date ? ParseDate(*date) : 0.0;
        SkipLineEnd();
        if (!scoreValue || !leftValue || !dateValue)
            return std::nullopt;

        while (!name.isEmpty() && IsBlank(name.front()))
            name = name.sliced(1);
        while (!name.isEmpty() && IsBlank(name.back()))
            name.chop(1);
        return TRecEntry{name.toString(), *scoreValue, *leftValue, *dateValue};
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

// ---- The file --------------------------------------------------------------

namespace {

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// `path` made absolute, with its links followed to the file they lead to,
// which need not exist yet.
QString ResolvedPath(const QString& path) {
    QFileInfo info(QFileInfo(path).absoluteFilePath());
    for (int links = 0; links < 40 && info.isSymLink(); ++links)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

// The file's bytes, or nothing and why when it cannot be opened or read, or
// is larger than a records file can be.
std::optional<QByteArray> ReadBytes(const QString& path, QString& reason) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.read(kMaxRecordsFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return std::nullopt;
    }
    if (bytes.size() > kMaxRecordsFileSize) {
        reason = QCoreApplication::translate("RecordsFile", "it is too large to be a records file");
        return std::nullopt;
    }
    return bytes;
}

// Moves the unreadable file at `path` to the first of `path` + ".bad",
// ".bad.1", ".bad.2"... that is free, and says where in `kept`. Returns an
// empty string on success, otherwise why it failed.
QString KeepAside(const QString& path, QString& kept) {
    kept = path + QStringLiteral(".bad");
    for (int n = 1; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = path + QStringLiteral(".bad.%1").arg(n);
    // Qt renames without replacing: a file that took the name meanwhile stays.
    QFile file(path);
    return file.rename(kept) ? QString() : file.errorString();
}

bool IsEmptyEntry(const TRecEntry& entry) {
    return RecordLine(entry) == RecordLine(TRecEntry{});
}

// Ranks into `players` each entry of `theirs` that it does not hold, as the
// game ranks a new entry; an entry in both, as the file holds it, counts once.
void MergeInto(BestPlayers& players, const BestPlayers& theirs) {
    const int galleryPos = players.GalleryPos;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        QList<QByteArray> ours;
        for (int rank = 1; rank <= kRanks; ++rank)
            ours.append(RecordLine(players.Recs(level, rank)));
        for (int rank = 1; rank <= kRanks; ++rank) {
            const TRecEntry& entry = theirs.Recs(level, rank);
            if (IsEmptyEntry(entry) || ours.removeOne(RecordLine(entry)))
                continue;
            AtualizaGaleria(players, level, entry.Score, entry.Left, entry.Date);
            if (players.GalleryPos != kNoEntry)
                players.Recs(level, players.GalleryPos).Name = entry.Name;
        }
    }
    players.GalleryPos = galleryPos;
}

} // namespace

QString LeArqRec(BestPlayers& players, const QString& path) {
    const QString file = ResolvedPath(path);
    players.EmptyAll();
    players.RecordsFilePath = file;
    players.RecordsFileBytes.clear();
    players.RecordsFileUnread = false;
    const QFileInfo info(file);
    if (!info.exists())
        return {}; // the first run
    // Opening a FIFO would wait for a writer, and a device is no records file.
    if (!info.isFile()) {
        return QCoreApplication::translate("RecordsFile",
                                           "The best-players file %1 could not be read: it is not "
                                           "a regular file. It was left as it is, and the "
                                           "best-players tables start empty.")
            .arg(Native(file));
    }
    QString reason;
    const std::optional<QByteArray> bytes = ReadBytes(file, reason);
    const std::optional<BestPlayers> read = bytes ? ParseRecords(*bytes) : std::nullopt;
    if (read) {
        for (int level = kFirstLevel; level <= kLastLevel; ++level)
            for (int rank = 1; rank <= kRanks; ++rank)
                players.Recs(level, rank) = read->Recs(level, rank);
        players.RecordsFileBytes = *bytes;
        return {};
    }
    if (bytes)
        reason = QCoreApplication::translate("RecordsFile", "it holds a malformed number");
    QString kept;
    const QString keptError = KeepAside(file, kept);
    if (!keptError.isEmpty()) {
        players.RecordsFileUnread = true;
        return QCoreApplication::translate("RecordsFile",
                                           "The best-players file %1 could not be read (%2), nor "
                                           "kept aside as %3 (%4). The best-players tables start "
                                           "empty.")
            .arg(Native(file), reason, Native(kept), keptError);
    }
    return QCoreApplication::translate("RecordsFile",
                                       "The best-players file %1 could not be read (%2). It was "
                                       "kept as %3, and the best-players tables start empty.")
        .arg(Native(file), reason, Native(kept));
}

QString GravaArqRec(BestPlayers& players, const QString& path) {
    const QString file = ResolvedPath(path);
    const auto failure = [&](const QString& reason) {
        return QCoreApplication::translate("RecordsFile", "Unable to write to %1: %2")
            .arg(Native(file), reason);
    };
    if (QFileInfo::exists(file) && !QFileInfo(file).isFile())
        return failure(QCoreApplication::translate("RecordsFile", "not a regular file"));

    if (players.RecordsFilePath == file && QFileInfo::exists(file)) {
        QString kept;
        if (players.RecordsFileUnread) {
            const QString error = KeepAside(file, kept);
            if (!error.isEmpty())
                return failure(error);
            players.RecordsFileUnread = false;
        } else {
            // Another game wrote it since: its entries join ours. One that it
            // left unreadable is kept aside as this game's own would be.
            QString reason;
            const std::optional<QByteArray> onDisk = ReadBytes(file, reason);
            if (onDisk && *onDisk != players.RecordsFileBytes) {
                if (const std::optional<BestPlayers> theirs = ParseRecords(*onDisk))
                    MergeInto(players, *theirs);
                else
                    KeepAside(file, kept);
            }
        }
    }

    QSaveFile save(file);
    // Unbuffered, so that a write the disk takes only in part shows here:
    // a buffered QSaveFile would commit the short file without complaint.
    if (!save.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(save.errorString());
    // An uncommitted QSaveFile discards its temporary file, so an early
    // return leaves the previous file as it was.
    const QByteArray content = FormatRecords(players);
    for (qsizetype done = 0; done < content.size();) {
        const qint64 written = save.write(content.constData() + done, content.size() - done);
        if (written <= 0)
            return failure(save.errorString());
        done += written;
    }
    if (!save.commit())
        return failure(save.errorString());
    players.RecordsFilePath = file;
    players.RecordsFileBytes = content;
    // What stands there now is this game's own file, whatever stood before.
    players.RecordsFileUnread = false;
    return {};
}

} // namespace drupo
