// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Our own reader/writer of profile (INI) files.
#include "profile_file.h"

#include "integer_text.h"
#include "path_bytes.h"
#include "safe_file.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <sys/stat.h>

namespace drupo {

namespace {

const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");

// Values are UTF-8; a line that is not valid UTF-8 (an older single-byte file)
// is taken as Latin-1 so that it still reads.
QString DecodeLine(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

bool SameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Decimal with an optional sign, or "0x"/"0X" and hexadecimal digits, within an int.
constexpr IntegerSyntax kProfileIntegers{u"0x"};

} // namespace

ProfileFile::ProfileFile(QString path) : path_(std::move(path)) {
    const FileRead read = ReadRegularFile(path_, kMaxProfileFileSize);
    switch (read.problem) {
    case FileRead::Problem::None:
        Parse(read.bytes);
        return;
    case FileRead::Problem::Missing:
        return;
    case FileRead::Problem::NotRegular:
        // A FIFO or a device is no settings file.
        error_ = QCoreApplication::translate("ProfileFile", "not a regular file");
        break;
    case FileRead::Problem::TooLarge:
        error_ = QCoreApplication::translate("ProfileFile", "too large to be a settings file");
        break;
    case FileRead::Problem::Unreadable:
        error_ = read.reason;
        break;
    }
    unreadable_ = true;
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
    crLf_ = (firstBreak < 0 ? data : data.first(firstBreak)).endsWith('\r');
    while (!data.isEmpty()) {
        const qsizetype lineFeed = data.indexOf('\n');
        QByteArrayView line = lineFeed < 0 ? data : data.first(lineFeed);
        data = lineFeed < 0 ? QByteArrayView() : data.sliced(lineFeed + 1);
        // Only the line end written back is taken off: in a file of LF line
        // ends a line's own CR is part of it, and is kept.
        if (crLf_ && line.endsWith('\r'))
            line.chop(1);
        lines_.push_back(ReadLine(line.toByteArray()));
    }
}

ProfileFile::Line ProfileFile::ReadLine(QByteArray bytes) {
    Line line;
    line.bytes = std::move(bytes);
    const QString decoded = DecodeLine(line.bytes);
    const QStringView text = QStringView(decoded).trimmed();
    if (text.isEmpty() || text.front() == u';')
        return line;
    if (text.front() == u'[') {
        const qsizetype close = text.indexOf(u']');
        if (close > 0) {
            line.kind = Kind::Section;
            line.name = text.sliced(1, close - 1).trimmed().toString();
        }
        return line;
    }
    const qsizetype equals = text.indexOf(u'=');
    if (equals > 0) {
        line.kind = Kind::Key;
        line.name = text.first(equals).trimmed().toString();
        line.value = text.sliced(equals + 1).trimmed().toString();
    }
    return line;
}

std::optional<std::size_t> ProfileFile::FindSection(QStringView section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Section && SameName(lines_[i].name, section))
            return i;
    return std::nullopt;
}

std::optional<std::size_t> ProfileFile::FindKey(QStringView section, QStringView key) const {
    const std::optional<std::size_t> header = FindSection(section);
    if (!header)
        return std::nullopt;
    for (std::size_t i = *header + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i)
        if (lines_[i].kind == Kind::Key && SameName(lines_[i].name, key))
            return i;
    return std::nullopt;
}

QString ProfileFile::ReadString(QStringView section, QStringView key,
                                const QString& defaultValue) const {
    const std::optional<std::size_t> line = FindKey(section, key);
    return line ? lines_[*line].value : defaultValue;
}

int ProfileFile::ReadInteger(QStringView section, QStringView key, int defaultValue) const {
    const std::optional<std::size_t> line = FindKey(section, key);
    return line ? ParseInteger(lines_[*line].value, kProfileIntegers).value_or(defaultValue)
                : defaultValue;
}

void ProfileFile::WriteString(QStringView section, QStringView key, QStringView value) {
    // A line break inside a value would split it into lines of its own.
    QByteArray valueBytes = value.toUtf8();
    valueBytes.replace('\r', ' ').replace('\n', ' ');

    const std::optional<std::size_t> header = FindSection(section);
    if (!header) {
        lines_.push_back(ReadLine('[' + section.toUtf8() + ']'));
        lines_.push_back(ReadLine(key.toUtf8() + '=' + valueBytes));
        return;
    }
    if (const std::optional<std::size_t> existing = FindKey(section, key)) {
        // The key keeps the file's own spelling.
        Line& line = lines_[*existing];
        line = ReadLine(line.name.toUtf8() + '=' + valueBytes);
        return;
    }
    // After the section's last key, so that blank lines and comments that
    // close the section stay where they are.
    std::size_t insertAt = *header + 1;
    for (std::size_t i = *header + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i)
        if (lines_[i].kind == Kind::Key)
            insertAt = i + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt),
                  ReadLine(key.toUtf8() + '=' + valueBytes));
}

void ProfileFile::WriteInteger(QStringView section, QStringView key, int value) {
    WriteString(section, key, QString::number(value));
}

QByteArray ProfileFile::ToBytes() const {
    const char* const lineEnd = crLf_ ? "\r\n" : "\n";
    QByteArray data = hasBom_ ? kBom : QByteArray();
    for (const Line& line : lines_)
        data += line.bytes + lineEnd;
    return data;
}

bool ProfileFile::Save() {
    if (unreadable_ || path_.isEmpty())
        return false;
    error_.clear();
    const QByteArray data = ToBytes();
    const QString resolved = ResolvedPath(path_);
    struct stat status {};
    // A FIFO or a device in its place is left alone.
    if (::stat(PathBytes(resolved).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        error_ = QCoreApplication::translate("ProfileFile", "not a regular file");
        return false;
    }
    if (const int error = MakeFolders(FolderOf(resolved)); error != 0) {
        error_ = SystemReason(error);
        folderRefused_ = FolderRefusal(error);
        return false;
    }
    const SaveOutcome saved = SaveFile(path_, data);
    error_ = saved.reason;
    folderRefused_ = saved.folderRefused;
    return saved.ok();
}

} // namespace drupo
