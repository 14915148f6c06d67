// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Fuzzes the profile file format in memory: any bytes are read without a
// crash or a hang, written values read back under any spelling of their
// names, and every line not written is kept as it was.
#include "profile_file.h"

#include <QList>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using namespace drupo;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "profile_file_fuzzer: %s\n", what);
    std::abort();
}

// Names the game writes, in spellings that must all find the same entries.
const QString kSections[] = {QStringLiteral("Drupo"), QStringLiteral("drupo"),
                             QStringLiteral("DRUPO"), QStringLiteral("Other")};
const QString kKeys[] = {QStringLiteral("Player"), QStringLiteral("PLAYER"),
                         QStringLiteral("Colors"), QStringLiteral("Mute"), QStringLiteral("Extra")};

struct Write {
    QString section;
    QString key;
    QString value;
};

// The spelling with every letter's case turned.
QString OtherCase(const QString& name) {
    QString other = name;
    for (QChar& c : other)
        c = c.isUpper() ? c.toLower() : c.toUpper();
    return other;
}

// A file's lines after its byte order mark, each without its LF and one CR
// before it.
QList<QByteArray> Lines(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

// Whether a line holds the name of a written section or key, in any case: such
// a line may rightly change.
bool NamesAWrite(const QByteArray& line, const std::vector<Write>& writes) {
    const QString text = line.isValidUtf8() ? QString::fromUtf8(line) : QString::fromLatin1(line);
    for (const Write& w : writes)
        if (text.contains(w.section, Qt::CaseInsensitive) ||
            text.contains(w.key, Qt::CaseInsensitive))
            return true;
    return false;
}

// Whether the lines of `before` that name no write are in `after`, in order,
// and `after` has no other lines than those and lines that name a write.
bool KeepsUnwrittenLines(const QByteArray& before, const QByteArray& after,
                         const std::vector<Write>& writes) {
    const QList<QByteArray> a = Lines(before);
    const QList<QByteArray> b = Lines(after);
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            ++i;
            ++j;
        } else if (i < a.size() && NamesAWrite(a[i], writes)) {
            ++i;
        } else if (j < b.size() && NamesAWrite(b[j], writes)) {
            ++j;
        } else {
            return false;
        }
    }
    return true;
}

// Whether the file's first line, after its byte order mark, ends in CR.
bool FirstLineEndsInCr(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const qsizetype lineFeed = bytes.indexOf('\n');
    return (lineFeed < 0 ? bytes : bytes.first(lineFeed)).endsWith('\r');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input's last bytes choose up to four writes; the rest is the file.
    FuzzedDataProvider provider(data, size);
    std::vector<Write> writes(provider.ConsumeIntegralInRange<std::size_t>(0, 4));
    std::vector<std::pair<std::size_t, std::size_t>> textSlices;
    for (Write& w : writes) {
        w.section = kSections[provider.ConsumeIntegralInRange<std::size_t>(0, 3)];
        w.key = kKeys[provider.ConsumeIntegralInRange<std::size_t>(0, 4)];
        if (provider.ConsumeBool())
            w.value = QString::number(provider.ConsumeIntegral<int>());
        textSlices.emplace_back(provider.ConsumeIntegral<std::uint16_t>(),
                                provider.ConsumeIntegralInRange<std::size_t>(0, 64));
    }
    const QByteArray content(reinterpret_cast<const char*>(data),
                             static_cast<qsizetype>(provider.remaining_bytes()));
    // Written texts are pieces of the file itself: brackets, equals signs,
    // line breaks and bytes that are not UTF-8 come with it.
    for (std::size_t i = 0; i < writes.size(); ++i) {
        Write& w = writes[i];
        if (w.value.isEmpty()) {
            const qsizetype from =
                static_cast<qsizetype>(textSlices[i].first) % (content.size() + 1);
            w.value =
                QString::fromUtf8(content.mid(from, static_cast<qsizetype>(textSlices[i].second)));
        }
    }

    ProfileFile file = ProfileFile::FromBytes(content);
    for (const Write& w : writes)
        file.WriteString(w.section, w.key, w.value);
    const QByteArray saved = file.ToBytes();

    // Each value last written reads back without line breaks and outer blanks.
    const ProfileFile after = ProfileFile::FromBytes(saved);
    for (auto w = writes.begin(); w != writes.end(); ++w) {
        const auto sameEntry = [&](const Write& later) {
            return later.section.compare(w->section, Qt::CaseInsensitive) == 0 &&
                   later.key.compare(w->key, Qt::CaseInsensitive) == 0;
        };
        const QString readBack = QString(w->value).replace(u'\r', u' ').replace(u'\n', u' ');
        if (std::none_of(w + 1, writes.end(), sameEntry) &&
            after.ReadString(OtherCase(w->section), OtherCase(w->key), {}) != readBack.trimmed())
            Fail("a written value does not read back under another spelling of its name");
    }
    if (saved.startsWith("\xEF\xBB\xBF") != content.startsWith("\xEF\xBB\xBF"))
        Fail("the byte order mark was not kept");
    const bool everyLineEndsInCrLf =
        saved.count('\n') == saved.count("\r\n") && (saved.isEmpty() || saved.endsWith('\n'));
    if (FirstLineEndsInCr(content) && !everyLineEndsInCrLf)
        Fail("a file of CR LF line ends was not written back with CR LF");
    if (!KeepsUnwrittenLines(content, saved, writes))
        Fail("a line that was not written changed");
    if (after.ToBytes() != saved)
        Fail("the file as saved is not written back as it reads");
    ProfileFile again = ProfileFile::FromBytes(saved);
    for (const Write& w : writes)
        again.WriteString(w.section, w.key, w.value);
    if (again.ToBytes() != saved)
        Fail("writing the same values again changed the file");
    return 0;
}
