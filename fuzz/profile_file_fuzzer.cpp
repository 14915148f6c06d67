// Fuzzes the profile file format in memory: any bytes are read without a
// crash or a hang, written keys read back, and every other line is kept.
#include "profile_file.h"

#include <QStringDecoder>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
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

// Names the game writes, in spellings that must all find the same entries;
// made once, as every input picks from them.
const QString kSections[] = {QStringLiteral("Drupo"), QStringLiteral("drupo"),
                             QStringLiteral("DRUPO"), QStringLiteral("Other")};
const QString kKeys[] = {QStringLiteral("Player"), QStringLiteral("PLAYER"),
                         QStringLiteral("Colors"), QStringLiteral("Mute"),
                         QStringLiteral("Extra")};
const QString kAbsent = QStringLiteral("\x01(absent)");

struct Write {
    QString section;
    QString key;
    bool integer = false;
    int number = 0;
    QString text;
};

void Apply(ProfileFile& file, const std::vector<Write>& writes) {
    for (const Write& w : writes) {
        if (w.integer)
            file.WriteInteger(w.section, w.key, w.number);
        else
            file.WriteString(w.section, w.key, w.text);
    }
}

bool IsWritten(const std::vector<Write>& writes, QStringView section, QStringView key) {
    for (const Write& w : writes) {
        if (SameName(w.section, section) && SameName(w.key, key))
            return true;
    }
    return false;
}

// A value reads back without line breaks (each one a blank) and without the
// blanks around it.
QString ExpectedText(const Write& w) {
    if (w.integer)
        return QString::number(w.number);
    QString text = w.text;
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    return text.trimmed();
}

bool IsAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0; });
}

// A file's lines one at a time, after its byte order mark and without their
// line ends (LF, or CR LF).
class Lines {
public:
    explicit Lines(QByteArrayView bytes) : rest_(bytes) {
        if (rest_.startsWith("\xEF\xBB\xBF"))
            rest_ = rest_.sliced(3);
    }

    std::optional<QByteArrayView> Next() {
        if (rest_.isEmpty())
            return std::nullopt;
        const qsizetype end = rest_.indexOf('\n');
        QByteArrayView line = end < 0 ? rest_ : rest_.first(end);
        rest_ = end < 0 ? QByteArrayView() : rest_.sliced(end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        return line;
    }

private:
    QByteArrayView rest_;
};

// The written sections' and keys' names, case-folded, each once.
std::vector<QString> FoldedNames(const std::vector<Write>& writes) {
    // Folded once for all inputs, as every name is one of these.
    static const auto folded = [] {
        std::vector<std::pair<QString, QString>> all;
        for (const QString& name : kSections)
            all.emplace_back(name, name.toCaseFolded());
        for (const QString& name : kKeys)
            all.emplace_back(name, name.toCaseFolded());
        return all;
    }();
    const auto fold = [](const QString& name) {
        return std::find_if(folded.begin(), folded.end(),
                            [&](const auto& entry) { return entry.first == name; })
            ->second;
    };
    std::vector<QString> names;
    for (const Write& w : writes) {
        for (const QString& name : {fold(w.section), fold(w.key)}) {
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
    }
    return names;
}

// Whether a line holds one of the case-folded `names` in any case: a line
// that names a written section or key may rightly change.
bool NamesAWrite(QByteArrayView line, const std::vector<QString>& names) {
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
                       [&](const QString& name) { return text.contains(name); });
}

// Whether the two files hold the same lines, leaving out those that name a
// written section or key.
bool SameKeptLines(QByteArrayView a, QByteArrayView b, const std::vector<Write>& writes) {
    const std::vector<QString> names = FoldedNames(writes);
    Lines linesA(a);
    Lines linesB(b);
    const auto nextKept = [&](Lines& lines) {
        std::optional<QByteArrayView> line = lines.Next();
        while (line && NamesAWrite(*line, names))
            line = lines.Next();
        return line;
    };
    for (;;) {
        const std::optional<QByteArrayView> lineA = nextKept(linesA);
        const std::optional<QByteArrayView> lineB = nextKept(linesB);
        if (!lineA || !lineB)
            return !lineA && !lineB;
        if (*lineA != *lineB)
            return false;
    }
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
std::vector<Probe> FileProbes(QStringView text) {
    constexpr std::size_t kFileProbes = 32;
    std::vector<Probe> probes;
    probes.reserve(kFileProbes);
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

// Each entry that was not written reads the same before and after saving.
void CheckUnwritten(const std::vector<Probe>& probes, const std::vector<Write>& writes,
                    const ProfileFile& before, const ProfileFile& after) {
    for (const auto& [section, key] : probes) {
        if (!IsWritten(writes, section, key) &&
            before.Value(section, key) != after.Value(section, key))
            Fail("an entry that was not written reads differently after saving");
    }
}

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
    std::vector<Write> writes(provider.ConsumeIntegralInRange<std::size_t>(0, 4));
    std::vector<std::pair<std::uint16_t, std::uint8_t>> slices;
    for (Write& w : writes) {
        w.section = provider.PickValueInArray(kSections);
        w.key = provider.PickValueInArray(kKeys);
        w.integer = provider.ConsumeBool();
        if (w.integer)
            w.number = provider.ConsumeIntegral<int>();
        else
            slices.emplace_back(provider.ConsumeIntegral<std::uint16_t>(),
                                provider.ConsumeIntegralInRange<std::uint8_t>(0, 64));
    }
    const std::size_t contentSize = provider.remaining_bytes();
    const QByteArrayView content(data, static_cast<qsizetype>(contentSize));
    // Written texts are pieces of the file itself: brackets, equals signs,
    // line breaks and bytes that are not UTF-8 come with it.
    auto slice = slices.begin();
    for (Write& w : writes) {
        if (w.integer)
            continue;
        const qsizetype from = slice->first % (content.size() + 1);
        w.text = QString::fromUtf8(content.sliced(from).first(
            std::min<qsizetype>(slice->second, content.size() - from)));
        ++slice;
    }

    const ProfileFile before = ProfileFile::FromBytes(content);
    ProfileFile file = before; // a copy: writing to it leaves `before` as read
    Apply(file, writes);
    const QByteArray saved = file.ToBytes();

    const ProfileFile after = ProfileFile::FromBytes(saved);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        bool overwritten = false;
        for (std::size_t j = i + 1; j < writes.size(); ++j)
            overwritten = overwritten || (SameName(writes[i].section, writes[j].section) &&
                                          SameName(writes[i].key, writes[j].key));
        if (overwritten)
            continue;
        const Write& w = writes[i];
        if (after.ReadString(w.section, w.key, kAbsent) != ExpectedText(w))
            Fail("a written value does not read back");
        if (w.integer && after.ReadInteger(w.section, w.key, w.number ^ 1) != w.number)
            Fail("a written integer does not read back");
    }
    CheckUnwritten(GameProbes(), writes, before, after);
    const QString text = QString::fromUtf8(content);
    CheckUnwritten(FileProbes(text), writes, before, after);
    if (saved.startsWith("\xEF\xBB\xBF") != content.startsWith("\xEF\xBB\xBF"))
        Fail("the byte order mark was not kept");
    if (!SameKeptLines(saved, content, writes))
        Fail("a line that was not written changed");

    // Writing the same values again changes nothing.
    ProfileFile again = after;
    Apply(again, writes);
    if (again.ToBytes() != saved)
        Fail("writing the same values again changed the file");
    return 0;
}
