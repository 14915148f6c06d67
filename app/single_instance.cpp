// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// One game per records file: the lock and the socket.
#include "single_instance.h"

#include "path_bytes.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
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
// that finds the lock held by a game of the player's waits that long at most,
// then plays on its own.
constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 10000;
constexpr int kGiveUpMs = 20000;
constexpr int kRetryMs = 200;
// A start sends its request as soon as it is connected: a connection silent
// for longer is no game's. Only a few are held at once, so that a flood of
// them cannot take every descriptor the game has.
constexpr int kSilenceMs = 2000;
constexpr int kMostPeers = 8;
// How long the game stops taking connections when it has no descriptor left
// for one: the waiting connection would otherwise wake it again at once.
constexpr int kOutOfDescriptorsMs = 1000;
// How often a lock file that changes under the game is looked at again.
constexpr int kLockAttempts = 100;

QString Reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// True when `folder` is a real folder of this user that no one else may
// enter; otherwise says why not.
bool IsPrivateFolder(const QString& folder, QString& why) {
    struct stat status {};
    if (::lstat(drupo::PathBytes(folder).constData(), &status) != 0)
        why = folder + QStringLiteral(": ") + Reason(errno);
    else if (!S_ISDIR(status.st_mode))
        why = folder + QStringLiteral(" is not a folder");
    else if (status.st_uid != ::geteuid())
        why = folder + QStringLiteral(" belongs to another user");
    else if ((status.st_mode & 077) != 0)
        why = folder + QStringLiteral(" may be entered by other users");
    else
        return true;
    return false;
}

