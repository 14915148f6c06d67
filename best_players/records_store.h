// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The records file on disk: read at start, saved when a table changes and at
// exit, merged with what another game wrote, kept aside when it cannot be read.
#pragma once

#include "best_players.h"
#include "data_location.h"
#include "records_file.h"

#include <QString>

namespace drupo {

// Fills every table from the file at `path`, its links followed. A missing
// file gives empty tables. So does a file that cannot be read (it cannot be
// opened, is larger than kMaxRecordsFileSize or holds a malformed number),
// which is kept aside under a name that no earlier one has (`path` + ".bad",
// ".bad.1", ...), and a path that is not a regular file (a FIFO, a device),
// which is never opened. Returns an empty string, or then a notice for the
// player naming the file, the reason, and where it was kept.
QString LeArqRec(BestPlayers& players, const QString& path = kRecordsFileName);

// Writes all 45 entries atomically into the file that `path` leads to, and
// returns once they are on the disk. Whatever stands there that this game did
// not last read or write (another game's save, a link pointed elsewhere, a
// file put in its place) is never lost: the real entries of a file that reads
// join the tables first, ranked as the game ranks a new entry, and a file
// that does not read is kept aside as LeArqRec keeps it. Returns an empty
// string when nothing is worth saying; otherwise a message for the player:
// the file could not be written (the previous file then stands whole), or a
// file that could not be read was kept aside, and where. A path that is not a
// regular file is never written over.
QString GravaArqRec(BestPlayers& players, const QString& path = kRecordsFileName);

// Reads this game's tables from `place`: its file, with the records of the
// file that seeds it joined in. Returns what the player is told at start, once:
// why the usual file is not used and where this player's records go, or
// LeArqRec's notice.
QString ReadSessionRecords(BestPlayers& players, const RecordsPlace& place);

// Saves the tables where `place` says, the folders made first. Returns a
// message for the player, or an empty string when the tables were saved, when
// the same failure was told already, or when `place` saves nothing (which was
// told at start).
QString SaveSessionRecords(BestPlayers& players, const RecordsPlace& place);

} // namespace drupo
