// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The request to the running game to come to the front: a local socket in a
// folder only the player can enter, named after the records' lock, on which
// the running game listens and to which a second start sends its request. A
// plain Unix socket: Qt's network module would bring a dozen libraries
// (Kerberos, proxy lookup) into every start for two short messages.
#pragma once

#include "descriptor.h"

#include <QObject>
#include <QString>

class QSocketNotifier;

class FrontRequest final : public QObject {
    Q_OBJECT

public:
    enum class Reply {
        Answered,
        // No game answered (yet, or any more).
        Silent,
        // Another user's program has the socket.
        Stranger,
    };

    explicit FrontRequest(const QString& lockPath, QObject* parent = nullptr);
    ~FrontRequest() override;

    // The socket's path; empty when no folder is safe for it, and Trouble() says why.
    const QString& ServerName() const { return serverName_; }
    const QString& Trouble() const { return trouble_; }

    // The running game's side: answers each request with bringToFrontRequested.
    void Listen();
    void StopListening();
    // A later start's side: asks the game that listens to come to the front.
    Reply AskRunningGame() const;

signals:
    void bringToFrontRequested();

private:
    void AcceptConnections();

    QString trouble_;
    QString serverName_;
    Descriptor server_;
    QSocketNotifier* connections_ = nullptr;
    int peers_ = 0;
};
