// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "front_request.h"

#include "path_bytes.h"
#include "safe_file.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

namespace {

constexpr char kRequest[] = "front\n";
constexpr char kAnswer[] = "ok\n";

// A game just started may take a while before its event loop answers.
constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 10000;
// A start sends its request as soon as it is connected: a connection silent
// for longer is no game's. Only a few are held at once, so that a flood of
// them cannot take every descriptor the game has.
constexpr int kSilenceMs = 2000;
constexpr int kMostPeers = 8;
// How long the game stops taking connections when it has no descriptor left
// for one: the waiting connection would otherwise wake it again at once.
constexpr int kOutOfDescriptorsMs = 1000;

// True when `folder` is a real folder of this user that no one else may
// enter; otherwise says why not.
bool IsPrivateFolder(const QString& folder, QString& why) {
    struct stat status {};
    if (::lstat(drupo::PathBytes(folder).constData(), &status) != 0)
        why = folder + QStringLiteral(": ") + drupo::SystemReason(errno);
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
        QCryptographicHash::hash(drupo::PathBytes(key), QCryptographicHash::Sha256)
            .toHex()
            .left(20);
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

// Waits until `socket` can be read or written, or the time is up.
bool WaitFor(int socket, short events, const QDeadlineTimer& deadline) {
    pollfd wanted{socket, events, 0};
    for (;;) {
        const int result = ::poll(&wanted, 1, int(deadline.remainingTime()));
        if (result >= 0 || errno != EINTR)
            return result > 0;
    }
}

// One connection to the running game, from its acceptance until it is answered
// or hung up on; the connection closes with it.
class Peer final : public QObject {
public:
    Peer(Descriptor socket, std::function<void()> request, QObject* parent)
        : QObject(parent), socket_(std::move(socket)),
          readable_(new QSocketNotifier(socket_.Get(), QSocketNotifier::Read, this)),
          request_(std::move(request)) {
        // The request may come after the connection: it is read when it does.
        connect(readable_, &QSocketNotifier::activated, this, &Peer::Answer);
        auto* patience = new QTimer(this);
        patience->setSingleShot(true);
        connect(patience, &QTimer::timeout, this, &Peer::HangUp);
        patience->start(kSilenceMs);
    }

private:
    void Answer() {
        // The request is one short line, sent whole; anything else is not a game's.
        char line[sizeof kRequest] = {};
        const ssize_t got = ::recv(socket_.Get(), line, sizeof line - 1, 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (got == ssize_t(sizeof kRequest - 1) && std::strcmp(line, kRequest) == 0) {
            request_();
            ::send(socket_.Get(), kAnswer, sizeof kAnswer - 1, MSG_NOSIGNAL);
        }
        HangUp();
    }
    void HangUp() {
        readable_->setEnabled(false);
        deleteLater();
    }

    Descriptor socket_;
    QSocketNotifier* readable_;
    std::function<void()> request_;
};

} // namespace

FrontRequest::FrontRequest(const QString& lockPath, QObject* parent)
    : QObject(parent), serverName_(ServerNameFor(lockPath, trouble_)) {}

FrontRequest::~FrontRequest() {
    StopListening();
}

void FrontRequest::Listen() {
    const auto fail = [this](const QString& what) {
        qWarning("Drupo cannot answer later starts: %s", qUtf8Printable(what));
        server_.Reset();
    };
    if (serverName_.isEmpty())
        return fail(trouble_);
    const std::optional<sockaddr_un> address = AddressOf(serverName_);
    const auto failAt = [&](const char* what) {
        fail(serverName_ + QStringLiteral(": %1: ").arg(QLatin1String(what)) +
             drupo::SystemReason(errno));
    };
    if (!address) {
        errno = ENAMETOOLONG;
        return failAt("its name");
    }
    server_.Reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!server_.Valid())
        return failAt("socket");
    // A socket left by a game that crashed: the lock is ours, so it is no one's.
    ::unlink(address->sun_path);
    // Only the player may ask this game to come forward.
    const mode_t mask = ::umask(0077);
    const int bound =
        ::bind(server_.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address);
    ::umask(mask);
    if (bound != 0)
        return failAt("bind");
    if (::listen(server_.Get(), 4) != 0)
        return failAt("listen");
    connections_ = new QSocketNotifier(server_.Get(), QSocketNotifier::Read, this);
    connect(connections_, &QSocketNotifier::activated, this, &FrontRequest::AcceptConnections);
}

void FrontRequest::StopListening() {
    if (!server_.Valid())
        return;
    delete connections_;
    connections_ = nullptr;
    server_.Reset();
    if (const std::optional<sockaddr_un> address = AddressOf(serverName_))
        ::unlink(address->sun_path);
}

void FrontRequest::AcceptConnections() {
    for (;;) {
        Descriptor peer(::accept4(server_.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!peer.Valid()) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                connections_->setEnabled(false);
                QTimer::singleShot(kOutOfDescriptorsMs, connections_,
                                   [notifier = connections_] { notifier->setEnabled(true); });
            }
            return;
        }
        if (peers_ >= kMostPeers || !PeerIsPlayer(peer.Get()))
            continue;
        ++peers_;
        auto* connection = new Peer(
            std::move(peer), [this] { emit bringToFrontRequested(); }, this);
        connect(connection, &QObject::destroyed, this, [this] { --peers_; });
    }
}

FrontRequest::Reply FrontRequest::AskRunningGame() const {
    const std::optional<sockaddr_un> address = AddressOf(serverName_);
    if (!address)
        return Reply::Silent;
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.Valid())
        return Reply::Silent;
    // A game too busy to take the connection keeps it waiting no longer than this.
    const timeval patience{kConnectMs / 1000, (kConnectMs % 1000) * 1000};
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    struct stat status {};
    // Another user's, even if it would take no connection of ours.
    if (::lstat(address->sun_path, &status) == 0 && status.st_uid != ::geteuid())
        return Reply::Stranger;
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return Reply::Silent; // no game listens there (yet, or any more)
    if (!PeerIsPlayer(socket.Get()))
        return Reply::Stranger;
    if (::send(socket.Get(), kRequest, sizeof kRequest - 1, MSG_NOSIGNAL) !=
        ssize_t(sizeof kRequest - 1))
        return Reply::Silent;
    QByteArray answer;
    const QDeadlineTimer deadline(kAnswerMs);
    while (!answer.endsWith('\n') && answer.size() < qsizetype(sizeof kAnswer) &&
           WaitFor(socket.Get(), POLLIN, deadline)) {
        char buffer[sizeof kAnswer];
        const ssize_t got = ::recv(socket.Get(), buffer, sizeof buffer, 0);
        if (got <= 0 && !(got < 0 && errno == EINTR))
            break;
        if (got > 0)
            answer.append(buffer, got);
    }
    return answer == kAnswer ? Reply::Answered : Reply::Silent;
}
