// Fuzzes the profile file format in memory: any bytes are read without a
// crash or a hang, written keys read back, and every other line is kept.
#include "profile_file.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace drupo;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "profile_file_fuzzer: %s\n", what);
    std::abort();
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Names the game writes, in spellings that must all find the same entries.
const char* const kSections[] = {"Drupo", "drupo", "DRUPO", "Other"};
const char* const kKeys[] = {"Player", "PLAYER", "Colors", "Mute", "Extra"};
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

bool IsWritten(const std::vector<Write>& writes, const QString& section, const QString& key) {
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

// The file's lines without their line ends (LF, or CR LF) and without the
// lines that name a written section or key, which may rightly change.
QList<QByteArray> KeptLines(QByteArray bytes, const std::vector<Write>& writes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    QStringList names;
    for (const Write& w : writes)
        names << w.section.toCaseFolded() << w.key.toCaseFolded();
    QList<QByteArray> kept;
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QString folded = QString::fromUtf8(line).toCaseFolded();
        bool named = false;
        for (const QString& name : names)
            named = named || folded.contains(name);
        if (!named)
            kept.append(line);
    }
    return kept;
}

// Section and key names that the file itself holds, read roughly: enough to
// probe that unwritten entries read the same after saving. The first few keys
// are enough; every key would make each input's checks quadratic in its lines.
std::vector<std::pair<QString, QString>> Probes(const QByteArray& bytes) {
    constexpr std::size_t kFileProbes = 32;
    std::vector<std::pair<QString, QString>> probes;
    for (const char* section : kSections) {
        for (const char* key : kKeys)
            probes.emplace_back(section, key);
    }
    QString section;
    std::size_t found = 0;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const qsizetype close = line.indexOf(u']');
        const qsizetype equals = line.indexOf(u'=');
        if (line.startsWith(u'[') && close > 0)
            section = line.mid(1, close - 1).trimmed();
        else if (equals > 0 && ++found <= kFileProbes)
            probes.emplace_back(section, line.left(equals).trimmed());
    }
    return probes;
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
        w.section = QString::fromLatin1(provider.PickValueInArray(kSections));
        w.key = QString::fromLatin1(provider.PickValueInArray(kKeys));
        w.integer = provider.ConsumeBool();
        if (w.integer)
            w.number = provider.ConsumeIntegral<int>();
        else
            slices.emplace_back(provider.ConsumeIntegral<std::uint16_t>(),
                                provider.ConsumeIntegralInRange<std::uint8_t>(0, 64));
    }
    const std::vector<char> rest = provider.ConsumeRemainingBytes<char>();
    const QByteArray content(rest.data(), static_cast<qsizetype>(rest.size()));
    // Written texts are pieces of the file itself: brackets, equals signs,
    // line breaks and bytes that are not UTF-8 come with it.
    auto slice = slices.begin();
    for (Write& w : writes) {
        if (w.integer)
            continue;
        w.text = QString::fromUtf8(content.mid(slice->first % (content.size() + 1), slice->second));
        ++slice;
    }

    const ProfileFile before = ProfileFile::FromBytes(content);
    ProfileFile file = ProfileFile::FromBytes(content);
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
    for (const auto& [section, key] : Probes(content)) {
        if (!IsWritten(writes, section, key) &&
            before.ReadString(section, key, kAbsent) != after.ReadString(section, key, kAbsent))
            Fail("an entry that was not written reads differently after saving");
    }
    if (saved.startsWith("\xEF\xBB\xBF") != content.startsWith("\xEF\xBB\xBF"))
        Fail("the byte order mark was not kept");
    if (KeptLines(saved, writes) != KeptLines(content, writes))
        Fail("a line that was not written changed");

    // Writing the same values again changes nothing.
    ProfileFile again = ProfileFile::FromBytes(saved);
    Apply(again, writes);
    if (again.ToBytes() != saved)
        Fail("writing the same values again changed the file");
    return 0;
}
