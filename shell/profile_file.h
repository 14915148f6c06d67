// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Our own reader/writer of profile (INI) files: sections of key=value lines.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace drupo {

// A larger file cannot be a profile file, and is not read into memory.
inline constexpr qsizetype kMaxProfileFileSize = qsizetype{1} << 20;

// What a line of a profile file is, read as such.
enum class ProfileLineKind { Other, Section, Key };

// Section and key names match without regard to case; blanks around names and
// values are dropped. Lines the program does not write (other sections and
// keys, comments, anything unparsed) are kept byte for byte and in order. A
// file whose first line ends in CR (before its LF, or as the file's end) is
// written back with CR LF, otherwise with LF, and then a line's own final CR
// is kept as part of it.
class ProfileFile {
public:
    // Reads the file now; a missing or unreadable file reads as empty, and so
    // does a file larger than kMaxProfileFileSize, which is then unreadable.
    explicit ProfileFile(QString path);

    // A file's contents, read in memory; having no path, it cannot be saved.
    static ProfileFile FromBytes(QByteArrayView bytes);
    // Reads `bytes` in place of what it held, in the storage it already has;
    // its path stays.
    void ReadBytes(QByteArrayView bytes);
    // The contents that Save() writes.
    QByteArray ToBytes() const;
    // The same into `out`, in the storage it already has.
    void ToBytes(QByteArray& out) const;

    // The key's value as the file holds it, or nothing when it has no such
    // key; valid until the next write.
    std::optional<QStringView> Value(QStringView section, QStringView key) const;
    QString ReadString(QStringView section, QStringView key, const QString& defaultValue) const;
    // Decimal with an optional sign, or "0x" and hexadecimal digits; anything
    // else, or a value beyond int, gives the default.
    int ReadInteger(QStringView section, QStringView key, int defaultValue) const;

    // Replaces the key's value in place, or appends the key to its section,
    // or appends the section to the file.
    void WriteString(QStringView section, QStringView key, QStringView value);
    void WriteInteger(QStringView section, QStringView key, int value);

    // Writes the file atomically, creating its folder when missing. False on
    // failure, the previous file then whole. A file that exists but could not
    // be read is never overwritten, so its contents are not lost.
    bool Save();

    const QString& Path() const { return path_; }

private:
    ProfileFile() = default;
    void Parse(QByteArrayView data);

    // A line as the file holds it, bytes_[begin, begin + size) without its
    // line end, and what it says, read once, as lookups go through the lines
    // again and again. Its name and value lie in text_, where each line is
    // decoded.
    struct Line {
        ProfileLineKind kind = ProfileLineKind::Other;
        qsizetype begin = 0;
        qsizetype size = 0;
        qsizetype nameBegin = 0;
        qsizetype nameSize = 0;
        qsizetype valueBegin = 0;
        qsizetype valueSize = 0;
    };
    // Decodes bytes_[begin, begin + size) into text_ from `at`, which has room
    // for one UTF-16 unit a byte, and returns where the text ends.
    qsizetype DecodeInto(qsizetype begin, qsizetype size, qsizetype at);
    // The line whose bytes are bytes_[begin, begin + size) and whose text is
    // text_[textBegin, textEnd).
    Line ReadLine(qsizetype begin, qsizetype size, qsizetype textBegin, qsizetype textEnd) const;
    // Reads the line appended to bytes_ from `begin`.
    Line ReadAddedLine(qsizetype begin);
    // Each appends the line to bytes_ and reads it.
    Line AddSectionLine(QStringView section);
    Line AddKeyLine(QStringView key, QStringView value);
    // Each keeps sections_ in step with lines_: a line written may read as a
    // section header, whatever it was written as. ReplaceKeyLine replaces the
    // key line at `at`.
    void InsertLine(qsizetype at, const Line& line);
    void ReplaceKeyLine(qsizetype at, const Line& line);
    QStringView NameOf(const Line& line) const;
    bool NameIs(const Line& line, QStringView name) const;
    QStringView ValueOf(const Line& line) const;

    struct Range {
        qsizetype header; // index of the section's header line, -1 when missing
        qsizetype end;    // one past its last line
    };
    Range FindSection(QStringView section) const;
    qsizetype FindKey(Range range, QStringView key) const;

    QString path_;
    // The file's bytes, then each line written since; a line written over
    // stays behind, as the game writes a few keys once.
    QByteArray bytes_;
    // The lines decoded: the bytes themselves for a file of ASCII, else one
    // line after another; then each line written since.
    QString text_;
    // Every line, in order.
    std::vector<Line> lines_;
    // Where in lines_ each section's header lies, in order: a lookup goes
    // through the sections, then through the lines of one.
    std::vector<qsizetype> sections_;
    bool crLf_ = false; // the line end written back: CR LF, or else LF
    bool hasBom_ = false;
    bool unreadable_ = false;
};

} // namespace drupo
