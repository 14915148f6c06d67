// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// One game per records file: the lock, then the request to the game that holds it.
#include "single_instance.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {

// A start that finds the lock held by a game of the player's waits this long
// at most for it to answer, then plays on its own.
constexpr int kGiveUpMs = 20000;
constexpr int kRetryMs = 200;

} // namespace

SingleInstance::SingleInstance(const QString& recordsPath, QObject* parent)
    : QObject(parent), lock_(recordsPath), requests_(lock_.Path()) {
    connect(&requests_, &FrontRequest::bringToFrontRequested, this,
            &SingleInstance::bringToFrontRequested);
}

SingleInstance::~SingleInstance() {
    StopListening();
}

SingleInstance::Role SingleInstance::Start() {
    const QDeadlineTimer giveUp(kGiveUpMs);
    for (;;) {
        QString why;
        switch (lock_.TryLock(why)) {
        case RecordsLock::Outcome::Taken:
            requests_.Listen();
            return Role::Running;
        case RecordsLock::Outcome::Unusable:
            return PlayUnguarded(why);
        case RecordsLock::Outcome::HeldByPlayer:
            break;
        }
        if (requests_.ServerName().isEmpty())
            return PlayUnguarded(
                QStringLiteral("the game that holds it cannot be asked to come forward: ") +
                requests_.Trouble());
        switch (requests_.AskRunningGame()) {
        case FrontRequest::Reply::Answered:
            return Role::Forwarded;
        case FrontRequest::Reply::Stranger:
            return PlayUnguarded(requests_.ServerName() + QStringLiteral(" is another user's"));
        case FrontRequest::Reply::Silent:
            break;
        }
        if (giveUp.hasExpired())
            return PlayUnguarded(QStringLiteral("the game that holds it does not answer"));
        QThread::msleep(kRetryMs);
    }
}

void SingleInstance::StopListening() {
    requests_.StopListening();
}

SingleInstance::Role SingleInstance::PlayUnguarded(const QString& why) const {
    qWarning("Drupo cannot keep a second game off these records (%s): %s",
             qUtf8Printable(lock_.Path()), qUtf8Printable(why));
    return Role::Unguarded;
}
