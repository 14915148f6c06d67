// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Our own reader/writer of profile (INI) files.
#include "profile_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cstring>
#include <limits>

namespace drupo {

namespace {

const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");

bool IsAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0; });
}

// Values are UTF-8; a line that is not valid UTF-8 (an older single-byte file)
// is taken as Latin-1 so that it still reads. Writes the text to `out`, which
// has room for one UTF-16 unit per byte, and returns its end.
QChar* DecodeLine(QByteArrayView bytes, QChar* out) {
    // Most lines are short and ASCII, read quicker here than by a decoder.
    if (IsAscii(bytes))
        return std::transform(bytes.begin(), bytes.end(), out,
                              [](char c) { return QChar(static_cast<char16_t>(c)); });
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QChar* const end = utf8.appendToBuffer(out, bytes);
    if (!utf8.hasError())
        return end;
    QStringDecoder latin1(QStringDecoder::Latin1, QStringDecoder::Flag::Stateless);
    return latin1.appendToBuffer(out, bytes);
}

// Appends `text` encoded as UTF-8.
void AppendUtf8(QByteArray& out, QStringView text) {
    if (!std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        out += text.toUtf8();
        return;
    }
    const qsizetype at = out.size();
    out.resize(at + text.size());
    std::transform(text.begin(), text.end(), out.data() + at,
                   [](QChar c) { return static_cast<char>(c.unicode()); });
}

// Where a line's name and value lie in its text, and so what kind it is.
struct LineParts {
    ProfileLineKind kind = ProfileLineKind::Other;
    qsizetype nameBegin = 0;
    qsizetype nameSize = 0;
    qsizetype valueBegin = 0;
    qsizetype valueSize = 0;
};

// Splits a line's decoded text; blanks are what QChar::isSpace() says.
LineParts SplitLine(QStringView line) {
    const auto offset = [&](QStringView part) { return qsizetype(part.data() - line.data()); };
    const QStringView text = line.trimmed();
    if (text.isEmpty() || text.front() == u';')
        return {};
    if (text.front() == u'[') {
        const qsizetype close = text.indexOf(u']');
        if (close < 0)
            return {};
        const QStringView name = text.sliced(1, close - 1).trimmed();
        return {ProfileLineKind::Section, offset(name), name.size(), 0, 0};
    }
    const qsizetype equals = text.indexOf(u'=');
    if (equals <= 0)
        return {};
    const QStringView name = text.first(equals).trimmed();
    const QStringView value = text.sliced(equals + 1).trimmed();
    return {ProfileLineKind::Key, offset(name), name.size(), offset(value), value.size()};
}

int DigitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    int digit = -1;
    if (u >= u'0' && u <= u'9')
        digit = u - u'0';
    else if (u >= u'a' && u <= u'f')
        digit = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        digit = u - u'A' + 10;
    return digit < base ? digit : -1;
}

// Decimal with an optional sign, or "0x"/"0X" and hexadecimal digits.
bool ParseInteger(QStringView text, int& result) {
    qsizetype i = 0;
    int base = 10;
    bool negative = false;
    if (text.size() >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        base = 16;
        i = 2;
    } else if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        i = 1;
    }
    if (i == text.size())
        return false;
    const qint64 limit = negative ? -qint64(std::numeric_limits<int>::min())
                                  : qint64(std::numeric_limits<int>::max());
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0)
            return false;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return false;
    }
    result = int(negative ? -magnitude : magnitude);
    return true;
}

} // namespace

ProfileFile::ProfileFile(QString path) : path_(std::move(path)) {
    QFile file(path_);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        unreadable_ = true;
        return;
    }
    const QByteArray data = file.read(kMaxProfileFileSize + 1);
    if (file.error() != QFileDevice::NoError || data.size() > kMaxProfileFileSize) {
        unreadable_ = true;
        return;
    }
    Parse(data);
}

ProfileFile ProfileFile::FromBytes(QByteArrayView bytes) {
    ProfileFile file;
    file.Parse(bytes);
    return file;
}

void ProfileFile::ReadBytes(QByteArrayView bytes) {
    bytes_.resize(0);
    text_.resize(0);
    lines_.clear();
    sections_.clear();
    crLf_ = false;
    hasBom_ = false;
    unreadable_ = false;
    Parse(bytes);
}

