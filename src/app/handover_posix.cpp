// The hand-over channel on Linux: a Unix-domain socket watched by the event loop.
// Plain sockets keep the network library (and what it loads) out of start-up.
#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <vector>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/handover.h"

namespace {

constexpr int kConnectRetryMs = 100;
constexpr int kBacklog = 8;
constexpr qsizetype kReadChunk = 4096;

// The address of path; false when the path does not fit a socket address.
bool SocketAddress(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || name.size() >= qsizetype(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, name.constData(), name.size());
    return true;
}

// Only a process of this user may hand files over, and only to this user's program.
bool PeerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

// A second start connects, sends one name and goes: a handful of peers at a time
// is plenty, and one that stays silent longer than a few seconds is no second start.
constexpr std::size_t kMaxPeers = 8;
constexpr int kIdleMs = 3000;
constexpr int kSweepMs = 500;
// Out of descriptors: accepting waits this long rather than spin on a socket that stays ready.
constexpr int kAcceptPauseMs = 1000;

class TPosixServer : public THandOverServer {
public:
    TPosixServer(int fd, QString path, std::function<void(const std::string&)> onFile)
        : fd_(fd), path_(std::move(path)), onFile_(std::move(onFile)), listener_(fd, QSocketNotifier::Read) {
        QObject::connect(&listener_, &QSocketNotifier::activated, [this] { Accept(); });
        sweep_.setInterval(kSweepMs);
        QObject::connect(&sweep_, &QTimer::timeout, [this] { DropIdlePeers(); });
        acceptPause_.setSingleShot(true);
        QObject::connect(&acceptPause_, &QTimer::timeout, [this] { ResumeAccepting(); });
    }
    ~TPosixServer() override {
        for (auto& [fd, peer] : peers_) close(fd);
        close(fd_);
        unlink(QFile::encodeName(path_).constData());
    }

private:
    struct Peer {
        std::unique_ptr<QSocketNotifier> notifier;
        THandOverReader reader;
        QDeadlineTimer idle{kIdleMs};
    };

    void Accept() {
        while (peers_.size() < kMaxPeers) {
            const int fd = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                // No descriptor, or no memory, for the connection waiting: it stays
                // queued, and accepting pauses instead of being woken again at once.
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    listener_.setEnabled(false);
                    acceptPause_.start(kAcceptPauseMs);
                }
                return;
            }
            if (!PeerIsThisUser(fd)) {
                close(fd);
                continue;
            }
            auto& peer = peers_[fd];
            peer.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
            QObject::connect(peer.notifier.get(), &QSocketNotifier::activated, [this, fd] { Read(fd); });
            sweep_.start();
        }
        // Full: further connections wait in the queue until a peer goes.
        listener_.setEnabled(false);
    }

    void ResumeAccepting() {
        if (peers_.size() < kMaxPeers && !acceptPause_.isActive()) listener_.setEnabled(true);
    }

    // The paths are given once this connection's state is settled: opening a file
    // may ask a question, and the event loop then runs on inside the call.
    void Read(int fd) {
        std::vector<std::string> paths;
        ReadAvailable(fd, paths);
        for (const std::string& path : paths) onFile_(path);
    }

    void ReadAvailable(int fd, std::vector<std::string>& paths) {
        Peer& peer = peers_.at(fd);
        peer.idle.setRemainingTime(kIdleMs);
        const auto collect = [&paths](const std::string& path) { paths.push_back(path); };
        char buffer[kReadChunk];
        for (;;) {
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got > 0) {
                if (!peer.reader.Append(buffer, got, collect)) return Drop(fd);
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            return Drop(fd);  // the sender has finished, or the connection failed
        }
    }

    void DropIdlePeers() {
        std::vector<int> idle;
        for (const auto& [fd, peer] : peers_)
            if (peer.idle.hasExpired()) idle.push_back(fd);
        for (int fd : idle) Drop(fd);
    }

    // The notifier may be inside its own signal here, so it is deleted later.
    void Drop(int fd) {
        auto node = peers_.extract(fd);
        node.mapped().notifier->setEnabled(false);
        node.mapped().notifier.release()->deleteLater();
        close(fd);
        if (peers_.empty()) sweep_.stop();
        ResumeAccepting();
    }

    int fd_;
    QString path_;
    std::function<void(const std::string&)> onFile_;
    QSocketNotifier listener_;
    QTimer sweep_;
    QTimer acceptPause_;
    std::map<int, Peer> peers_;
};

}  // namespace

std::unique_ptr<THandOverServer> THandOverServer::Listen(const QString& socketPath,
                                                         std::function<void(const std::string& path)> onFile) {
    // The socket is made under a temporary name, closed to other users, and only
    // then renamed into place, so nobody else can ever connect to it. The caller
    // holds the lock, so a socket already there was left by a program that has ended.
    const QString temporary = socketPath + QStringLiteral(".%1").arg(getpid());
    sockaddr_un address{};
    if (!SocketAddress(temporary, address)) return nullptr;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return nullptr;
    unlink(address.sun_path);
    const bool ready = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                       chmod(address.sun_path, S_IRUSR | S_IWUSR) == 0 && listen(fd, kBacklog) == 0 &&
                       rename(address.sun_path, QFile::encodeName(socketPath).constData()) == 0;
    if (!ready) {
        unlink(address.sun_path);
        close(fd);
        return nullptr;
    }
    return std::make_unique<TPosixServer>(fd, socketPath, std::move(onFile));
}

bool HandOverTo(const QString& socketPath, const std::string& path, int timeoutMs, QString* problem) {
    const auto fail = [problem](const QString& why) {
        if (problem) *problem = why;
        return false;
    };
    sockaddr_un address{};
    if (!SocketAddress(socketPath, address)) return fail(socketPath + QStringLiteral(" is too long for a socket"));
    const QDeadlineTimer deadline(timeoutMs);
    int fd = -1;
    // A program still starting is given until the deadline to listen; anything
    // else in the socket's place will never listen.
    for (;;) {
        if (struct stat kind {}; lstat(address.sun_path, &kind) == 0 && !S_ISSOCK(kind.st_mode))
            return fail(socketPath + (S_ISDIR(kind.st_mode) ? QStringLiteral(" is a folder, not the running program's socket")
                                                             : QStringLiteral(" is not the running program's socket")));
        fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return fail(QString::fromLocal8Bit(std::strerror(errno)));
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) break;
        const int error = errno;
        close(fd);
        if (error != ENOENT && error != ECONNREFUSED && error != EAGAIN)
            return fail(socketPath + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
        if (deadline.remainingTime() < kConnectRetryMs)
            return fail(QStringLiteral("the running program did not answer within %1 s").arg(timeoutMs / 1000.0));
        QThread::msleep(kConnectRetryMs);
    }
    bool sent = PeerIsThisUser(fd);
    const qint64 leftMs = std::max<qint64>(deadline.remainingTime(), 1);
    const timeval limit{static_cast<time_t>(leftMs / 1000), static_cast<suseconds_t>(leftMs % 1000 * 1000)};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    const QByteArray message = HandOverMessage(path);
    for (qsizetype done = 0; sent && done < message.size();) {
        const ssize_t wrote = send(fd, message.constData() + done, message.size() - done, MSG_NOSIGNAL);
        if (wrote > 0) done += wrote;
        else if (wrote < 0 && errno == EINTR) continue;
        else sent = false;
    }
    close(fd);
    return sent || fail(QStringLiteral("the running program did not take the file"));
}
