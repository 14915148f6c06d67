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
    // A path that is not a regular file (a FIFO, a device) is never opened.
    explicit ProfileFile(QString path);

    // A file's contents, read in memory; having no path, it cannot be saved.
    static ProfileFile FromBytes(QByteArrayView bytes);
    // The contents that Save() writes.
    QByteArray ToBytes() const;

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

    // Why the file could not be read, after construction, or why Save()
    // failed, after it; empty otherwise.
    QString ErrorString() const { return error_; }
    // Whether the file was there but could not be read: it is never saved over.
    bool Unreadable() const { return unreadable_; }
    // Whether the last save failed because its folder takes no new file.
    bool FolderRefused() const { return folderRefused_; }
    const QString& Path() const { return path_; }

private:
    ProfileFile() = default;
    void Parse(QByteArrayView data);

    enum class Kind { Other, Section, Key };
    // One line: its bytes as the file holds them, without the line end, and
    // what they say.
    struct Line {
        QByteArray bytes;
        Kind kind = Kind::Other;
        QString name;
        QString value;
    };
    static Line ReadLine(QByteArray bytes);
    // The index of the section's header line, of the key's line within it.
    std::optional<std::size_t> FindSection(QStringView section) const;
    std::optional<std::size_t> FindKey(QStringView section, QStringView key) const;

    QString path_;
    std::vector<Line> lines_;
    bool crLf_ = false; // the line end written back: CR LF, or else LF
    bool hasBom_ = false;
    bool unreadable_ = false;
    QString error_;
    bool folderRefused_ = false;
};

} // namespace drupo
