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
// The same into the tables of `players`, whose names keep their storage where
// it has room; false when a number is malformed, the tables then part read.
bool ParseRecords(QByteArrayView bytes, BestPlayers& players);

// The 45 lines of the records file for the tables of `players`.
QByteArray FormatRecords(const BestPlayers& players);

// Fills every table from the file at `path`. A file that cannot be opened or
// read, that is larger than kMaxRecordsFileSize, or that holds a malformed
// number, gives empty tables and, when it is there, is marked in
// `players.UnreadRecordsFile`. A missing file gives empty tables alone.
void LeArqRec(BestPlayers& players, const QString& path = kRecordsFileName);

// Writes all 45 entries atomically (QSaveFile). Returns an empty string on success,
// otherwise a message for the error box naming the file and the system's reason;
// on failure the previous file is left whole. A file marked unreadable by the
// read is first kept aside as `path` + ".bad", said once on standard error.
QString GravaArqRec(const BestPlayers& players, const QString& path = kRecordsFileName);

// The 23-character date field: sign position, 15 significant digits rounded
// on the 16th digit of the exact value, and a four-digit exponent.
QByteArray DateField(double date);

// One entry's line in the records file, CR LF included; each control character
// in the name is written as a blank, so that no name can break its line.
QByteArray RecordLine(const TRecEntry& entry);

} // namespace drupo
