#include "app/single_instance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <unistd.h>

namespace {

// Paths travel as UTF-8, each ended by a NUL, the one byte no path holds.
constexpr char kPathEnd = '\0';
// A path longer than this is no file name: the connection is dropped.
constexpr qsizetype kMaxMessage = 64 * 1024;
constexpr int kConnectRetryMs = 100;

}  // namespace

TSingleInstance::TSingleInstance(const QString& folder) : folder_(folder) {
    // Without a runtime folder the user's own folder under the temporary folder serves.
    if (folder_.isEmpty() && !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        folder_ = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder_.isEmpty()) folder_ = QDir::tempPath() + QStringLiteral("/qv72-%1").arg(getuid());
    QDir().mkpath(folder_);
    lock_ = std::make_unique<QLockFile>(folder_ + QStringLiteral("/QV72_Win.lock"));
    // Only a dead owner makes the lock stale, never its age: a long session keeps it.
    lock_->setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance() = default;

QString TSingleInstance::SocketPath() const { return folder_ + QStringLiteral("/QV72_Win.socket"); }

bool TSingleInstance::Acquire() {
    if (lock_->tryLock(0)) return true;
    // Only another running program stops this one; a lock that cannot be made
    // (no such folder, no permission) must not keep the user out.
    return lock_->error() != QLockFile::LockFailedError;
}

bool TSingleInstance::Listen(std::function<void(const QString& path)> onFile) {
    server_ = std::make_unique<QLocalServer>();
    // Only this user may hand files over.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours, so a socket left there belongs to a program that has ended.
    QLocalServer::removeServer(SocketPath());
    QLocalServer* server = server_.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [server, onFile] {
        while (QLocalSocket* peer = server->nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer, onFile] {
                QByteArray pending = peer->property("pending").toByteArray() + peer->readAll();
                qsizetype end = pending.indexOf(kPathEnd);
                while (end >= 0) {
                    if (end > 0) onFile(QString::fromUtf8(pending.left(end)));
                    pending.remove(0, end + 1);
                    end = pending.indexOf(kPathEnd);
                }
                if (pending.size() > kMaxMessage) {
                    peer->abort();
                    return;
                }
                peer->setProperty("pending", pending);
            });
        }
    });
    return server_->listen(SocketPath());
}

bool TSingleInstance::HandOver(const QString& path, int timeoutMs) const {
    QLocalSocket socket;
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        socket.connectToServer(SocketPath());
        if (socket.waitForConnected(timeoutMs)) break;
        if (elapsed.elapsed() + kConnectRetryMs > timeoutMs) return false;
        QThread::msleep(kConnectRetryMs);
    }
    socket.write(path.toUtf8() + kPathEnd);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(timeoutMs)) {
    }
    const bool sent = socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMs);
    return sent;
}
