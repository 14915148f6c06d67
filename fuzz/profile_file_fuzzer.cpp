// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Fuzzes the profile file format in memory: any bytes are read without a
// crash or a hang, written keys read back, and every other line is kept.
#include "profile_file.h"

#include <QStringDecoder>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace {

using namespace drupo;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "profile_file_fuzzer: %s\n", what);
    std::abort();
}

bool SameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Names the game writes, in spellings that must all find the same entries,
// and the same names case-folded; made once, as every input picks from them.
const QString kSections[] = {QStringLiteral("Drupo"), QStringLiteral("drupo"),
                             QStringLiteral("DRUPO"), QStringLiteral("Other")};
const QString kKeys[] = {QStringLiteral("Player"), QStringLiteral("PLAYER"),
                         QStringLiteral("Colors"), QStringLiteral("Mute"),
                         QStringLiteral("Extra")};
template <std::size_t N>
std::array<QString, N> Folded(const QString (&names)[N]) {
    std::array<QString, N> folded;
    std::transform(std::begin(names), std::end(names), folded.begin(),
                   [](const QString& name) { return name.toCaseFolded(); });
    return folded;
}
const auto kFoldedSections = Folded(kSections);
const auto kFoldedKeys = Folded(kKeys);

// The largest number of writes an input makes, and of bytes in a written text.
constexpr std::size_t kMaxWrites = 4;
constexpr std::size_t kMaxTextBytes = 64;

// Each input decodes its texts into buffers that live on, as allocating them
// anew for every input cost more than the checks themselves. Decodes `bytes`
// into `buffer` from `at`, which has room for one UTF-16 unit a byte.
QStringView DecodeInto(QString& buffer, qsizetype at, QByteArrayView bytes) {
    // Like QString::fromUtf8: a byte order mark is a character too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QChar* const begin = buffer.data() + at;
    return QStringView(begin, utf8.appendToBuffer(begin, bytes));
}

struct Write {
    std::size_t section = 0; // in kSections
    std::size_t key = 0;     // in kKeys
    bool integer = false;
    int number = 0;
    QStringView text; // in a buffer that lives for the input

    QStringView Section() const { return kSections[section]; }
    QStringView Key() const { return kKeys[key]; }
};
using Writes = std::span<const Write>;

void Apply(ProfileFile& file, Writes writes) {
    for (const Write& w : writes) {
        if (w.integer)
            file.WriteInteger(w.Section(), w.Key(), w.number);
        else
            file.WriteString(w.Section(), w.Key(), w.text);
    }
}

bool IsWritten(Writes writes, QStringView section, QStringView key) {
    return std::any_of(writes.begin(), writes.end(), [&](const Write& w) {
        return SameName(w.Section(), section) && SameName(w.Key(), key);
    });
}

// Whether `read` is what `w` reads back as: its number, or its text without
// line breaks (each one a blank) and without the blanks around it.
bool ReadsBackAsWritten(std::optional<QStringView> read, const Write& w) {
    if (!read)
        return false;
    if (w.integer) {
        std::array<char, 12> digits;
        char* const end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                        w.number).ptr;
        return std::equal(read->begin(), read->end(), digits.data(), end,
                          [](QChar a, char b) { return a == QLatin1Char(b); });
    }
    // Line breaks are blanks too, so they are trimmed alike either way.
    const QStringView text = w.text.trimmed();
    return std::equal(read->begin(), read->end(), text.begin(), text.end(), [](QChar a, QChar b) {
        return a == (b == u'\r' || b == u'\n' ? QChar(u' ') : b);
    });
}

bool IsAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0; });
}

// A file's lines one at a time, after its byte order mark and without their
// line ends (LF, or CR LF); or those of a part of the file that begins where
// a line does.
class Lines {
public:
    explicit Lines(QByteArrayView bytes, bool fileStart = true) : rest_(bytes) {
        if (fileStart && rest_.startsWith("\xEF\xBB\xBF"))
            rest_ = rest_.sliced(3);
    }

    // False when no line is left.
    bool Next(QByteArrayView& line) {
        if (rest_.isEmpty())
            return false;
        const auto* const lineFeed =
            static_cast<const char*>(std::memchr(rest_.data(), '\n', rest_.size()));
        line = lineFeed ? QByteArrayView(rest_.data(), lineFeed) : rest_;
        rest_ = lineFeed ? QByteArrayView(lineFeed + 1, rest_.end()) : QByteArrayView();
        if (line.endsWith('\r'))
            line.chop(1);
        return true;
    }

private:
    QByteArrayView rest_;
};

