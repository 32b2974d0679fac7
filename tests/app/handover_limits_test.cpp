// The running program's end of the hand-over against raw socket clients that do
// not behave like a second start: idle, too many, or more than descriptors allow.
#include <QDir>
#include <QElapsedTimer>
#include <QtTest>
#include <cerrno>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "app/handover.h"

namespace {

// A raw client socket connected to path without waiting; -1 when the server's queue is full.
int ConnectRaw(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    if (fd >= 0) close(fd);
    return -1;
}

int OpenDescriptors() { return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size()); }

// The CPU time this process used, in milliseconds.
qint64 CpuMs() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1000 + (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1000;
}

}  // namespace

class HandOverLimitsTest : public QObject {
    Q_OBJECT

    // Each case listens in a folder of its own.
    QTemporaryDir runtime_;
    int cases_ = 0;
    QString socket_;
    const QString& SocketPath() const { return socket_; }

private slots:
    void init() { socket_ = runtime_.path() + QStringLiteral("/%1.socket").arg(++cases_); }

    // Many connections that send nothing hold only a handful of descriptors, and
    // each goes after a few seconds; a second start is heard again afterwards.
    void idleConnectionsAreCappedAndDropped() {
        std::vector<std::string> received;
        auto server = THandOverServer::Listen(SocketPath(), [&](const std::string& p) { received.push_back(p); });
        QVERIFY(server);
        const int before = OpenDescriptors();
        std::vector<int> clients;
        QElapsedTimer trying;
        trying.start();
        while (clients.size() < 50 && trying.elapsed() < 1000) {
            const int fd = ConnectRaw(SocketPath());
            if (fd >= 0) clients.push_back(fd);
            QCoreApplication::processEvents();
        }
        QTest::qWait(100);
        const int held = OpenDescriptors() - before - int(clients.size());
        QVERIFY2(held <= 8, qPrintable(QString::number(held) + " connections held"));

        // An idle connection is closed by the program: the client reads the end.
        char byte = 0;
        QTRY_VERIFY_WITH_TIMEOUT(recv(clients.front(), &byte, 1, 0) == 0, 6000);
        for (int fd : clients) close(fd);
        QVERIFY(HandOverTo(SocketPath(), "/data/a.Q72", 6000));
        QTRY_COMPARE(received, std::vector<std::string>{"/data/a.Q72"});
    }

    // Out of descriptors, the program does not spin on the waiting connection: it
    // pauses accepting and takes it once descriptors are free again.
    void outOfDescriptorsAcceptingPauses() {
        std::vector<std::string> received;
        auto server = THandOverServer::Listen(SocketPath(), [&](const std::string& p) { received.push_back(p); });
        QVERIFY(server);
        const int client = ConnectRaw(SocketPath());
        QVERIFY(client >= 0);
        const QByteArray message = HandOverMessage("/data/late.Q72");
        QCOMPARE(send(client, message.constData(), size_t(message.size()), MSG_NOSIGNAL), ssize_t(message.size()));

        rlimit former{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &former), 0);
        const int lowestFree = dup(0);
        close(lowestFree);
        rlimit none = former;
        none.rlim_cur = rlim_t(lowestFree);  // no descriptor is left to accept with
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &none), 0);
        const qint64 cpuBefore = CpuMs();
        QTest::qWait(1000);
        const qint64 spent = CpuMs() - cpuBefore;
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &former), 0);
        QVERIFY2(spent < 300, qPrintable(QString::number(spent) + " ms of CPU in one second"));
        QVERIFY(received.empty());

        QTRY_COMPARE_WITH_TIMEOUT(received, std::vector<std::string>{"/data/late.Q72"}, 5000);
        close(client);
    }

    // Something other than a socket in its place: a second start fails at once, saying so.
    void aFolderInTheSocketsPlaceFailsAtOnce() {
        QVERIFY(QDir().mkpath(SocketPath()));
        QElapsedTimer elapsed;
        elapsed.start();
        QString problem;
        QVERIFY(!HandOverTo(SocketPath(), "/data/a.Q72", 3000, &problem));
        QVERIFY(elapsed.elapsed() < 1000);
        QVERIFY2(problem.contains(QStringLiteral("is a folder")), qPrintable(problem));
        QVERIFY(QDir().rmdir(SocketPath()));
    }
};

QTEST_GUILESS_MAIN(HandOverLimitsTest)
#include "handover_limits_test.moc"
