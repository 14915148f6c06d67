// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The records file: the three best-players tables as 45 text lines of CR LF.
#pragma once

#include "best_players.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace drupo {

inline constexpr char kRecordsFileName[] = "DRUPO.REC";

// A larger file cannot be a records file, and is not read into memory.
inline constexpr qsizetype kMaxRecordsFileSize = qsizetype{1} << 20;

// The tables that `bytes` hold (the rest of BestPlayers as it starts), or
// nothing when a number in them is malformed. Bytes that end early give empty
// names with 0, 0 and 0.0 for the missing entries.
std::optional<BestPlayers> ParseRecords(QByteArrayView bytes);

// The 45 lines of the records file for the tables of `players`.
QByteArray FormatRecords(const BestPlayers& players);

// Fills every table from the file at `path`, its links followed. A missing
// file gives empty tables. So does a file that cannot be read (it cannot be
// opened, is larger than kMaxRecordsFileSize or holds a malformed number),
// which is kept aside under a name that no earlier one has (`path` + ".bad",
// ".bad.1", ...), and a path that is not a regular file (a FIFO, a device),
// which is never opened. Returns an empty string, or then a notice for the
// player naming the file, the reason, and where it was kept.
QString LeArqRec(BestPlayers& players, const QString& path = kRecordsFileName);

// Writes all 45 entries atomically (QSaveFile) into the file that `path`
// leads to. Returns an empty string on success, otherwise a message for the
// error box naming the file and the reason; the previous file is then left
// whole. When another game changed the file since this one last read or wrote
// it, the entries of both go into the tables first, ranked as the game ranks
// a new entry. A path that is not a regular file is never written over.
QString GravaArqRec(BestPlayers& players, const QString& path = kRecordsFileName);

// The 23-character date field: sign position, 15 significant digits rounded
// on the 16th digit of the exact value, and a four-digit exponent.
QByteArray DateField(double date);

// One entry's line in the records file, CR LF included; each control character
// in the name is written as a blank, so that no name can break its line.
QByteArray RecordLine(const TRecEntry& entry);

} // namespace drupo
