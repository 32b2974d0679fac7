// A second start hands its data file to the running program, whose window opens
// it as File > Open would.
#include <QDialog>
#include <QtTest>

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
        QCOMPARE(w.Session().CurrentFileName, handed);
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
            QCOMPARE(w.Session().CurrentFileName, name);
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
        QCOMPARE(prompts.questions, 1);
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
        QCOMPARE(prompts.errors, std::vector<std::string>{kFileNotFound});
        QCOMPARE(prompts.unscripted, 0);
    }
};

QTEST_MAIN(HandOverTest)
#include "main_handover_test.moc"
