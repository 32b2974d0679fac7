// A second start hands its data file to the running program, whose window opens
// it as File > Open would.
#include <QDialog>
#include <QProcess>
#include <QtTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/main_window.h"
#include "app/single_instance.h"
#include "files/ini_data.h"
#include "main_test_support.h"

class HandOverTest : public QObject {
    Q_OBJECT

private slots:
    void secondStartHandsItsFilesOver() {
        QTemporaryDir runtime;
        TSingleInstance running(runtime.path());
        QVERIFY(running.Acquire());
        std::vector<std::string> received;
        QVERIFY(running.Listen([&received](const std::string& path) { received.push_back(path); }));

        TSingleInstance second(runtime.path());
        QVERIFY(!second.Acquire());
        // Any byte a file name may hold arrives unchanged, one call per file, also
        // where the name is no UTF-8.
        const std::vector<std::string> paths = {"/data/site a.Q72", "/data/new\nline \xc3\xa9.Q72",
                                                "/data/\xff\xfe.Q72"};
        for (const std::string& path : paths) QVERIFY(second.HandOver(path));
        QTRY_COMPARE(received, paths);
    }

    // A file's name reaches the open byte for byte, from the command line and from
    // a second start, whatever its encoding.
    void windowOpensFilesByTheBytesOfTheirNames() {
        ProgramFolder folder;
        const std::string given = folder.Path().toStdString() + "\xff\xfe.Q72";
        const std::string handed = folder.Path().toStdString() + "\xfe\xff.Q72";
        folder.SaveDocument(given, "1B000001");
        folder.SaveDocument(handed, "1B000002");
        ScriptedPrompts prompts;
        TMainOptions options;
        options.parameters = {given};
        options.folders = folder.Folders();
        options.prompts = &prompts;
        TfrmMain w(std::move(options));
        QCOMPARE(w.Session().CurrentFileName, given);
        QCOMPARE(w.Document().SerialNumber, std::string("1B000001"));
        w.OpenHandedFile(handed);
        QTRY_COMPARE(w.Session().CurrentFileName, handed);
        QCOMPARE(w.Document().SerialNumber, std::string("1B000002"));
        QCOMPARE(prompts.errors, std::vector<std::string>{});
    }

    // A handed name that holds line breaks and ";" is one recent file in the
    // settings file, not lines of its own.
    void aHandedNameStaysOneSetting() {
        ProgramFolder folder;
        const std::string name = folder.Path().toStdString() + "site\nFACTPASS=00:00\nH67WAIT=1;x.Q72";
        folder.SaveDocument(name, "1B000003");
        ScriptedPrompts prompts;
        TMainOptions options;
        options.folders = folder.Folders();
        options.prompts = &prompts;
        {
            TfrmMain w(std::move(options));
            w.OpenHandedFile(name);
            QTRY_COMPARE(w.Session().CurrentFileName, name);
            QVERIFY(w.close());
        }
        TIniData ini;
        ini.LoadText(folder.Settings().toStdString());
        QCOMPARE(ini.ReadString(kPasswordHashKey, "none"), std::string("none"));
        QCOMPARE(ini.ReadInteger("H67WAIT", -1), -1);
        QCOMPARE(ini.ReadString("FILE1", ""), name);
    }

