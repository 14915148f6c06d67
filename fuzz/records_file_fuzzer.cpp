// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Fuzzes the records file format in memory: any bytes are read without a
// crash or a hang, and the tables read survive writing and reading back.
#include "best_players.h"
#include "records_file.h"

#include <QList>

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

// What a name reads back as once written: its control characters blanked,
// and the blanks at its ends not read.
QString AsReadBack(const QString& name) {
    QString written = WithoutControlCharacters(name);
    while (!written.isEmpty() && written.front().unicode() <= 32)
        written.remove(0, 1);
    while (!written.isEmpty() && written.back().unicode() <= 32)
        written.chop(1);
    return written;
}

// Whether the bytes are 45 lines, each ended by CR LF, with no other CR or LF.
bool IsFortyFiveLines(const QByteArray& bytes) {
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() != 46 || !lines.last().isEmpty())
        return false;
    for (qsizetype i = 0; i < 45; ++i)
        if (!lines[i].endsWith('\r') || lines[i].count('\r') != 1)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<BestPlayers> read =
        ParseRecords(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!read)
        return 0;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        for (int rank = 1; rank <= kRanks; ++rank) {
            const QString& name = read->Recs(level, rank).Name;
            if (StoredName(name) != name)
                Fail("a name read is longer than 20 characters");
            if (!name.isEmpty() && (name.front().unicode() <= 32 || name.back().unicode() <= 32))
                Fail("a name read keeps blanks at its ends");
        }
    }

    // Written, the tables read back as they were, but for what the format
    // cannot hold: control characters in names, and dates beyond 15 digits.
    const QByteArray written = FormatRecords(*read);
    if (!IsFortyFiveLines(written))
        Fail("the written file is not 45 lines ended by CR LF");
    const std::optional<BestPlayers> again = ParseRecords(written);
    if (!again)
        Fail("the written tables do not read back");
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        for (int rank = 1; rank <= kRanks; ++rank) {
            const TRecEntry& before = read->Recs(level, rank);
            const TRecEntry& after = again->Recs(level, rank);
            if (after.Name != AsReadBack(before.Name))
                Fail("a name changed on writing and reading back");
            if (after.Score != before.Score || after.Left != before.Left)
                Fail("a score or tiles left changed on writing and reading back");
            if (DateField(after.Date) != DateField(before.Date))
                Fail("a date changed on writing and reading back");
        }
    }

    // What was read back is what the format holds: it reads and writes the same.
    const QByteArray final = FormatRecords(*again);
    const std::optional<BestPlayers> third = ParseRecords(final);
    if (!third || FormatRecords(*third) != final)
        Fail("writing what was read back gives other bytes");
    for (int level = kFirstLevel; level <= kLastLevel; ++level)
        for (int rank = 1; rank <= kRanks; ++rank)
            if (!(third->Recs(level, rank) == again->Recs(level, rank)))
                Fail("tables read back twice differ");
    return 0;
}
