// The records file: the three best-players tables as 45 text lines of CR LF.
#pragma once

#include "best_players.h"

#include <QByteArray>
#include <QString>

namespace drupo {

inline constexpr char kRecordsFileName[] = "DRUPO.REC";

// Fills every table from the file at `path`. A file that cannot be opened or
// read, or that holds a malformed number, gives empty tables; a file that
// ends early gives empty names with 0, 0 and 0.0 for the missing entries.
void LeArqRec(BestPlayers& players, const QString& path = kRecordsFileName);

// Writes all 45 entries atomically (QSaveFile). Returns an empty string on success,
// otherwise a message for the error box naming the file and the system's reason;
// on failure the previous file is left whole.
QString GravaArqRec(const BestPlayers& players, const QString& path = kRecordsFileName);

// The 23-character date field: sign position, 15 significant digits rounded
// on the 16th digit of the exact value, and a four-digit exponent.
QByteArray DateField(double date);

// One entry's line in the records file, CR LF included.
QByteArray RecordLine(const TRecEntry& entry);

} // namespace drupo
