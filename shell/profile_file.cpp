// Our own reader/writer of profile (INI) files.
#include "profile_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace drupo {

namespace {

const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");

bool IsAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0; });
}

// Values are UTF-8; a line that is not valid UTF-8 (an older single-byte file)
// is taken as Latin-1 so that it still reads.
QString DecodeLine(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

// Where a line's name and value lie in its text, and so what kind it is.
struct LineParts {
    ProfileLineKind kind = ProfileLineKind::Other;
    qsizetype nameBegin = 0;
    qsizetype nameSize = 0;
    qsizetype valueBegin = 0;
    qsizetype valueSize = 0;
};

// `text` is a line's text, as QLatin1StringView for an ASCII line or
// QStringView for a decoded one; blanks are what QChar::isSpace() says.
template <typename Text>
LineParts SplitLine(Text text) {
    const auto isSpace = [&](qsizetype i) { return QChar(text[i]).isSpace(); };
    const auto trim = [&](qsizetype& begin, qsizetype& end) {
        while (begin < end && isSpace(begin))
            ++begin;
        while (end > begin && isSpace(end - 1))
            --end;
    };
    const auto find = [&](qsizetype from, qsizetype end, char16_t c) {
        for (; from < end; ++from) {
            if (QChar(text[from]).unicode() == c)
                return from;
        }
        return qsizetype{-1};
    };
    qsizetype begin = 0;
    qsizetype end = text.size();
    trim(begin, end);
    LineParts parts;
    if (begin == end || QChar(text[begin]) == u';')
        return parts;
    if (QChar(text[begin]) == u'[') {
        const qsizetype close = find(begin, end, u']');
        if (close > begin) {
            qsizetype nameBegin = begin + 1;
            qsizetype nameEnd = close;
            trim(nameBegin, nameEnd);
            parts = {ProfileLineKind::Section, nameBegin, nameEnd - nameBegin, 0, 0};
        }
        return parts;
    }
    const qsizetype equals = find(begin, end, u'=');
    if (equals <= begin)
        return parts;
    qsizetype nameBegin = begin;
    qsizetype nameEnd = equals;
    trim(nameBegin, nameEnd);
    if (nameBegin == nameEnd)
        return parts;
    qsizetype valueBegin = equals + 1;
    qsizetype valueEnd = end;
    trim(valueBegin, valueEnd);
    return {ProfileLineKind::Key, nameBegin, nameEnd - nameBegin, valueBegin,
            valueEnd - valueBegin};
}

// A line break inside a value would split it into lines of its own.
QByteArray KeyLine(const QString& key, QString value) {
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    return key.toUtf8() + '=' + value.toUtf8();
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
bool ParseInteger(const QString& text, int& result) {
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

void ProfileFile::Parse(QByteArrayView data) {
    if (data.startsWith(kBom)) {
        hasBom_ = true;
        data = data.sliced(kBom.size());
    }
    // The first line's end is the file's, also when the file is that one line.
    const qsizetype firstBreak = data.indexOf('\n');
    if ((firstBreak < 0 ? data : data.first(firstBreak)).endsWith('\r'))
        lineEnd_ = "\r\n";
    bytes_ = data.toByteArray();
    lines_.reserve(data.count('\n') + 1);
    for (qsizetype begin = 0; begin < bytes_.size();) {
        qsizetype end = bytes_.indexOf('\n', begin);
        const qsizetype next = end < 0 ? bytes_.size() : end + 1;
        if (end < 0)
            end = bytes_.size();
        // Only the line end written back is taken off: in a file of LF line
        // ends a line's own CR is part of it, and is kept.
        if (lineEnd_ == "\r\n" && end > begin && bytes_[end - 1] == '\r')
            --end;
        lines_.append(MakeLine(begin, end - begin));
        begin = next;
    }
}

ProfileFile::Line ProfileFile::AddLine(QByteArrayView bytes) {
    // A line written over stays behind in bytes_: the game writes a few keys.
    const qsizetype begin = bytes_.size();
    bytes_.append(bytes);
    return MakeLine(begin, bytes.size());
}

ProfileFile::Line ProfileFile::MakeLine(qsizetype begin, qsizetype size) const {
    Line line;
    line.begin = begin;
    line.size = size;
    const QByteArrayView bytes = QByteArrayView(bytes_).sliced(begin, size);
    LineParts parts;
    if (IsAscii(bytes)) {
        parts = SplitLine(QLatin1StringView(bytes.data(), bytes.size()));
        parts.nameBegin += begin;
        parts.valueBegin += begin;
    } else {
        line.decoded = DecodeLine(bytes);
        parts = SplitLine(QStringView(line.decoded));
    }
    line.kind = parts.kind;
    line.nameBegin = parts.nameBegin;
    line.nameSize = parts.nameSize;
    line.valueBegin = parts.valueBegin;
    line.valueSize = parts.valueSize;
    return line;
}

bool ProfileFile::NameIs(const Line& line, QStringView name) const {
    if (line.decoded.isNull()) {
        const QLatin1StringView own(bytes_.constData() + line.nameBegin, line.nameSize);
        return name.compare(own, Qt::CaseInsensitive) == 0;
    }
    return QStringView(line.decoded)
               .sliced(line.nameBegin, line.nameSize)
               .compare(name, Qt::CaseInsensitive) == 0;
}

QString ProfileFile::NameOf(const Line& line) const {
    if (line.decoded.isNull())
        return QString::fromLatin1(bytes_.constData() + line.nameBegin, line.nameSize);
    return line.decoded.sliced(line.nameBegin, line.nameSize);
}

QString ProfileFile::ValueOf(const Line& line) const {
    if (line.decoded.isNull())
        return QString::fromLatin1(bytes_.constData() + line.valueBegin, line.valueSize);
    return line.decoded.sliced(line.valueBegin, line.valueSize);
}

ProfileFile::Range ProfileFile::FindSection(QStringView section) const {
    Range range{-1, lines_.size()};
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind != ProfileLineKind::Section)
            continue;
        if (range.header >= 0) {
            range.end = i;
            break;
        }
        if (NameIs(line, section))
            range.header = i;
    }
    return range;
}

qsizetype ProfileFile::FindKey(Range range, QStringView key) const {
    if (range.header < 0)
        return -1;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        const Line& line = lines_[i];
        if (line.kind == ProfileLineKind::Key && NameIs(line, key))
            return i;
    }
    return -1;
}

