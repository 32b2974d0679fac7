// The main window's File menu print commands, without a display.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "print/widgets/preview_window.h"
#include "app/print_commands.h"
#include "print/widgets/print_setup_dialog.h"

namespace {

// Finds a push button by object name anywhere below w, or null when none has that name.
QPushButton* Button(const QWidget* w, const char* name) { return w->findChild<QPushButton*>(QString::fromLatin1(name)); }

// Whether the printer system's plugin has been loaded into this process.
bool PrinterPluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    // Searches the process's memory map for a mapped file whose path contains /printsupport/; this
    // needs /proc.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/printsupport/");
}

}  // namespace

class PrintCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir program_;

    TMainOptions Options() {
        // Creates a NewFile folder inside a temporary folder and points the first two folder
        // options at that folder.
        QDir(program_.path()).mkpath("NewFile");
        TMainOptions options;
        options.folders = {program_.path() + "/", program_.path() + "/", {}};
        return options;
    }

private slots:
    // First: any later test may wake the printer system for the whole process.
    void printerSystemWakesOnlyOnceTheWindowShows() {
        // Skipped where there is no memory map to read or no print support plugin to load.
        if (!QFile::exists(QStringLiteral("/proc/self/maps")) ||
            QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/printsupport").isEmpty())
            QSKIP("no printer plugin to watch");
        TfrmMain window(Options());
        InstallPrintCommands(window);
        // Building the window and installing the commands must not load the plugin yet.
        QVERIFY(!PrinterPluginLoaded());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Polls until showing the window loads the plugin, after which the printer field shows the
        // system's default printer name.
        QTRY_VERIFY(PrinterPluginLoaded());
        QCOMPARE(window.findChild<QLineEdit*>("edtPrinter")->text(), QPrinterInfo::defaultPrinterName());
    }

    void commandsWaitForTheirDialogs() {
        TfrmMain window(Options());
        const Cmd commands[] = {Cmd::Print, Cmd::Preview, Cmd::PrintSetup, Cmd::ExportPdf};
        // The print actions stay disabled until InstallPrintCommands enables them.
        for (Cmd id : commands) QVERIFY(!window.Action(id)->isEnabled());
        InstallPrintCommands(window);
        for (Cmd id : commands) QVERIFY(window.Action(id)->isEnabled());
        QCOMPARE(window.Action(Cmd::ExportPdf)->text(), QStringLiteral("Export P&DF..."));
    }

    void previewStandsInForTheWindowAndHandsItsPlaceBack() {
        TfrmMain window(Options());
        InstallPrintCommands(window);
        window.SetPreviewPage(0);
        window.setGeometry(100, 100, 900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        bool checked = false;
        // The timer runs inside the modal preview's loop. The preview takes the window's title and
        // size and hides the window, and the page switch and resize made here must be handed back.
        QTimer::singleShot(50, &window, [&] {
            auto* preview = qobject_cast<TfrmPreview*>(QApplication::activeModalWidget());
            QVERIFY(preview);
            QCOMPARE(preview->windowTitle(), window.windowTitle());
            QCOMPARE(preview->size(), QSize(900, 600));
            QVERIFY(!window.isVisible());
            Button(preview, "btnPages")->click();  // to two pages
            preview->setGeometry(150, 120, 1000, 700);
            checked = true;
            Button(preview, "btnClose")->click();
        });
        // trigger() returns once the preview closes, so checked shows whether the timer's checks
        // ran.
        window.Action(Cmd::Preview)->trigger();
        QVERIFY(checked);
        QVERIFY(window.isVisible());
        // Two pages shows as preview page 1, and the window takes the preview's last size.
        QCOMPARE(window.PreviewPage(), 1);
        QCOMPARE(window.size(), QSize(1000, 700));
    }

    void printSetupNeedsAPrinterToConfirm() {
        TfrmMain window(Options());
        InstallPrintCommands(window);
        const bool printers = !QPrinterInfo::availablePrinters().isEmpty();
        bool checked = false;
        QTimer::singleShot(50, &window, [&] {
            auto* setup = qobject_cast<TfrmPrintSetup*>(QApplication::activeModalWidget());
            QVERIFY(setup);
            QCOMPARE(setup->windowTitle(), QStringLiteral("Print Setup"));
            // OK is enabled exactly when the system reports a printer.
            QCOMPARE(Button(setup, "btnOK")->isEnabled(), printers);
            checked = true;
            Button(setup, "btnCancel")->click();
        });
        window.Action(Cmd::PrintSetup)->trigger();
        QVERIFY(checked);
        // With no printer the printer field stays empty.
        if (!printers) QCOMPARE(window.findChild<QLineEdit*>("edtPrinter")->text(), QString());
    }
};

QTEST_MAIN(PrintCommandsTest)
#include "print_commands_test.moc"