    void windowOpensAHandedFileAfterTheSaveQuestion() {
        ProgramFolder folder;
        const QString a = folder.DataFile(QStringLiteral("a.Q72"), "1B000001");
        const QString b = folder.DataFile(QStringLiteral("b.Q72"), "1B000002");
        ScriptedPrompts prompts;
        TMainOptions options;
        options.parameters = {a.toStdString()};
        options.folders = folder.Folders();
        options.prompts = &prompts;
        TfrmMain w(std::move(options));

        // Cancel at the save question keeps the modified document.
        w.SetModified();
        prompts.answers = {SaveAnswer::Cancel};
        w.OpenHandedFile(b.toStdString());
        QTRY_COMPARE(prompts.questions, 1);
        QCOMPARE(w.Document().SerialNumber, std::string("1B000001"));
        QVERIFY(w.Modified());

        // While a dialog of the window is open the file waits for it to close.
        QDialog editor(&w);
        editor.setModal(true);
        editor.show();
        QTRY_VERIFY(QApplication::activeModalWidget() == &editor);
        prompts.answers = {SaveAnswer::No};
        w.OpenHandedFile(b.toStdString());
        QTest::qWait(50);
        QCOMPARE(w.Document().SerialNumber, std::string("1B000001"));
        editor.close();
        QTRY_COMPARE(w.Document().SerialNumber, std::string("1B000002"));
        QVERIFY(!w.Modified());
        QVERIFY(w.windowTitle().startsWith(b));
        QCOMPARE(w.findChild<QAction*>(QStringLiteral("miRecent1"))->text(), QStringLiteral("&1 ") + b);

        // A file that has gone is reported.
        w.OpenHandedFile(folder.File(QStringLiteral("gone.Q72")).toStdString());
        QTRY_COMPARE(prompts.errors, std::vector<std::string>{kFileNotFound});
        QCOMPARE(prompts.unscripted, 0);
    }

    // A raw client pours 50 messages of made-up names into the socket, one after
    // the other: they are one burst, and the burst makes one message. A name after
    // a pause is a burst of its own.
    void aFloodOfNamesMakesOneMessage() {
        QTemporaryDir runtime;
        TSingleInstance running(runtime.path());
        QVERIFY(running.Acquire());
        ProgramFolder folder;
        ScriptedPrompts prompts;
        TfrmMain w(ScriptedOptions(folder, prompts));
        QVERIFY(running.Listen([&w](const std::string& path) { w.OpenHandedFile(path); }));

        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray socketName = QFile::encodeName(runtime.path() + QStringLiteral("/QV72_Win.socket"));
        std::memcpy(address.sun_path, socketName.constData(), socketName.size());
        // A connection once the program has room for it.
        const auto connected = [&address] {
            for (QElapsedTimer waited; !waited.isValid() || waited.elapsed() < 5000; QCoreApplication::processEvents()) {
                if (!waited.isValid()) waited.start();
                const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
                if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
                close(fd);
            }
            return -1;
        };
        for (int message = 0; message < 50; ++message) {
            const int client = connected();
            QVERIFY(client >= 0);
            QByteArray garbage;
            for (int name = 0; name < 20; ++name) garbage += "nothing-" + QByteArray::number(message * 20 + name) + '\0';
            QCOMPARE(send(client, garbage.constData(), size_t(garbage.size()), MSG_NOSIGNAL), ssize_t(garbage.size()));
            close(client);
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(prompts.errors.size(), size_t(1));
        QTest::qWait(500);
        QCOMPARE(prompts.errors.size(), size_t(1));
        QVERIFY2(prompts.errors.front().rfind(std::string(kFileNotFound) + "\r\n", 0) == 0,
                 prompts.errors.front().c_str());
        QVERIFY(prompts.errors.front().find("more files handed over at the same time") != std::string::npos);
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("<none>")));

        QTest::qWait(2100);
        w.OpenHandedFile(folder.File(QStringLiteral("gone.Q72")).toStdString());
        QTRY_COMPARE(prompts.errors.size(), size_t(2));
        QCOMPARE(prompts.errors.back(), std::string(kFileNotFound));
    }

    // A folder in the socket's place: the second start says so and fails at once.
    void aSecondStartThatCannotHandOverSaysSo() {
        QTemporaryDir runtime;
        TSingleInstance running(runtime.path());
        QVERIFY(running.Acquire());
        QVERIFY(QDir().mkpath(runtime.path() + QStringLiteral("/QV72_Win.socket")));
        QProcess second;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        second.setProcessEnvironment(environment);
        QElapsedTimer elapsed;
        elapsed.start();
        second.start(QCoreApplication::applicationDirPath() + QStringLiteral("/qv72"), {QStringLiteral("site.Q72")});
        QVERIFY(second.waitForFinished(10'000));
        QVERIFY(elapsed.elapsed() < 2000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(second.readAllStandardError());
        QVERIFY2(said.contains(QStringLiteral("site.Q72 was not handed over")) && said.contains(QStringLiteral("is a folder")),
                 qPrintable(said));
    }
};

QTEST_MAIN(HandOverTest)
#include "main_handover_test.moc"
