// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// One game per records file: a kernel lock on a file beside it, and a local
// socket in a folder only the player can enter, through which a second start
// asks the running game to come to the front. The socket is a plain Unix one:
// Qt's network module would bring a dozen libraries (Kerberos, proxy lookup)
// into every start for two short messages.
#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;
class QWidget;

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
    enum class Lock { Taken, HeldByPlayer, Unusable };
    enum class Reply { Answered, Silent, Stranger };

    Lock TryLock(QString& why);
    void Unlock();
    void Listen();
    void AcceptConnections();
    void AnswerRequest(int peer, QSocketNotifier* request, QTimer* patience);
    void HangUp(int peer, QSocketNotifier* request, QTimer* patience);
    Reply AskRunningGame() const;

    QString lockPath_;
    // Why no folder safe for the socket was found; the server's name is then empty.
    QString socketTrouble_;
    QString serverName_;
    int lock_ = -1;
    int server_ = -1;
    QSocketNotifier* connections_ = nullptr;
    int peers_ = 0;
};

// Shows a window on top and gives it the keyboard, and the modal window that
// blocks it, if any, on top of it.
void BringToFront(QWidget& window);
