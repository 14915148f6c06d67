// One game per records file: the lock, the socket, and the cleanup of a save cut short.
#include "single_instance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QThread>
#include <QWidget>

#include <unistd.h>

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

} // namespace

SingleInstance::SingleInstance(const QString& recordsPath, QObject* parent)
    : QObject(parent),
      lockPath_(QFileInfo(recordsPath).absoluteFilePath() + QStringLiteral(".lock")),
      serverName_(ServerNameFor(lockPath_)), lock_(lockPath_) {
    // A running game may hold the lock for days: only a lock whose game is no
    // longer running is stale.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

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
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a game that crashed: the lock is ours, so it is no one's.
    QLocalServer::removeServer(serverName_);
    if (!server_->listen(serverName_)) {
        qWarning("Drupo cannot answer later starts at %s: %s", qUtf8Printable(serverName_),
                 qUtf8Printable(server_->errorString()));
        return;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::AnswerConnections);
}

void SingleInstance::StopListening() {
    if (server_)
        server_->close();
}

void SingleInstance::AnswerConnections() {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
            if (!peer->canReadLine()) {
                if (peer->bytesAvailable() > qint64(sizeof kRequest))
                    peer->abort();
                return;
            }
            if (peer->readLine(sizeof kRequest) == kRequest) {
                emit bringToFrontRequested();
                peer->write(kAnswer);
                peer->flush();
            }
            peer->disconnectFromServer();
        });
    }
}

bool SingleInstance::AskRunningGame() const {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(kConnectMs))
        return false;
    socket.write(kRequest);
    if (!socket.waitForBytesWritten(kConnectMs))
        return false;
    QByteArray answer;
    const QDeadlineTimer deadline(kAnswerMs);
    while (!answer.endsWith('\n') && socket.waitForReadyRead(int(deadline.remainingTime())))
        answer += socket.readAll();
    return answer == kAnswer;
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

void RemoveInterruptedSaves(const QString& recordsPath) {
    const QFileInfo records(recordsPath);
    QStringList places{records.absoluteFilePath()};
    if (records.isSymLink()) {
        places << records.symLinkTarget();
        if (!records.canonicalFilePath().isEmpty())
            places << records.canonicalFilePath();
    }
    places.removeDuplicates();
    for (const QString& place : places) {
        const QFileInfo file(place);
        const QDir folder = file.absoluteDir();
        // QSaveFile names its temporary file after the file, with six random
        // letters and digits added; six lower-case letters alone are more
        // likely a copy the player made (".backup"), and are left alone.
        const QRegularExpression temporary(
            QRegularExpression::anchoredPattern(QRegularExpression::escape(file.fileName()) +
                                                QStringLiteral("\\.(?![a-z]{6})[A-Za-z0-9]{6}")));
        const QStringList candidates =
            folder.entryList({file.fileName() + QStringLiteral(".??????")},
                             QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
        for (const QString& name : candidates)
            if (temporary.match(name).hasMatch())
                QFile::remove(folder.filePath(name));
    }
}
