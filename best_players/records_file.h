// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The records file's bytes: the three best-players tables as 45 text lines of CR LF.
#pragma once

#include "best_players.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace drupo {

// A larger file cannot be a records file, and is not read into memory.
inline constexpr qsizetype kMaxRecordsFileSize = qsizetype{1} << 20;

// The tables that `bytes` hold (the rest of BestPlayers as it starts), or
// nothing when a number in them is malformed. Bytes that end early give empty
// names with 0, 0 and 0.0 for the missing entries.
std::optional<BestPlayers> ParseRecords(QByteArrayView bytes);

// The 45 lines of the records file for the tables of `players`.
QByteArray FormatRecords(const BestPlayers& players);

// The 23-character date field: sign position, 15 significant digits rounded
// on the 16th digit of the exact value, and a four-digit exponent.
QByteArray DateField(double date);

// One entry's line in the records file, CR LF included; each control character
// in the name is written as a blank, so that no name can break its line.
QByteArray RecordLine(const TRecEntry& entry);

} // namespace drupo
