// Fuzzes the records file format in memory: any bytes are read without a
// crash or a hang, and the tables read survive writing and reading back.
#include "best_players.h"
#include "records_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using namespace drupo;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "records_file_fuzzer: %s\n", what);
    std::abort();
}

bool IsBlank(QChar c) {
    return c.unicode() <= 32;
}

// What a name read reads back as once written: its control characters are
// written as blanks, and blanks at the ends of a name are not read.
QString NameReadBack(const QString& name) {
    const QString written = WithoutControlCharacters(name);
    qsizetype begin = 0;
    qsizetype end = written.size();
    while (begin < end && IsBlank(written[begin]))
        ++begin;
    while (end > begin && IsBlank(written[end - 1]))
        --end;
    return written.sliced(begin, end - begin);
}

} // namespace

// Each input allocates a little and frees it all: filling new blocks, keeping
// freed ones in a large quarantine and recording a stack per allocation cost
// more than the format itself, while bounds are still checked on every access.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=0:max_malloc_fill_size=0:quarantine_size_mb=1";
}

namespace {

// The tables read survive writing and reading back.
void CheckRoundTrip(const BestPlayers& read) {
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        for (int rank = 1; rank <= kRanks; ++rank) {
            const QString& name = read.Recs(level, rank).Name;
            if (StoredName(name) != name)
                Fail("a name read is longer than 20 characters");
            if (!name.isEmpty() && (IsBlank(name.front()) || IsBlank(name.back())))
                Fail("a name read keeps blanks at its ends");
        }
    }

    const QByteArray first = FormatRecords(read);
    if (first.count("\r\n") != 45 || !first.endsWith("\r\n"))
        Fail("the written file is not 45 lines ended by CR LF");

    const std::optional<BestPlayers> reread = ParseRecords(first);
    if (!reread)
        Fail("the written tables do not read back");
    bool namesKept = true;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        for (int rank = 1; rank <= kRanks; ++rank) {
            const TRecEntry& a = read.Recs(level, rank);
            const TRecEntry& b = reread->Recs(level, rank);
            if (NameReadBack(a.Name) != b.Name)
                Fail("a name changed on writing and reading back");
            namesKept = namesKept && a.Name == b.Name;
            if (a.Score != b.Score || a.Left != b.Left)
                Fail("a score or tiles left changed on writing and reading back");
        }
    }

    // The file keeps 15 significant digits of a date, no more: written again,
    // the dates read back give the same bytes. A name whose ends were control
    // characters is written with blanks there, which the reader drops: then
    // only the second write is final.
    const QByteArray second = FormatRecords(*reread);
    if (namesKept && second != first)
        Fail("writing what was read back gives other bytes");
    if (!namesKept) {
        for (int level = kFirstLevel; level <= kLastLevel; ++level) {
            for (int rank = 1; rank <= kRanks; ++rank) {
                if (DateField(read.Recs(level, rank).Date) !=
                    DateField(reread->Recs(level, rank).Date))
                    Fail("a date changed on writing and reading back");
            }
        }
        const std::optional<BestPlayers> third = ParseRecords(second);
        if (!third || FormatRecords(*third) != second)
            Fail("writing what was read back twice gives other bytes");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Bytes that do not read as a whole give the empty tables, as in the game,
    // whose round trip is the same for every such input: checked once.
    static const bool emptyTablesChecked = (CheckRoundTrip(BestPlayers{}), true);
    (void)emptyTablesChecked;
    const std::optional<BestPlayers> read =
        ParseRecords(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (read)
        CheckRoundTrip(*read);
    return 0;
}
