// The channel a second start hands its data file over.
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include "app/handover.h"

class HandOverChannelTest : public QObject {
    Q_OBJECT

    QTemporaryDir runtime_;
    QString SocketPath() const { return runtime_.path() + QStringLiteral("/QV72_Win.socket"); }

private slots:
    void pathsArriveUnchangedOnePerCall() {
        std::vector<std::string> received;
        auto server = THandOverServer::Listen(SocketPath(), [&](const std::string& p) { received.push_back(p); });
        QVERIFY(server);
        // Any byte a file name may hold arrives unchanged, one call per file.
        const std::vector<std::string> paths = {"/data/site a.Q72", "/data/new\nline \xc3\xa9.Q72", "/data/\xff.Q72"};
        for (const std::string& path : paths) QVERIFY(HandOverTo(SocketPath(), path, 3000));
        QTRY_COMPARE(received, paths);
    }

    void nobodyListeningFailsWithinTheTime() {
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(!HandOverTo(SocketPath(), "/data/a.Q72", 300));
        QVERIFY(elapsed.elapsed() < 2000);
    }

    // Only this user may use the socket; it replaces one left by a program that
    // has ended and is gone when the program ends.
    void socketIsPrivateReplacesLeftoversAndIsRemoved() {
        QFile leftover(SocketPath());
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        {
            auto server = THandOverServer::Listen(SocketPath(), [](const std::string&) {});
            QVERIFY(server);
#ifndef Q_OS_WIN
            const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                    QFileDevice::ReadOther | QFileDevice::WriteOther;
            QCOMPARE(QFileInfo(SocketPath()).permissions() & others, QFileDevice::Permissions());
#endif
            QVERIFY(HandOverTo(SocketPath(), "/data/a.Q72", 3000));
        }
        QVERIFY(!QFileInfo::exists(SocketPath()));
    }

    // A sender that never ends its name is cut off; the next one is still heard.
    void endlessNameIsDroppedAndOthersStillArrive() {
        std::vector<std::string> received;
        auto server = THandOverServer::Listen(SocketPath(), [&](const std::string& p) { received.push_back(p); });
        QVERIFY(server);
        const std::string endless(100 * 1024, 'x');
        HandOverTo(SocketPath(), endless, 3000);  // its last byte ends it: the size alone must refuse it
        QVERIFY(HandOverTo(SocketPath(), "/data/b.Q72", 3000));
        QTRY_COMPARE(received, std::vector<std::string>{"/data/b.Q72"});
    }

    void readerSplitsAcrossChunks() {
        THandOverReader reader;
        std::vector<std::string> got;
        const auto collect = [&got](const std::string& p) { got.push_back(p); };
        const QByteArray stream = HandOverMessage("/a.Q72") + HandOverMessage("/b.Q72");
        for (char byte : stream) QVERIFY(reader.Append(&byte, 1, collect));
        QCOMPARE(got, (std::vector<std::string>{"/a.Q72", "/b.Q72"}));
        // An empty name (two ends in a row) is no file.
        QVERIFY(reader.Append("\0\0", 2, collect));
        QCOMPARE(got.size(), 2);
    }
};

QTEST_GUILESS_MAIN(HandOverChannelTest)
#include "handover_channel_test.moc"