// The written sections' and keys' names, case-folded, each once.
using FoldedNames = std::vector<QStringView>;
void FoldNames(Writes writes, FoldedNames& names) {
    names.clear();
    for (const Write& w : writes) {
        for (const QStringView name : {QStringView(kFoldedSections[w.section]),
                                       QStringView(kFoldedKeys[w.key])}) {
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
    }
}

// Whether a line holds one of the case-folded `names` in any case: a line
// that names a written section or key may rightly change.
bool NamesAWrite(QByteArrayView line, const FoldedNames& names) {
    // Decoded and folded into one buffer that every line reuses. Only
    // characters of the multilingual plane fold into the names' ASCII.
    static QString folded;
    folded.resize(line.size());
    QChar* const begin = folded.data();
    QChar* end = begin;
    if (IsAscii(line)) {
        for (const char c : line)
            *end++ = QChar(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        end = utf8.appendToBuffer(begin, line);
        for (QChar* c = begin; c != end; ++c)
            *c = c->toCaseFolded();
    }
    const QStringView text(begin, end);
    return std::any_of(names.begin(), names.end(),
                       [&](QStringView name) { return text.contains(name); });
}

// Where the two files begin to differ, and where their common end begins,
// both at line starts: the lines before and after are the same in both.
struct Difference {
    qsizetype begin = 0; // in both
    qsizetype endA = 0;
    qsizetype endB = 0;
};
Difference FindDifference(QByteArrayView a, QByteArrayView b) {
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype same = std::mismatch(a.begin(), a.begin() + shorter, b.begin()).first - a.begin();
    // Back to the start of the line that differs: a byte order mark is
    // skipped only at the file's start, so a part never begins inside one.
    while (same > 0 && a[same - 1] != '\n')
        --same;
    qsizetype tail = 0; // bytes the two have in common at their ends
    while (tail < shorter - same && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    // On to the start of the next line, which the common end then holds.
    while (tail > 0 && a[a.size() - tail] != '\n')
        --tail;
    if (tail > 0)
        --tail;
    return {same, a.size() - tail, b.size() - tail};
}

// Whether the two files hold the same lines, leaving out those that name a
// written section or key. Lines alike in both are alike in that too, so only
// the lines that differ need to be looked into.
bool SameKeptLines(QByteArrayView a, QByteArrayView b, Writes writes) {
    static FoldedNames names;
    FoldNames(writes, names);
    const Difference part = FindDifference(a, b);
    Lines linesA(a.sliced(part.begin, part.endA - part.begin), part.begin == 0);
    Lines linesB(b.sliced(part.begin, part.endB - part.begin), part.begin == 0);
    QByteArrayView lineA;
    QByteArrayView lineB;
    bool hasA = linesA.Next(lineA);
    bool hasB = linesB.Next(lineB);
    while (hasA || hasB) {
        if (hasA && hasB && lineA == lineB) {
            hasA = linesA.Next(lineA);
            hasB = linesB.Next(lineB);
        } else if (hasA && NamesAWrite(lineA, names)) {
            hasA = linesA.Next(lineA);
        } else if (hasB && NamesAWrite(lineB, names)) {
            hasB = linesB.Next(lineB);
        } else {
            return false;
        }
    }
    return true;
}

// Whether the file's first line, after its byte order mark, ends in CR: then
// every line is written back ended by CR LF.
bool EndsFirstLineInCr(QByteArrayView bytes) {
    QByteArrayView first;
    const qsizetype end = Lines(bytes).Next(first) ? first.data() + first.size() - bytes.data() : 0;
    return end < bytes.size() && bytes[end] == '\r';
}

bool EndsEveryLineInCrLf(QByteArrayView bytes) {
    for (qsizetype at = bytes.indexOf('\n'); at >= 0; at = bytes.indexOf('\n', at + 1)) {
        if (at == 0 || bytes[at - 1] != '\r')
            return false;
    }
    return bytes.isEmpty() || bytes.endsWith('\n');
}

using Probe = std::pair<QStringView, QStringView>;

// Every entry the game writes. Names match in any case, so one spelling of
// each is enough to read it.
const std::vector<Probe>& GameProbes() {
    static const std::vector<Probe> probes = [] {
        const auto distinct = [](const auto& names) {
            std::vector<QStringView> all;
            for (const QString& name : names) {
                if (std::none_of(all.begin(), all.end(),
                                 [&](QStringView seen) { return SameName(seen, name); }))
                    all.push_back(name);
            }
            return all;
        };
        std::vector<Probe> all;
        for (const QStringView section : distinct(kSections)) {
            for (const QStringView key : distinct(kKeys))
                all.emplace_back(section, key);
        }
        return all;
    }();
    return probes;
}

// Section and key names that the file itself holds, read roughly from its
// text: enough to probe that unwritten entries read the same after saving.
// The first few keys are enough; every key would make each input's checks
// quadratic in its lines.
const std::vector<Probe>& FileProbes(QStringView text) {
    constexpr std::size_t kFileProbes = 16;
    static std::vector<Probe> probes;
    probes.clear();
    QStringView section;
    while (!text.isEmpty() && probes.size() < kFileProbes) {
        const qsizetype end = text.indexOf(u'\n');
        const QStringView line = (end < 0 ? text : text.first(end)).trimmed();
        text = end < 0 ? QStringView() : text.sliced(end + 1);
        const qsizetype close = line.indexOf(u']');
        const qsizetype equals = line.indexOf(u'=');
        if (line.startsWith(u'[') && close > 0)
            section = line.sliced(1, close - 1).trimmed();
        else if (equals > 0)
            probes.emplace_back(section, line.first(equals).trimmed());
    }
    return probes;
}

// The entries that are not written, each with what it read as before the
// writes: after saving, each must read the same.
class UnwrittenEntries {
public:
    void Clear() {
        probes_.clear();
        values_.clear();
        kept_.resize(0); // keeps its storage for the next input
    }

    // Adds each of `probes` that is not written, as `file` reads it now.
    void Add(const std::vector<Probe>& probes, Writes writes, const ProfileFile& file) {
        for (const Probe& probe : probes) {
            if (IsWritten(writes, probe.first, probe.second))
                continue;
            const std::optional<QStringView> value = file.Value(probe.first, probe.second);
            probes_.push_back(probe);
            values_.push_back(value ? Kept{kept_.size(), value->size()} : Kept{});
            if (value)
                kept_.append(value->data(), value->size());
        }
    }

    void Check(const ProfileFile& after) const {
        for (std::size_t i = 0; i < probes_.size(); ++i) {
            const std::optional<QStringView> now = after.Value(probes_[i].first, probes_[i].second);
            const Kept& was = values_[i];
            if (now.has_value() != (was.begin >= 0) ||
                (now && *now != QStringView(kept_).sliced(was.begin, was.size)))
                Fail("an entry that was not written reads differently after saving");
        }
    }

private:
    struct Kept {
        qsizetype begin = -1; // in kept_; -1 when the entry was missing
        qsizetype size = 0;
    };
    std::vector<Probe> probes_;
    std::vector<Kept> values_;
    QString kept_;
};

} // namespace

// Each input allocates a little and frees it all: filling new blocks, keeping
// freed ones in a large quarantine and recording a stack per allocation cost
// more than the format itself, while bounds are still checked on every access.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=0:max_malloc_fill_size=0:quarantine_size_mb=1";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input's last bytes choose the writes; the rest is the file.
    FuzzedDataProvider provider(data, size);
    std::array<Write, kMaxWrites> chosen;
    const Writes writes(chosen.data(), provider.ConsumeIntegralInRange<std::size_t>(0, kMaxWrites));
    std::array<std::pair<std::uint16_t, std::uint8_t>, kMaxWrites> slices{};
    for (std::size_t i = 0; i < writes.size(); ++i) {
        Write& w = chosen[i];
        w.section = provider.ConsumeIntegralInRange<std::size_t>(0, std::size(kSections) - 1);
        w.key = provider.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeys) - 1);
        w.integer = provider.ConsumeBool();
        if (w.integer)
            w.number = provider.ConsumeIntegral<int>();
        else
            slices[i] = {provider.ConsumeIntegral<std::uint16_t>(),
                         provider.ConsumeIntegralInRange<std::uint8_t>(0, kMaxTextBytes)};
    }
    const QByteArrayView content(data, static_cast<qsizetype>(provider.remaining_bytes()));
    // Written texts are pieces of the file itself: brackets, equals signs,
    // line breaks and bytes that are not UTF-8 come with it.
    static QString texts(kMaxWrites * kMaxTextBytes, Qt::Uninitialized);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (chosen[i].integer)
            continue;
        const qsizetype from = slices[i].first % (content.size() + 1);
        const qsizetype length = std::min<qsizetype>(slices[i].second, content.size() - from);
        chosen[i].text = DecodeInto(texts, qsizetype(i * kMaxTextBytes), content.sliced(from, length));
    }

    // Files and texts live from one input to the next, in the storage they have.
    static ProfileFile file = ProfileFile::FromBytes({});
    file.ReadBytes(content);
    static UnwrittenEntries unwritten;
    unwritten.Clear();
    unwritten.Add(GameProbes(), writes, file);
    static QString text;
    text.resize(content.size());
    unwritten.Add(FileProbes(DecodeInto(text, 0, content)), writes, file);
    Apply(file, writes);
    static QByteArray saved;
    file.ToBytes(saved);

    static ProfileFile after = ProfileFile::FromBytes({});
    after.ReadBytes(saved);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const Write& w = writes[i];
        const bool overwritten = IsWritten(writes.subspan(i + 1), w.Section(), w.Key());
        if (overwritten)
            continue;
        if (!ReadsBackAsWritten(after.Value(w.Section(), w.Key()), w))
            Fail("a written value does not read back");
        if (!ReadsBackAsWritten(after.Value(kFoldedSections[w.section], kFoldedKeys[w.key]), w))
            Fail("a written value does not read back by its name in other case");
        if (w.integer && after.ReadInteger(w.Section(), w.Key(), w.number ^ 1) != w.number)
            Fail("a written integer does not read back");
    }
    unwritten.Check(after);
    if (saved.startsWith("\xEF\xBB\xBF") != content.startsWith("\xEF\xBB\xBF"))
        Fail("the byte order mark was not kept");
    if (EndsFirstLineInCr(content) && !EndsEveryLineInCrLf(saved))
        Fail("a file of CR LF line ends was not written back with CR LF");
    if (!SameKeptLines(saved, content, writes))
        Fail("a line that was not written changed");

    // Writing the same values again changes nothing.
    Apply(after, writes);
    static QByteArray again;
    after.ToBytes(again);
    if (again != saved)
        Fail("writing the same values again changed the file");
    return 0;
}
