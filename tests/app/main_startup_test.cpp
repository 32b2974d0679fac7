// The main window's start: its parameters and modes, the start-up document, the
// placement and settings it keeps, the recent files and the question at exit.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QTimer>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QScreen>
#include <QStyle>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>
#include <functional>

#include "grid/widgets/channel_grid.h"
#include "help/widgets/help_window.h"
#include "app/main_window.h"
#include "main_test_support.h"

// Each private slot is run by QtTest as one test case, and each `_data` slot feeds rows to the
// slot of the same name. QTEST_MAIN at the end of the file builds the executable, and the included
// .moc file supplies the meta-object these slots need.
class MainStartupTest : public QObject {
    Q_OBJECT

private slots:
    void startArguments_data();
    void startArguments();
    void wrongFactoryPasswordGivesNormalMode();
    void modeEnablesNoDialogsThatDoNotExistYet();
    void standbyOffsetFollowsTheFirmware();
    void corruptDefaultFileStaysUntouched();
    void missingDefaultFileIsCreated();
    void placementFromSettings();
    void maximisedExitKeepsStoredPlacement();
    void exitWritesEverySetting();
    void recentFilesMenu();
    void saveQuestionAtExit();
};

// Each row gives the command-line parameters and the text typed into the password dialog; an empty
// text means no dialog is answered. It also gives the start and end the caption must have, and the
// expected AccessMode as an int. An '@' in the parameters or captionStart is later replaced by the
// program folder path.
void MainStartupTest::startArguments_data() {
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("password");  // typed into the password dialog, if it comes
    QTest::addColumn<QString>("captionStart");
    QTest::addColumn<QString>("captionEnd");
    QTest::addColumn<int>("mode");
    // The password is typed with spaces around it, yet the row expects mode 2 and " (F)", so those
    // spaces must not matter. The empty captionStart matches any caption.
    QTest::newRow("factory, lower case") << QStringList{"/f"} << "  QV72Factory " << "" << " (F)" << 2;
    // The second parameter names a file that exists, but the caption must still start with the
    // start-up document default.Q72. So with "-d" only the mode switch is acted on, giving mode 1
    // and " (D)".
    QTest::newRow("dealer ignores a second parameter") << QStringList{"-d", "@site.Q72"} << "" << "@default.Q72"
                                                       << " - QV72_Win for HLM-7200 Series (D)" << 1;
    // The folder holds both site.q72 and site.Q72. The caption must start with the lower-case
    // name, so a ".q72" extension opens that exact file.
    QTest::newRow("lower-case q72 file") << QStringList{"@site.q72"} << "" << "@site.q72"
                                         << " - QV72_Win for HLM-7200 Series" << 0;
    // A non-.Q72 parameter leaves the start-up document in place, and the errors check below
    // requires that this happens without an error message.
    QTest::newRow("txt file is not opened") << QStringList{"@notes.txt"} << "" << "@default.Q72"
                                            << " - QV72_Win for HLM-7200 Series" << 0;
}

void MainStartupTest::startArguments() {
    QFETCH(QStringList, parameters);
    QFETCH(QString, password);
    QFETCH(QString, captionStart);
    QFETCH(QString, captionEnd);
    QFETCH(int, mode);
    // Each file gets its own serial number, so each is a distinct document.
    ProgramFolder folder;
    folder.DataFile("default.Q72", "1B000001");
    folder.DataFile("site.q72", "1B000002");
    folder.DataFile("site.Q72", "1B000003");
    folder.DataFile("notes.txt", "1B000004");
    // Path() ends with '/', so "@site.Q72" becomes "<folder>/site.Q72".
    for (QString& p : parameters) p.replace(QLatin1Char('@'), folder.Path());
    captionStart.replace(QLatin1Char('@'), folder.Path());
    // The poller must be armed before StartMain, because StartMain is the last call that can raise
    // the password dialog. WhenModal retries every 10 ms for up to 500 tries.
    if (!password.isEmpty())
        WhenModal([password](QWidget* dialog) {
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("edtPass"));
            QVERIFY(field);
            // The password field must mask its input.
            QCOMPARE(field->echoMode(), QLineEdit::Password);
            QTest::keyClicks(field, password);
            QTest::keyClick(field, Qt::Key_Return);
        });
    // ScriptedPrompts records every error the window reports, so an empty list at the end means
    // start-up reported none.
    ScriptedPrompts prompts;
    auto w = StartMain(folder, parameters, &prompts);
    // The column holds an int, so the enum is cast to int for the comparison.
    QCOMPARE(static_cast<int>(w->AccessMode()), mode);
    QVERIFY2(w->windowTitle().startsWith(captionStart), qPrintable(w->windowTitle()));
    QVERIFY2(w->windowTitle().endsWith(captionEnd), qPrintable(w->windowTitle()));
    QVERIFY(prompts.errors.empty());
}

