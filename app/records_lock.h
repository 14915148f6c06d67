// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The lock that keeps one game per records file: a kernel lock on a file
// beside the records, which the system gives up when the game ends in any way.
#pragma once

#include "descriptor.h"

#include <QString>

class RecordsLock final {
public:
    enum class Outcome {
        Taken,
        // A game of this player's holds it.
        HeldByPlayer,
        // Not a file of the player's, a folder that cannot be written, another
        // user's program holding it: the lock cannot be used, for the reason given.
        Unusable,
    };

    explicit RecordsLock(const QString& recordsPath);
    // Gives the lock up.
    ~RecordsLock();

    const QString& Path() const { return path_; }
    Outcome TryLock(QString& why);

private:
    void Unlock();

    QString path_;
    Descriptor held_;
};
