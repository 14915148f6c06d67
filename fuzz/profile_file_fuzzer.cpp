// Fuzzes the profile file reader and writer: any bytes are read without a
// crash or a hang, written keys read back, and every other line is kept.
#include "profile_file.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QFile>
#include <QTemporaryDir>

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

// One folder for the whole process: making one per input would cost more
// than the reading being fuzzed.
const QTemporaryDir& Folder() {
    static const QTemporaryDir dir;
    if (!dir.isValid())
        Fail("cannot create a temporary folder");
    return dir;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail("cannot write the input file");
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail("cannot read the saved file");
    return file.readAll();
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
    QList<QByteArray> kept;
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QString folded = QString::fromUtf8(line).toCaseFolded();
        bool named = false;
        for (const Write& w : writes) {
            named = named || folded.contains(w.section.toCaseFolded()) ||
                    folded.contains(w.key.toCaseFolded());
        }
        if (!named)
            kept.append(line);
    }
    return kept;
}

// Section and key names that the file itself holds, read roughly: enough to
// probe that unwritten entries read the same after saving.
std::vector<std::pair<QString, QString>> Probes(const QByteArray& bytes) {
    std::vector<std::pair<QString, QString>> probes;
    for (const char* section : kSections) {
        for (const char* key : kKeys)
            probes.emplace_back(section, key);
    }
    QString section;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const qsizetype close = line.indexOf(u']');
        const qsizetype equals = line.indexOf(u'=');
        if (line.startsWith(u'[') && close > 0)
            section = line.mid(1, close - 1).trimmed();
        else if (equals > 0)
            probes.emplace_back(section, line.left(equals).trimmed());
    }
    return probes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QTemporaryDir& dir = Folder();
    static const QString path = dir.filePath("DRUPO.INI");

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

    WriteBytes(path, content);
    const ProfileFile before(path);
    ProfileFile file(path);
    Apply(file, writes);
    if (!file.Save())
        Fail("saving failed");
    const QByteArray saved = ReadBytes(path);

    const ProfileFile after(path);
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
    ProfileFile again(path);
    Apply(again, writes);
    if (!again.Save())
        Fail("saving again failed");
    if (ReadBytes(path) != saved)
        Fail("writing the same values again changed the file");
    return 0;
}