void MainStartupTest::wrongFactoryPasswordGivesNormalMode() {
    ProgramFolder folder;
    WhenModal([](QWidget* dialog) {
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("edtPass"));
        QTest::keyClicks(field, QStringLiteral("guess"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    ScriptedPrompts prompts;
    auto w = StartMain(folder, {"-F"}, &prompts);
    QCOMPARE(w->AccessMode(), TAccessMode::Normal);
    QCOMPARE(w->windowTitle(), QStringLiteral("<none> - QV72_Win for HLM-7200 Series"));
}

// No handler is set for the listed commands yet, so all of them start disabled in dealer mode.
// Once handlers are set, Compensation becomes enabled while Management stays disabled, so mode
// still gates a wired command. Triggering Compensation must call its handler exactly once.
void MainStartupTest::modeEnablesNoDialogsThatDoNotExistYet() {
    ProgramFolder folder;
    ScriptedPrompts prompts;
    auto w = StartMain(folder, {"/D"}, &prompts);
    QCOMPARE(w->windowTitle(), QStringLiteral("<none> - QV72_Win for HLM-7200 Series (D)"));
    for (Cmd id : {Cmd::Alignment, Cmd::Compensation, Cmd::Management, Cmd::Print, Cmd::Configure, Cmd::ReadRadio,
                   Cmd::WriteRadio, Cmd::Common})
        QVERIFY2(!w->Action(id)->isEnabled(), CommandOf(id).caption);
    // Once a dialog is wired, the mode decides.
    int runs = 0;
    w->SetCommandHandler(Cmd::Compensation, [&runs] { ++runs; });
    w->SetCommandHandler(Cmd::Management, [&runs] { ++runs; });
    QVERIFY(w->Action(Cmd::Compensation)->isEnabled());
    QVERIFY(!w->Action(Cmd::Management)->isEnabled());
    w->Action(Cmd::Compensation)->trigger();
    QCOMPARE(runs, 1);
    // Open keeps its shortcut and status tip in this mode.
    QCOMPARE(w->Action(Cmd::Open)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(w->Action(Cmd::Open)->statusTip(), QStringLiteral("Open an existing document"));
}

// The start-up document has firmware 1.40 and the second file 1.41. Emitting aboutToShow on the
// Dealer menu, without opening it, re-evaluates StandbyOffset. It stays hidden for 1.40 and shows
// once the 1.41 file is loaded.
void MainStartupTest::standbyOffsetFollowsTheFirmware() {
    ProgramFolder folder;
    folder.DataFile("default.Q72", "1B000001", "1.40");
    const QString newer = folder.DataFile("newer.Q72", "1B000002", "1.41");
    ScriptedPrompts prompts;
    auto w = StartMain(folder, {"/D"}, &prompts);
    QMenu* dealer = nullptr;
    for (QAction* a : w->menuBar()->actions())
        if (a->text() == QStringLiteral("&Dealer")) dealer = a->menu();
    QVERIFY(dealer);
    emit dealer->aboutToShow();
    QVERIFY(!w->Action(Cmd::StandbyOffset)->isVisible());
    QVERIFY(w->Session().LoadFile(newer.toStdString()));
    emit dealer->aboutToShow();
    QVERIFY(w->Action(Cmd::StandbyOffset)->isVisible());
}

// The start-up document is filled with 100 bytes of one repeated value. This checks that a file
// that fails to load is reported exactly once with kFileFormatMessage and is never rewritten. The
// inner scope destroys the window before the bytes are read back, so anything written at close or
// destruction would show up.
void MainStartupTest::corruptDefaultFileStaysUntouched() {
    ProgramFolder folder;
    QFile bad(folder.File(QStringLiteral("default.Q72")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(100, '\x55'));
    bad.close();
    ScriptedPrompts prompts;
    {
        auto w = StartMain(folder, {}, &prompts);
        QCOMPARE(w->windowTitle(), QStringLiteral("<none> - QV72_Win for HLM-7200 Series"));
        // Save is enabled because the file exists, even though it failed to load.
        QVERIFY(w->Action(Cmd::Save)->isEnabled());  // the start-up file exists
        QCOMPARE(prompts.errors, std::vector<std::string>{kFileFormatMessage});
        QVERIFY(w->close());
    }
    QVERIFY(bad.open(QIODevice::ReadOnly));
    QCOMPARE(bad.readAll(), QByteArray(100, '\x55'));
}

// With no start-up document, one of kImageSize bytes is created. Save stays disabled until a file
// command is used.
void MainStartupTest::missingDefaultFileIsCreated() {
    ProgramFolder folder;
    ScriptedPrompts prompts;
    auto w = StartMain(folder, {}, &prompts);
    QCOMPARE(QFileInfo(folder.File(QStringLiteral("default.Q72"))).size(), qint64(kImageSize));
    QCOMPARE(w->windowTitle(), QStringLiteral("<none> - QV72_Win for HLM-7200 Series"));
    QVERIFY(!w->Action(Cmd::Save)->isEnabled());  // Save waits for a file command
}

// The stored top (40) and height (550) are kept. The stored width 300 is raised to kMainMinWidth,
// unless the available screen minus a title bar is narrower; the minimum size is bounded the same
// way. No FRMMAX key is stored, so ShowAsStored does not maximise.
void MainStartupTest::placementFromSettings() {
    ProgramFolder folder;
    folder.WriteSettings("FRMX=-5\nFRMY=40\nFRMW=300\nFRMH=550\n");
    ScriptedPrompts prompts;
    auto w = StartMain(folder, {}, &prompts);
    QCOMPARE(w->y(), 40);
    // Raised to the minimum, which the screen bounds (the test's screen is 800 pixels wide).
    const QSize room = w->screen()->availableGeometry().size() - QSize(0, w->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    QCOMPARE(w->width(), std::min(kMainMinWidth, room.width()));
    QCOMPARE(w->height(), 550);
    QCOMPARE(w->minimumSize(), QSize(kMainMinWidth, kMainMinHeight).boundedTo(room));
    w->ShowAsStored();
    QVERIFY(!w->isMaximized());

    // Placement from other screens: no larger than the screen, and on it.
    ProgramFolder elsewhere;
    // Oversized values are clamped to the primary screen. Width equals the screen width, height
    // leaves room for the title bar, and the top-left corner lies on the screen.
    elsewhere.WriteSettings("FRMX=50000\nFRMY=40000\nFRMW=99999\nFRMH=99999\n");
    auto kept = StartMain(elsewhere, {}, &prompts);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int titleBar = kept->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QCOMPARE(kept->height(), screen.height() - titleBar);  // the title bar above it on the screen too
    QCOMPARE(kept->width(), screen.width());  // also where the screen is narrower than the window's minimum
    QVERIFY(screen.contains(kept->pos()));
}

// Although the window is shown maximised, closing writes back the stored placement, not the
// maximised geometry. Each line is rewritten as "KEY=value;comment": " ; kept" becomes ";kept",
// and a ';' is added where there was none.
void MainStartupTest::maximisedExitKeepsStoredPlacement() {
    ProgramFolder folder;
    folder.WriteSettings("FRMX=11 ; kept\nFRMY=12\nFRMW=900\nFRMH=600\nFRMMAX=1\n");
    ScriptedPrompts prompts;
    auto w = StartMain(folder, {}, &prompts);
    w->ShowAsStored();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QVERIFY(w->isMaximized());
    QVERIFY(w->close());
    const QByteArray ini = folder.Settings();
    QVERIFY2(ini.startsWith("FRMX=11;kept\nFRMY=12;\nFRMW=900;\nFRMH=600;\nFRMMAX=1;\n"), ini.constData());
}

// The leading comment line and the spaces around '=' are accepted. COM_PORT=3 reads as "COM3".
// ITEMn drives ItemVisible(n-1): ITEM3=0 hides item 2, and ITEM5=2 hides item 4 because only 1
// shows an item. Item 3 has no key and shows. The miItemN menu entries mirror ItemVisible(N).
void MainStartupTest::exitWritesEverySetting() {
    ProgramFolder folder;
    folder.WriteSettings("; site settings\nCOM_PORT = 3 ; cable\nH67WAIT=20\nITEM3=0\nITEM5=2\n");
    ScriptedPrompts prompts;
    auto w = StartMain(folder, {}, &prompts);
    QCOMPARE(w->ComPort(), QStringLiteral("COM3"));
    QCOMPARE(w->RadioWait(), 20);
    QVERIFY(!w->Grid()->ItemVisible(2));
    QVERIFY(!w->Grid()->ItemVisible(4));  // only 1 shows an item
    QVERIFY(w->Grid()->ItemVisible(3));
    for (int item : {2, 3, 4}) {
        auto* entry = w->findChild<QAction*>(QStringLiteral("miItem%1").arg(item));
        QCOMPARE(entry->isChecked(), w->Grid()->ItemVisible(item));
    }
    QVERIFY(w->close());
    const QString ini = QString::fromUtf8(folder.Settings());
    // At exit the comment line stays first, spaces around '=' are dropped, and ITEM5 is normalised
    // to 0. CURFOLD follows the keys that were read, and the full sets ITEM1–ITEM28 and
    // FILE1–FILE4 are written. FRMMAX is absent because the window was not maximised, and FACTPASS
    // is never written.
    QVERIFY2(ini.startsWith(QStringLiteral("; site settings\nCOM_PORT=3;cable\nH67WAIT=20;\nITEM3=0;\nITEM5=0;\nCURFOLD=")), qPrintable(ini));
    for (const char* key : {"PAGE=0\n", "FRMX=", "FRMH=", "ITEM1=1\n", "ITEM28=1\n", "FILE1=\n", "FILE4=\n"})
        QVERIFY2(ini.contains(QLatin1String(key)), key);
    QVERIFY(!ini.contains(QStringLiteral("FRMMAX")));
    QVERIFY(!ini.contains(QStringLiteral("FACTPASS")));
}

// The recent list starts as FILE1=missing file, FILE2=a, FILE3=b. With entries present, the Recent
// label is hidden, and miRecent4 is hidden because only three slots are filled.
void MainStartupTest::recentFilesMenu() {
    ProgramFolder folder;
    const QString a = folder.DataFile("a.Q72", "1B000001");
    const QString b = folder.DataFile("b.Q72", "1B000002");
    const QString gone = folder.File(QStringLiteral("gone.Q72"));
    folder.WriteSettings(QStringLiteral("FILE1=%1\nFILE2=%2\nFILE3=%3\n").arg(gone, a, b).toUtf8());
    ScriptedPrompts prompts;
    auto w = StartMain(folder, {}, &prompts);
    auto* label = w->Action(Cmd::Recent);
    auto* first = w->findChild<QAction*>(QStringLiteral("miRecent1"));
    auto* fourth = w->findChild<QAction*>(QStringLiteral("miRecent4"));
    QVERIFY(!label->isVisible());
    QCOMPARE(first->text(), QStringLiteral("&1 ") + gone);
    QVERIFY(!fourth->isVisible());

    // Opening the missing file reports kFileNotFound and removes it, so a moves up to slot 1.
    first->trigger();  // the file has gone: reported and dropped
    QCOMPARE(prompts.errors, std::vector<std::string>{kFileNotFound});
    QCOMPARE(first->text(), QStringLiteral("&1 ") + a);

    // Slot 2 now holds b. Opening it loads b's document (serial 1B000002) and moves b to slot 1.
    // At close this is saved as FILE1=b, FILE2=a, FILE3 empty.
    w->findChild<QAction*>(QStringLiteral("miRecent2"))->trigger();
    QCOMPARE(w->Document().SerialNumber, std::string("1B000002"));
    QCOMPARE(first->text(), QStringLiteral("&1 ") + b);
    QVERIFY(w->windowTitle().startsWith(b));
    QVERIFY(w->close());
    QVERIFY(folder.Settings().contains(QStringLiteral("FILE1=%1;\nFILE2=%2;\nFILE3=;\nCURFOLD=").arg(b, a).toUtf8()));

    // A long path is cut in the middle; an "&" stays a character.
    ProgramFolder deep;
    // The path is long enough to be shortened. The '&' must appear doubled so the menu does not
    // treat it as a mnemonic. The start and the file name are kept, and the middle is replaced by
    // an ellipsis character (U+2026).
    const QString longPath = QStringLiteral("/srv/R&D/") + QString(30, 'x') + QString("/sites").repeated(12) + "/north.Q72";
    deep.WriteSettings(QStringLiteral("FILE1=%1\n").arg(longPath).toUtf8());
    auto d = StartMain(deep, {}, &prompts);
    const QString shown = d->findChild<QAction*>(QStringLiteral("miRecent1"))->text();
    QVERIFY2(shown.startsWith(QStringLiteral("&1 /srv/R&&D/")), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral("/north.Q72")), qPrintable(shown));
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(shown.size() < longPath.size());
}

// A null prompts pointer makes the window use a real QMessageBox, so the box is answered with keys
// and buttons. Escape on the save question makes close() return false and leaves the window shown.
// Answering No lets close() succeed without touching the file's modification time, while the
// settings are still written.
void MainStartupTest::saveQuestionAtExit() {
    ProgramFolder folder;
    const QString site = folder.DataFile("site.Q72", "1B000001");
    auto w = StartMain(folder, {site}, nullptr);  // the real message box
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));

    // Closing the question box cancels the exit.
    w->SetModified();
    WhenModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    QVERIFY(!w->close());
    QVERIFY(w->isVisible());

    // No exits without saving.
    const QDateTime before = QFileInfo(site).lastModified();
    WhenModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click(); });
    QVERIFY(w->close());
    QCOMPARE(QFileInfo(site).lastModified(), before);
    QVERIFY(folder.Settings().contains("CURFOLD="));
}

QTEST_MAIN(MainStartupTest)
#include "main_startup_test.moc"
