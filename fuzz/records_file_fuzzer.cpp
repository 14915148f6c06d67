// Fuzzes the records file reader: any bytes are read without a crash or a
// hang, and the tables read survive writing and reading back.
#include "best_players.h"
#include "records_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace drupo;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "records_file_fuzzer: %s\n", what);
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

void WriteBytes(const QString& path, const char* data, std::size_t size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(data, static_cast<qint64>(size)) != static_cast<qint64>(size))
        Fail("cannot write the input file");
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail("cannot read a written records file");
    return file.readAll();
}

bool IsBlank(QChar c) {
    return c.unicode() <= 32;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QTemporaryDir& dir = Folder();
    static const QString input = dir.filePath("input.rec");
    static const QString first = dir.filePath("first.rec");
    static const QString second = dir.filePath("second.rec");

    WriteBytes(input, reinterpret_cast<const char*>(data), size);
    BestPlayers read;
    LeArqRec(read, input);
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        for (int rank = 1; rank <= kRanks; ++rank) {
            const QString& name = read.Recs(level, rank).Name;
            if (StoredName(name) != name)
                Fail("a name read is longer than 20 characters");
            if (!name.isEmpty() && (IsBlank(name.front()) || IsBlank(name.back())))
                Fail("a name read keeps blanks at its ends");
        }
    }

    if (!GravaArqRec(read, first).isEmpty())
        Fail("writing the tables read failed");
    const QByteArray firstBytes = ReadBytes(first);
    if (firstBytes.count("\r\n") != 45 || !firstBytes.endsWith("\r\n"))
        Fail("the written file is not 45 lines ended by CR LF");

    BestPlayers reread;
    LeArqRec(reread, first);
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        for (int rank = 1; rank <= kRanks; ++rank) {
            const TRecEntry& a = read.Recs(level, rank);
            const TRecEntry& b = reread.Recs(level, rank);
            if (a.Name != b.Name)
                Fail("a name changed on writing and reading back");
            if (a.Score != b.Score || a.Left != b.Left)
                Fail("a score or tiles left changed on writing and reading back");
            // The file keeps 15 significant digits of a date, no more.
            if (DateField(a.Date) != DateField(b.Date))
                Fail("a date changed on writing and reading back");
        }
    }

    if (!GravaArqRec(reread, second).isEmpty())
        Fail("writing the tables read back failed");
    if (ReadBytes(second) != firstBytes)
        Fail("writing what was read back gives another file");
    return 0;
}
