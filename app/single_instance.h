// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// One game per records file: the first start takes the records' lock and
// answers later starts, each of which asks it to come to the front instead of
// playing.
#pragma once

#include "front_request.h"
#include "records_lock.h"

#include <QObject>
#include <QString>

class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Role {
        // This game holds the lock and answers later starts.
        Running,
        // Another game runs on this records file and has been asked to come to the front.
        Forwarded,
        // The lock cannot be used (not a file of the player's, a folder that
        // cannot be written), or the game that holds it cannot be reached or
        // never answered: this one runs all the same, and says why on standard error.
        Unguarded,
    };

    explicit SingleInstance(const QString& recordsPath, QObject* parent = nullptr);
    // Gives the lock up: it is held until the game has saved at its end.
    ~SingleInstance() override;

    // Takes the lock, which a game that ended in any way has released, or
    // else asks the game of the same player that holds it to come to the front.
    Role Start();

    // Stops answering later starts: one made while the game saves at the end
    // waits for the lock instead of being told that a game runs.
    void StopListening();

signals:
    void bringToFrontRequested();

private:
    Role PlayUnguarded(const QString& why) const;

    // Given up after the socket has closed, so that a start never finds the
    // lock free while this game still answers.
    RecordsLock lock_;
    FrontRequest requests_;
};