QString ProfileFile::ReadString(const QString& section, const QString& key,
                                const QString& defaultValue) const {
    const qsizetype index = FindKey(FindSection(section), key);
    if (index < 0)
        return defaultValue;
    return ValueOf(lines_[index]);
}

int ProfileFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    int value = 0;
    if (!ParseInteger(ReadString(section, key, QString()), value))
        return defaultValue;
    return value;
}

void ProfileFile::WriteString(const QString& section, const QString& key, const QString& value) {
    const Range range = FindSection(section);
    if (range.header < 0) {
        lines_.append(AddLine('[' + section.toUtf8() + ']'));
        lines_.append(AddLine(KeyLine(key, value)));
        return;
    }
    const qsizetype index = FindKey(range, key);
    if (index >= 0) {
        lines_[index] = AddLine(KeyLine(NameOf(lines_[index]), value));
        return;
    }
    // After the section's last key, so that blank lines and comments that close
    // the section stay where they are.
    qsizetype insertAt = range.header + 1;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (lines_[i].kind == ProfileLineKind::Key)
            insertAt = i + 1;
    }
    lines_.insert(insertAt, AddLine(KeyLine(key, value)));
}

void ProfileFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

QByteArray ProfileFile::ToBytes() const {
    QByteArray data;
    data.reserve(kBom.size() + bytes_.size() + lines_.size() * lineEnd_.size());
    if (hasBom_)
        data += kBom;
    for (const Line& line : lines_) {
        data.append(bytes_.constData() + line.begin, line.size);
        data += lineEnd_;
    }
    return data;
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