void ProfileFile::Parse(QByteArrayView data) {
    if (data.startsWith(kBom)) {
        hasBom_ = true;
        data = data.sliced(kBom.size());
    }
    // The first line's end is the file's, also when the file is that one line.
    const qsizetype firstBreak = data.indexOf('\n');
    if ((firstBreak < 0 ? data : data.first(firstBreak)).endsWith('\r'))
        crLf_ = true;
    // All with room for the few lines the game writes.
    constexpr qsizetype kRoom = 256;
    bytes_.reserve(data.size() + kRoom);
    bytes_.append(data);
    text_.reserve(data.size() + kRoom);
    lines_.reserve(data.count('\n') + 5);
    sections_.reserve(data.count('[') + 2);
    // A file of ASCII, the usual one, is its text: each line lies in text_
    // where it lies in bytes_. Any other file is decoded line by line.
    const bool ascii = IsAscii(data);
    if (ascii)
        text_.append(QLatin1StringView(data.data(), data.size()));
    else
        text_.resize(data.size()); // one UTF-16 unit a byte is room enough
    qsizetype textEnd = 0;
    const char* const bytes = bytes_.constData();
    for (qsizetype begin = 0; begin < bytes_.size();) {
        const void* const lineFeed = std::memchr(bytes + begin, '\n', bytes_.size() - begin);
        qsizetype end = lineFeed ? static_cast<const char*>(lineFeed) - bytes : bytes_.size();
        const qsizetype next = lineFeed ? end + 1 : end;
        // Only the line end written back is taken off: in a file of LF line
        // ends a line's own CR is part of it, and is kept.
        if (crLf_ && end > begin && bytes[end - 1] == '\r')
            --end;
        const qsizetype textBegin = ascii ? begin : textEnd;
        textEnd = ascii ? end : DecodeInto(begin, end - begin, textBegin);
        lines_.push_back(ReadLine(begin, end - begin, textBegin, textEnd));
        if (lines_.back().kind == ProfileLineKind::Section)
            sections_.push_back(static_cast<qsizetype>(lines_.size()) - 1);
        begin = next;
    }
    if (!ascii)
        text_.truncate(textEnd);
}

qsizetype ProfileFile::DecodeInto(qsizetype begin, qsizetype size, qsizetype at) {
    QChar* const out = text_.data() + at;
    return at + (DecodeLine(QByteArrayView(bytes_).sliced(begin, size), out) - out);
}

ProfileFile::Line ProfileFile::ReadLine(qsizetype begin, qsizetype size, qsizetype textBegin,
                                        qsizetype textEnd) const {
    const LineParts parts = SplitLine(QStringView(text_).sliced(textBegin, textEnd - textBegin));
    Line line;
    line.kind = parts.kind;
    line.begin = begin;
    line.size = size;
    line.nameBegin = textBegin + parts.nameBegin;
    line.nameSize = parts.nameSize;
    line.valueBegin = textBegin + parts.valueBegin;
    line.valueSize = parts.valueSize;
    return line;
}

ProfileFile::Line ProfileFile::ReadAddedLine(qsizetype begin) {
    const qsizetype size = bytes_.size() - begin;
    const qsizetype textBegin = text_.size();
    text_.resize(textBegin + size);
    const qsizetype textEnd = DecodeInto(begin, size, textBegin);
    text_.truncate(textEnd);
    return ReadLine(begin, size, textBegin, textEnd);
}

ProfileFile::Line ProfileFile::AddSectionLine(QStringView section) {
    const qsizetype begin = bytes_.size();
    bytes_ += '[';
    AppendUtf8(bytes_, section);
    bytes_ += ']';
    return ReadAddedLine(begin);
}

ProfileFile::Line ProfileFile::AddKeyLine(QStringView key, QStringView value) {
    // Both are encoded before the line is read into text_, where `key` may lie.
    const qsizetype begin = bytes_.size();
    AppendUtf8(bytes_, key);
    bytes_ += '=';
    const qsizetype valueBegin = bytes_.size();
    AppendUtf8(bytes_, value);
    // A line break inside a value would split it into lines of its own.
    std::replace_if(
        bytes_.begin() + valueBegin, bytes_.end(), [](char c) { return c == '\r' || c == '\n'; },
        ' ');
    return ReadAddedLine(begin);
}

QStringView ProfileFile::NameOf(const Line& line) const {
    return QStringView(text_).sliced(line.nameBegin, line.nameSize);
}

QStringView ProfileFile::ValueOf(const Line& line) const {
    return QStringView(text_).sliced(line.valueBegin, line.valueSize);
}

// Names match without regard to case. Folding keeps every character's length
// in UTF-16, so names of other lengths never match, and are not compared.
bool ProfileFile::NameIs(const Line& line, QStringView name) const {
    return line.nameSize == name.size() &&
           QStringView(text_.constData() + line.nameBegin, line.nameSize)
                   .compare(name, Qt::CaseInsensitive) == 0;
}