// Where the sockets live: the player's runtime folder, or else a folder of the
// player's own made in the temporary folder (where anyone may make files, so
// it is checked to be the player's before anything is asked there). Empty,
// with the reason, when neither is safe.
QString SocketFolder(QString& why) {
    const QString runtime = drupo::EnvironmentPath("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime, why))
        return runtime;
    const QString own =
        QDir(QDir::tempPath()).filePath(QStringLiteral("drupo-%1").arg(::geteuid()));
    ::mkdir(drupo::PathBytes(own).constData(), 0700);
    if (IsPrivateFolder(own, why))
        return own;
    return {};
}

// The socket is named after the lock file, so that each records file has its
// own: the same one however its folder was reached.
QString ServerNameFor(const QString& lockPath, QString& why) {
    const QString folder = SocketFolder(why);
    if (folder.isEmpty())
        return {};
    const QFileInfo lock(lockPath);
    const QString lockFolder = QFileInfo(lock.absolutePath()).canonicalFilePath();
    const QString key = lockFolder.isEmpty() ? lockPath : lockFolder + u'/' + lock.fileName();
    const QByteArray hash =
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(20);
    return QDir(folder).filePath(QStringLiteral("drupo-") + QString::fromLatin1(hash));
}

// The socket's address, or nothing when the path is too long for one.
std::optional<sockaddr_un> AddressOf(const QString& path) {
    const QByteArray bytes = drupo::PathBytes(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || bytes.size() >= qsizetype(sizeof address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    return address;
}

// Whether the program at the other end of a connection runs as this user.
bool PeerIsPlayer(int socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid();
}

// Whether a process runs as this user.
bool ProcessIsPlayer(pid_t process) {
    struct stat status {};
    const QByteArray path = "/proc/" + QByteArray::number(process);
    return process > 0 && ::stat(path.constData(), &status) == 0 && status.st_uid == ::geteuid();
}

// Whether `path` still names the file open as `file`.
bool StillNamed(int file, const QByteArray& path) {
    struct stat opened {
    }, named{};
    return ::fstat(file, &opened) == 0 && ::lstat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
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

SingleInstance::Role PlayUnguarded(const QString& lockPath, const QString& why) {
    qWarning("Drupo cannot keep a second game off these records (%s): %s", qUtf8Printable(lockPath),
             qUtf8Printable(why));
    return SingleInstance::Role::Unguarded;
}

} // namespace

SingleInstance::SingleInstance(const QString& recordsPath, QObject* parent)
    : QObject(parent),
      lockPath_(QFileInfo(recordsPath).absoluteFilePath() + QStringLiteral(".lock")),
      serverName_(ServerNameFor(lockPath_, socketTrouble_)) {}

SingleInstance::~SingleInstance() {
    StopListening();
    Unlock();
}

SingleInstance::Role SingleInstance::Start() {
    const QDeadlineTimer giveUp(kGiveUpMs);
    for (;;) {
        QString why;
        switch (TryLock(why)) {
        case Lock::Taken:
            Listen();
            return Role::Running;
        case Lock::Unusable:
            return PlayUnguarded(lockPath_, why);
        case Lock::HeldByPlayer:
            break;
        }
        if (serverName_.isEmpty())
            return PlayUnguarded(lockPath_, QStringLiteral("the game that holds it cannot be "
                                                           "asked to come forward: ") +
                                                socketTrouble_);
        switch (AskRunningGame()) {
        case Reply::Answered:
            return Role::Forwarded;
        case Reply::Stranger:
            return PlayUnguarded(lockPath_, serverName_ + QStringLiteral(" is another user's"));
        case Reply::Silent:
            break;
        }
        if (giveUp.hasExpired())
            return PlayUnguarded(lockPath_,
                                 QStringLiteral("the game that holds it does not answer"));
        QThread::msleep(kRetryMs);
    }
}

// A kernel lock on an open file: the system gives it up when the game ends in
// any way, so no leftover lock needs judging, and it tells which process holds
// it. The path is looked at before it is opened: a FIFO or a device there
// would hang or act on being opened.
SingleInstance::Lock SingleInstance::TryLock(QString& why) {
    const QByteArray path = drupo::PathBytes(lockPath_);
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        int file = ::open(path.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (file < 0 && errno == ENOENT) {
            file = ::open(
                path.constData(),
                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
            if (file < 0 && errno == EEXIST)
                continue;
        } else if (file >= 0) {
            struct stat status {};
            const int opened = ::fstat(file, &status);
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(file);
            if (opened != 0 || !S_ISREG(status.st_mode)) {
                why = QStringLiteral("it is not a regular file");
                ::close(file);
                return Lock::Unusable;
            }
            if (status.st_uid != ::geteuid()) {
                why = QStringLiteral("it belongs to another user");
                ::close(file);
                return Lock::Unusable;
            }
            // Only the player's games open it: an unreadable lock is mended,
            // one that others could open is closed to them.
            if ((status.st_mode & 07777) != 0600)
                ::chmod(self.constData(), 0600);
            const int reopened =
                ::open(self.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            const int error = errno;
            ::close(file);
            file = reopened;
            errno = error;
        }
        if (file < 0) {
            why = Reason(errno);
            return Lock::Unusable;
        }
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        if (::fcntl(file, F_SETLK, &whole) == 0) {
            // A game that ended removed the file after this one opened it:
            // the lock is on a name no other game sees.
            if (!StillNamed(file, path)) {
                ::close(file);
                continue;
            }
            lock_ = file;
            return Lock::Taken;
        }
        const int error = errno;
        const bool asked =
            error == EAGAIN || error == EACCES ? ::fcntl(file, F_GETLK, &whole) == 0 : false;
        ::close(file);
        if (!asked) {
            why = Reason(error);
            return Lock::Unusable;
        }
        if (whole.l_type == F_UNLCK)
            continue;
        // A process of another user (or one that hides which it is) holds the
        // player's file: it is no game of the player's, and must not keep the
        // player out.
        if (!ProcessIsPlayer(whole.l_pid)) {
            why = QStringLiteral("another user's program holds it");
            return Lock::Unusable;
        }
        return Lock::HeldByPlayer;
    }
    why = QStringLiteral("it keeps changing");
    return Lock::Unusable;
}

void SingleInstance::Unlock() {
    if (lock_ < 0)
        return;
    // Removed while still held, so that a start waiting on the old file sees
    // it gone and makes a new one.
    if (StillNamed(lock_, drupo::PathBytes(lockPath_)))
        ::unlink(drupo::PathBytes(lockPath_).constData());
    ::close(lock_);
    lock_ = -1;
}

void SingleInstance::Listen() {
    const auto fail = [this](const QString& what) {
        qWarning("Drupo cannot answer later starts: %s", qUtf8Printable(what));
        if (server_ >= 0)
            ::close(server_);
        server_ = -1;
    };
    if (serverName_.isEmpty())
        return fail(socketTrouble_);
    const std::optional<sockaddr_un> address = AddressOf(serverName_);
    const auto failAt = [&](const char* what) {
        fail(serverName_ + QStringLiteral(": %1: ").arg(QLatin1String(what)) + Reason(errno));
    };
    if (!address) {
        errno = ENAMETOOLONG;
        return failAt("its name");
    }
    server_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (server_ < 0)
        return failAt("socket");
    // A socket left by a game that crashed: the lock is ours, so it is no one's.
    ::unlink(address->sun_path);
    // Only the player may ask this game to come forward.
    const mode_t mask = ::umask(0077);
    const int bound =
        ::bind(server_, reinterpret_cast<const sockaddr*>(&*address), sizeof *address);
    ::umask(mask);
    if (bound != 0)
        return failAt("bind");
    if (::listen(server_, 4) != 0)
        return failAt("listen");
    connections_ = new QSocketNotifier(server_, QSocketNotifier::Read, this);
    connect(connections_, &QSocketNotifier::activated, this, &SingleInstance::AcceptConnections);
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

void SingleInstance::AcceptConnections() {
    for (;;) {
        const int peer = ::accept4(server_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                connections_->setEnabled(false);
                QTimer::singleShot(kOutOfDescriptorsMs, connections_,
                                   [notifier = connections_] { notifier->setEnabled(true); });
            }
            return;
        }
        if (peers_ >= kMostPeers || !PeerIsPlayer(peer)) {
            ::close(peer);
            continue;
        }
        ++peers_;
        // The request may come after the connection: it is read when it does.
        auto* request = new QSocketNotifier(peer, QSocketNotifier::Read, this);
        auto* patience = new QTimer(request);
        patience->setSingleShot(true);
        connect(request, &QSocketNotifier::activated, this,
                [this, peer, request, patience] { AnswerRequest(peer, request, patience); });
        connect(patience, &QTimer::timeout, this,
                [this, peer, request, patience] { HangUp(peer, request, patience); });
        patience->start(kSilenceMs);
    }
}

void SingleInstance::AnswerRequest(int peer, QSocketNotifier* request, QTimer* patience) {
    // The request is one short line, sent whole; anything else is not a game's.
    char line[sizeof kRequest] = {};
    const ssize_t got = ::recv(peer, line, sizeof line - 1, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (got == ssize_t(sizeof kRequest - 1) && std::strcmp(line, kRequest) == 0) {
        emit bringToFrontRequested();
        ::send(peer, kAnswer, sizeof kAnswer - 1, MSG_NOSIGNAL);
    }
    HangUp(peer, request, patience);
}

void SingleInstance::HangUp(int peer, QSocketNotifier* request, QTimer* patience) {
    patience->stop();
    request->setEnabled(false);
    // The timer goes with it.
    request->deleteLater();
    ::close(peer);
    --peers_;
}

SingleInstance::Reply SingleInstance::AskRunningGame() const {
    const std::optional<sockaddr_un> address = AddressOf(serverName_);
    if (!address)
        return Reply::Silent;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return Reply::Silent;
    // A game too busy to take the connection keeps it waiting no longer than this.
    const timeval patience{kConnectMs / 1000, (kConnectMs % 1000) * 1000};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    Reply reply = Reply::Silent;
    struct stat status {};
    if (::lstat(address->sun_path, &status) == 0 && status.st_uid != ::geteuid()) {
        // Another user's, even if it would take no connection of ours.
        reply = Reply::Stranger;
    } else if (::connect(socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) !=
               0) {
        // No game listens there (yet, or any more).
    } else if (!PeerIsPlayer(socket)) {
        reply = Reply::Stranger;
    } else if (::send(socket, kRequest, sizeof kRequest - 1, MSG_NOSIGNAL) ==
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
        if (answer == kAnswer)
            reply = Reply::Answered;
    }
    ::close(socket);
    return reply;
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
