// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// One game per records file: a lock file beside it, and a local socket through
// which a second start asks the running game to come to the front. The socket
// is a plain Unix one: Qt's network module would bring a dozen libraries
// (Kerberos, proxy lookup) into every start for two short messages.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QWidget;

class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Role {
        // This game holds the lock and answers later starts.
        Running,
        // Another game runs on this records file and has been asked to come to the front.
        Forwarded,
        // No lock could be made (a folder that cannot be written), or the game
        // that holds it never answered: this one runs all the same.
        Unguarded,
    };

    explicit SingleInstance(const QString& recordsPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, taking over one left by a game that is no longer
    // running, or else asks the game that holds it to come to the front.
    Role Start();

    // Stops answering later starts: one made while the game saves at the end
    // waits for the lock instead of being told that a game runs.
    void StopListening();

signals:
    void bringToFrontRequested();

private:
    void Listen();
    void AnswerConnection();
    void AnswerRequest(int peer, QSocketNotifier* notifier);
    bool AskRunningGame() const;

    QString lockPath_;
    QString serverName_;
    QLockFile lock_;
    int server_ = -1;
    QSocketNotifier* connections_ = nullptr;
};

// Shows a window on top and gives it the keyboard, and the modal window that
// blocks it, if any, on top of it.
void BringToFront(QWidget& window);
