// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// One game per records file: the lock and the socket.
#include "single_instance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

constexpr char kRequest[] = "front\n";
constexpr char kAnswer[] = "ok\n";

// A game just started may take a while before its event loop answers; a start
// that finds the lock held waits that long at most, then plays on its own.
constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 10000;
constexpr int kGiveUpMs = 20000;
constexpr int kRetryMs = 200;

// The socket lives in the player's runtime folder, named after the lock file,
// so that each records file has its own: the same one however its folder was
// reached.
QString ServerNameFor(const QString& lockPath) {
    const QFileInfo lock(lockPath);
    const QString folder = QFileInfo(lock.absolutePath()).canonicalFilePath();
    const QString key = folder.isEmpty() ? lockPath : folder + u'/' + lock.fileName();
    const QByteArray hash =
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(20);
    const QString name =
        QStringLiteral("drupo-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || QDir::isRelativePath(runtime))
        runtime = QDir::tempPath();
    return QDir(runtime).filePath(name);
}

// The socket's address, or nothing when the path is too long for one.
std::optional<sockaddr_un> AddressOf(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (bytes.size() >= qsizetype(sizeof address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    return address;
}

// Waits until `socket` can be read or written, or the time is up.
bool WaitFor(int socket, short events, const QDeadlineTimer& deadline) {
    pollfd wanted{socket, events, 0};
    for (;;) {
        const int result = ::poll(&wanted, 1, int(deadline.remainingTime()));
        if (result >= 0 || errno != EINTR)
            return result > 0;
    }
}

} // namespace

SingleInstance::SingleInstance(const QString& recordsPath, QObject* parent)
    : QObject(parent),
      lockPath_(QFileInfo(recordsPath).absoluteFilePath() + QStringLiteral(".lock")),
      serverName_(ServerNameFor(lockPath_)), lock_(lockPath_) {
    // A running game may hold the lock for days: only a lock whose game is no
    // longer running is stale.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    if (server_ >= 0)
        ::close(server_);
}

SingleInstance::Role SingleInstance::Start() {
    const QDeadlineTimer giveUp(kGiveUpMs);
    for (;;) {
        if (lock_.tryLock(0)) {
            Listen();
            return Role::Running;
        }
        if (lock_.error() != QLockFile::LockFailedError)
            return Role::Unguarded;
        if (AskRunningGame())
            return Role::Forwarded;
        if (giveUp.hasExpired())
            return Role::Unguarded;
        QThread::msleep(kRetryMs);
    }
}

void SingleInstance::Listen() {
    const auto fail = [this](const char* what) {
        qWarning("Drupo cannot answer later starts at %s: %s: %s", qUtf8Printable(serverName_),
                 what, std::strerror(errno));
        if (server_ >= 0)
            ::close(server_);
        server_ = -1;
    };
    const std::optional<sockaddr_un> address = AddressOf(serverName_);
    if (!address) {
        errno = ENAMETOOLONG;
        return fail("its name");
    }
    server_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (server_ < 0)
        return fail("socket");
    // A socket left by a game that crashed: the lock is ours, so it is no one's.
    ::unlink(address->sun_path);
    // Only the player may ask this game to come forward.
    const mode_t mask = ::umask(0077);
    const int bound =
        ::bind(server_, reinterpret_cast<const sockaddr*>(&*address), sizeof *address);
    ::umask(mask);
    if (bound != 0)
        return fail("bind");
    if (::listen(server_, 4) != 0)
        return fail("listen");
    connections_ = new QSocketNotifier(server_, QSocketNotifier::Read, this);
    connect(connections_, &QSocketNotifier::activated, this, &SingleInstance::AnswerConnection);
}

void SingleInstance::StopListening() {
    if (server_ < 0)
        return;
    delete connections_;
    connections_ = nullptr;
    ::close(server_);
    server_ = -1;
    if (const std::optional<sockaddr_un> address = AddressOf(serverName_))
        ::unlink(address->sun_path);
}

void SingleInstance::AnswerConnection() {
    for (;;) {
        const int peer = ::accept4(server_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer < 0)
            return;
        // The request may come after the connection: it is read when it does.
        auto* request = new QSocketNotifier(peer, QSocketNotifier::Read, this);
        connect(request, &QSocketNotifier::activated, this,
                [this, peer, request] { AnswerRequest(peer, request); });
    }
}

void SingleInstance::AnswerRequest(int peer, QSocketNotifier* notifier) {
    // The request is one short line, sent whole; anything else is not a game's.
    char request[sizeof kRequest] = {};
    const ssize_t got = ::recv(peer, request, sizeof request - 1, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (got == ssize_t(sizeof kRequest - 1) && std::strcmp(request, kRequest) == 0) {
        emit bringToFrontRequested();
        ::send(peer, kAnswer, sizeof kAnswer - 1, MSG_NOSIGNAL);
    }
    notifier->setEnabled(false);
    notifier->deleteLater();
    ::close(peer);
}

bool SingleInstance::AskRunningGame() const {
    const std::optional<sockaddr_un> address = AddressOf(serverName_);
    if (!address)
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // A game too busy to take the connection keeps it waiting no longer than this.
    const timeval patience{kConnectMs / 1000, (kConnectMs % 1000) * 1000};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    bool answered = false;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 &&
        ::send(socket, kRequest, sizeof kRequest - 1, MSG_NOSIGNAL) ==
            ssize_t(sizeof kRequest - 1)) {
        QByteArray answer;
        const QDeadlineTimer deadline(kAnswerMs);
        while (!answer.endsWith('\n') && answer.size() < qsizetype(sizeof kAnswer) &&
               WaitFor(socket, POLLIN, deadline)) {
            char buffer[sizeof kAnswer];
            const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
            if (got <= 0 && !(got < 0 && errno == EINTR))
                break;
            if (got > 0)
                answer.append(buffer, got);
        }
        answered = answer == kAnswer;
    }
    ::close(socket);
    return answered;
}

void BringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}
