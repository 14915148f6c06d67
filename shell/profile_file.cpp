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

// Values are UTF-8; a line that is not valid UTF-8 (an older single-byte file)
// is taken as Latin-1 so that it still reads.
QString DecodeLine(const QByteArray& bytes) {
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0; }))
        return QString::fromLatin1(bytes); // ASCII, the common case
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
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

ProfileFile::Line ProfileFile::MakeLine(QByteArray bytes) {
    Line line;
    line.bytes = std::move(bytes);
    const QString text = DecodeLine(line.bytes).trimmed();
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close > 0) {
            line.kind = Line::Kind::Section;
            line.name = text.mid(1, close - 1).trimmed();
        }
        return line;
    }
    if (text.startsWith(u';'))
        return line;
    const qsizetype equals = text.indexOf(u'=');
    if (equals <= 0)
        return line;
    const QString name = text.left(equals).trimmed();
    if (name.isEmpty())
        return line;
    line.kind = Line::Kind::Key;
    line.name = name;
    line.value = text.mid(equals + 1).trimmed();
    return line;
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
    QList<QByteArray> lines = data.toByteArray().split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    lines_.reserve(lines.size());
    for (QByteArray& line : lines) {
        // Only the line end written back is taken off: in a file of LF line
        // ends a line's own CR is part of it, and is kept.
        if (lineEnd_ == "\r\n" && line.endsWith('\r'))
            line.chop(1);
        lines_.append(MakeLine(std::move(line)));
    }
}

ProfileFile::Range ProfileFile::FindSection(const QString& section) const {
    Range range{-1, lines_.size()};
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind != Line::Kind::Section)
            continue;
        if (range.header >= 0) {
            range.end = i;
            break;
        }
        if (SameName(line.name, section))
            range.header = i;
    }
    return range;
}

qsizetype ProfileFile::FindKey(Range range, const QString& key) const {
    if (range.header < 0)
        return -1;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        const Line& line = lines_[i];
        if (line.kind == Line::Kind::Key && SameName(line.name, key))
            return i;
    }
    return -1;
}

QString ProfileFile::ReadString(const QString& section, const QString& key,
                                const QString& defaultValue) const {
    const qsizetype index = FindKey(FindSection(section), key);
    if (index < 0)
        return defaultValue;
    return lines_[index].value;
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
        lines_.append(MakeLine('[' + section.toUtf8() + ']'));
        lines_.append(MakeLine(KeyLine(key, value)));
        return;
    }
    const qsizetype index = FindKey(range, key);
    if (index >= 0) {
        lines_[index] = MakeLine(KeyLine(lines_[index].name, value));
        return;
    }
    // After the section's last key, so that blank lines and comments that close
    // the section stay where they are.
    qsizetype insertAt = range.header + 1;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (lines_[i].kind == Line::Kind::Key)
            insertAt = i + 1;
    }
    lines_.insert(insertAt, MakeLine(KeyLine(key, value)));
}

void ProfileFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

QByteArray ProfileFile::ToBytes() const {
    QByteArray data;
    if (hasBom_)
        data += kBom;
    for (const Line& line : lines_)
        data += line.bytes + lineEnd_;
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
