// The hand-over channel through Qt's local sockets, for systems without Unix-domain
// sockets (a named pipe on Windows, open to this user only).
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <vector>

#include "app/handover.h"

namespace {

constexpr int kConnectRetryMs = 100;
// As on Linux: a handful of peers at a time, each gone after a few silent seconds.
constexpr int kMaxPeers = 8;
constexpr int kIdleMs = 3000;

class TQtServer : public THandOverServer {
public:
    explicit TQtServer(std::function<void(const std::string&)> onFile) : onFile_(std::move(onFile)) {
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        server_.setMaxPendingConnections(kMaxPeers);
        QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { Accept(); });
    }
    bool Listen(const QString& socketPath) {
        // The caller holds the lock, so a socket already there belongs to a program that has ended.
        QLocalServer::removeServer(socketPath);
        return server_.listen(socketPath);
    }

private:
    // Beyond the handful, connections wait in the server's queue until a peer goes.
    void Accept() {
        while (peers_ < kMaxPeers) {
            QLocalSocket* peer = server_.nextPendingConnection();
            if (!peer) return;
            ++peers_;
            auto reader = std::make_shared<THandOverReader>();
            auto* idle = new QTimer(peer);
            idle->setSingleShot(true);
            idle->start(kIdleMs);
            QObject::connect(idle, &QTimer::timeout, peer, &QLocalSocket::abort);
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            QObject::connect(peer, &QObject::destroyed, &server_, [this] {
                --peers_;
                Accept();
            });
            QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer, reader, idle] {
                idle->start(kIdleMs);
                // Paths are given after the read: opening a file may run the event loop.
                std::vector<std::string> paths;
                const QByteArray bytes = peer->readAll();
                const auto collect = [&paths](const std::string& p) { paths.push_back(p); };
                if (!reader->Append(bytes.constData(), bytes.size(), collect)) peer->abort();
                for (const std::string& path : paths) onFile_(path);
            });
        }
    }

    std::function<void(const std::string&)> onFile_;
    QLocalServer server_;
    int peers_ = 0;
};

}  // namespace

std::unique_ptr<THandOverServer> THandOverServer::Listen(const QString& socketPath,
                                                         std::function<void(const std::string& path)> onFile) {
    auto server = std::make_unique<TQtServer>(std::move(onFile));
    if (!server->Listen(socketPath)) return nullptr;
    return server;
}

bool HandOverTo(const QString& socketPath, const std::string& path, int timeoutMs, QString* problem) {
    const auto fail = [problem](const QString& why) {
        if (problem) *problem = why;
        return false;
    };
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // A program still starting is given until the deadline to listen.
    for (;;) {
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(int(deadline.remainingTime()))) break;
        if (deadline.remainingTime() < kConnectRetryMs) return fail(socket.errorString());
        QThread::msleep(kConnectRetryMs);
    }
    socket.write(HandOverMessage(path));
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(int(deadline.remainingTime()))) {
    }
    const bool sent = socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(int(deadline.remainingTime()));
    return sent || fail(QStringLiteral("the running program did not take the file"));
}