ProfileFile::Range ProfileFile::FindSection(QStringView section) const {
    const Line* const lines = lines_.data();
    const auto count = static_cast<qsizetype>(sections_.size());
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype header = sections_[i];
        if (NameIs(lines[header], section)) {
            const qsizetype end =
                i + 1 < count ? sections_[i + 1] : static_cast<qsizetype>(lines_.size());
            return {header, end};
        }
    }
    return {-1, static_cast<qsizetype>(lines_.size())};
}

qsizetype ProfileFile::FindKey(Range range, QStringView key) const {
    if (range.header < 0)
        return -1;
    const Line* const lines = lines_.data();
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (lines[i].kind == ProfileLineKind::Key && NameIs(lines[i], key))
            return i;
    }
    return -1;
}

std::optional<QStringView> ProfileFile::Value(QStringView section, QStringView key) const {
    const qsizetype index = FindKey(FindSection(section), key);
    if (index < 0)
        return std::nullopt;
    return ValueOf(lines_[index]);
}

QString ProfileFile::ReadString(QStringView section, QStringView key,
                                const QString& defaultValue) const {
    const std::optional<QStringView> value = Value(section, key);
    return value ? value->toString() : defaultValue;
}

int ProfileFile::ReadInteger(QStringView section, QStringView key, int defaultValue) const {
    const std::optional<QStringView> text = Value(section, key);
    int value = 0;
    if (!text || !ParseInteger(*text, value))
        return defaultValue;
    return value;
}

void ProfileFile::InsertLine(qsizetype at, const Line& line) {
    lines_.insert(lines_.begin() + at, line);
    const auto later = std::lower_bound(sections_.begin(), sections_.end(), at);
    for (auto header = later; header != sections_.end(); ++header)
        ++*header;
    if (line.kind == ProfileLineKind::Section)
        sections_.insert(later, at);
}

void ProfileFile::ReplaceKeyLine(qsizetype at, const Line& line) {
    assert(lines_[at].kind == ProfileLineKind::Key);
    lines_[at] = line;
    if (line.kind == ProfileLineKind::Section)
        sections_.insert(std::lower_bound(sections_.begin(), sections_.end(), at), at);
}

void ProfileFile::WriteString(QStringView section, QStringView key, QStringView value) {
    const Range range = FindSection(section);
    if (range.header < 0) {
        const auto end = static_cast<qsizetype>(lines_.size());
        InsertLine(end, AddSectionLine(section));
        InsertLine(end + 1, AddKeyLine(key, value));
        return;
    }
    const qsizetype index = FindKey(range, key);
    if (index >= 0) {
        // The key keeps the file's own spelling.
        ReplaceKeyLine(index, AddKeyLine(NameOf(lines_[index]), value));
        return;
    }
    // After the section's last key, so that blank lines and comments that close
    // the section stay where they are.
    qsizetype insertAt = range.header + 1;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (lines_[i].kind == ProfileLineKind::Key)
            insertAt = i + 1;
    }
    InsertLine(insertAt, AddKeyLine(key, value));
}

void ProfileFile::WriteInteger(QStringView section, QStringView key, int value) {
    std::array<char, 12> digits{};
    char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    std::array<char16_t, 12> text{};
    std::copy(digits.data(), end, text.begin());
    WriteString(section, key, QStringView(text.data(), end - digits.data()));
}

QByteArray ProfileFile::ToBytes() const {
    QByteArray data;
    ToBytes(data);
    return data;
}

void ProfileFile::ToBytes(QByteArray& out) const {
    const QByteArrayView lineEnd = crLf_ ? "\r\n" : "\n";
    qsizetype size = hasBom_ ? kBom.size() : 0;
    for (const Line& line : lines_)
        size += line.size + lineEnd.size();
    out.resize(size);
    char* data = out.data();
    if (hasBom_)
        data = std::copy(kBom.begin(), kBom.end(), data);
    for (const Line& line : lines_) {
        data = std::copy_n(bytes_.constData() + line.begin, line.size, data);
        data = std::copy(lineEnd.begin(), lineEnd.end(), data);
    }
}

bool ProfileFile::Save() {
    if (unreadable_)
        return false;
    if (path_.isEmpty())
        return false;
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    const QByteArray data = ToBytes();
    // Unbuffered, so that a short write (a full disk) shows here: a buffered
    // one is flushed inside commit(), which then renames a truncated file.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(data) != data.size())
        return false; // the unfinished temporary file is discarded with `file`
    return file.commit();
}

} // namespace drupo
