// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Fuzzes the records file format in memory: any bytes are read without a
// crash or a hang, and the tables read survive writing and reading back.
#include "best_players.h"
#include "records_file.h"

#include <bit>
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

// What the writer makes of each UTF-16 code unit of a name (a control
// character is written as a blank), looked up so that no check allocates.
QChar AsWritten(QChar c) {
    static const QString written = [] {
        QString all(0x10000, Qt::Uninitialized);
        for (int u = 0; u < 0x10000; ++u)
            all[u] = QChar(static_cast<char16_t>(u));
        return WithoutControlCharacters(all);
    }();
    return written[c.unicode()];
}

// Whether `read` is what `name` reads back as once written: its control
// characters written as blanks, and the blanks at its ends not read.
bool ReadsBackAs(QStringView name, QStringView read) {
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && IsBlank(AsWritten(name[begin])))
        ++begin;
    while (end > begin && IsBlank(AsWritten(name[end - 1])))
        --end;
    if (end - begin != read.size())
        return false;
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (AsWritten(name[begin + i]) != read[i])
            return false;
    }
    return true;
}

} // namespace

// Each input allocates a little and frees it all: filling new blocks, keeping
// freed ones in a large quarantine and recording a stack per allocation cost
// more than the format itself, while bounds are still checked on every access.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=0:max_malloc_fill_size=0:quarantine_size_mb=1";
}

namespace {

// Whether `bytes` are 45 lines, each ended by CR LF, with no other CR or LF:
// 45 of each, and every LF right after a CR.
bool IsFortyFiveLines(QByteArrayView bytes) {
    if (bytes.count('\r') != 45 || bytes.count('\n') != 45 || !bytes.endsWith('\n'))
        return false;
    for (qsizetype at = bytes.indexOf('\n'); at >= 0; at = bytes.indexOf('\n', at + 1)) {
        if (at == 0 || bytes.data()[at - 1] != '\r')
            return false;
    }
    return true;
}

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
    if (!IsFortyFiveLines(first))
        Fail("the written file is not 45 lines ended by CR LF");

    // Read into tables that live on, whose names keep their storage.
    static BestPlayers reread;
    if (!ParseRecords(first, reread))
        Fail("the written tables do not read back");
    bool namesKept = true;
    bool datesKept = true;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        for (int rank = 1; rank <= kRanks; ++rank) {
            const TRecEntry& a = read.Recs(level, rank);
            const TRecEntry& b = reread.Recs(level, rank);
            if (!ReadsBackAs(a.Name, b.Name))
                Fail("a name changed on writing and reading back");
            namesKept = namesKept && a.Name == b.Name;
            datesKept = datesKept && std::bit_cast<std::uint64_t>(a.Date) ==
                                         std::bit_cast<std::uint64_t>(b.Date);
            if (a.Score != b.Score || a.Left != b.Left)
                Fail("a score or tiles left changed on writing and reading back");
        }
    }

    // The file keeps 15 significant digits of a date, no more: written again,
    // the dates read back give the same bytes. Tables that read back whole,
    // bit for bit, would be written as the same bytes again.
    if (namesKept && datesKept)
        return;
    const QByteArray second = FormatRecords(reread);
    if (namesKept && second != first)
        Fail("writing what was read back gives other bytes");
    // A name whose ends were control characters is written with blanks
    // there, which the reader drops: then only the second write is final.
    if (!namesKept) {
        for (int level = kFirstLevel; level <= kLastLevel; ++level) {
            for (int rank = 1; rank <= kRanks; ++rank) {
                const double a = read.Recs(level, rank).Date;
                const double b = reread.Recs(level, rank).Date;
                if (std::bit_cast<std::uint64_t>(a) != std::bit_cast<std::uint64_t>(b) &&
                    DateField(a) != DateField(b))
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
    static BestPlayers read;
    if (ParseRecords(QByteArrayView(data, static_cast<qsizetype>(size)), read))
        CheckRoundTrip(read);
    return 0;
}
