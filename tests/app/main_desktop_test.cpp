// What the desktop and its screen readers see of the program: its names and icon,
// the folder its file dialogs start in, and the accessible names of the grid and
// the recent-file entries.
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "app/app_identity.h"
#include "app/main_window.h"
#include "grid/grid_columns.h"
#include "grid/widgets/channel_grid.h"
#include "main_test_support.h"

namespace {

// Records the folder each file dialog would start in.
struct FolderPrompts : ScriptedPrompts {
    std::string openFolder, saveFolder;
    std::string AskOpenPath(const std::string& folder) override {
        openFolder = folder;
        return ScriptedPrompts::AskOpenPath(folder);
    }
    std::string AskSavePath(const std::string& folder) override {
        saveFolder = folder;
        return ScriptedPrompts::AskSavePath(folder);
    }
};

QColor ColourAtCentre(const QIcon& icon, int side) {
    const QImage image = icon.pixmap(side).toImage();
    return image.pixelColor(image.width() / 4, image.height() * 3 / 4);
}

}  // namespace

class MainDesktopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmMain> Start(const AppFolders& folders, SessionPrompts* prompts) {
        TMainOptions options;
        options.folders = folders;
        options.today = QDate(2026, 6, 1);
        options.prompts = prompts;
        return std::make_unique<TfrmMain>(std::move(options));
    }

private slots:
    // Docks and task switchers tie a window to the desktop entry by its class (the
    // application's name) or its app id, and show the window's own icon.
    void windowsCarryTheProgramsNamesAndIcon() {
        SetApplicationIdentity();
        QCOMPARE(QApplication::applicationName(), QStringLiteral("QV72"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.qv72.QV72"));
        ProgramFolder folder;
        ScriptedPrompts prompts;
        auto w = Start(folder.Folders(), &prompts);
        QVERIFY(!w->windowIcon().isNull());
        for (int side : {16, 32, 128}) {
            const QColor badge = ColourAtCentre(w->windowIcon(), side);
            QCOMPARE(badge.alpha(), 255);
            QVERIFY2(badge.blue() > badge.red() + 60, qPrintable(badge.name()));  // the mast's dark blue badge
        }
    }

    // An installed copy keeps its settings apart from the program; its file dialogs
    // start in the home folder until the user chooses one, not in the settings folder.
    void fileDialogsStartWhereDocumentsAre_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("stored");  // CURFOLD; "<data>" for the settings folder
        QTest::addColumn<QString>("start");   // "<home>", "<program>" or a folder
        QTest::newRow("installed, nothing stored") << true << "" << "<home>";
        QTest::newRow("installed, settings folder stored") << true << "<data>" << "<home>";
        QTest::newRow("installed, a folder chosen") << true << "/srv/sites/" << "/srv/sites/";
        QTest::newRow("build, nothing stored") << false << "" << "<program>";
    }
    void fileDialogsStartWhereDocumentsAre() {
        QFETCH(bool, installed);
        QFETCH(QString, stored);
        QFETCH(QString, start);
        ProgramFolder program, user;
        const AppFolders folders{program.Path(), installed ? user.Path() : program.Path(), program.Path()};
        if (!stored.isEmpty()) {
            const QString curfold = stored == QStringLiteral("<data>") ? folders.dataFolder : stored;
            (installed ? user : program).WriteSettings(QStringLiteral("CURFOLD=%1\n").arg(curfold).toUtf8());
        }
        const QString expected = start == "<home>" ? QDir::homePath() + "/" : start == "<program>" ? program.Path() : start;
        FolderPrompts prompts;
        auto w = Start(folders, &prompts);
        w->Action(Cmd::Open)->trigger();
        QCOMPARE(QString::fromStdString(prompts.openFolder), expected);
        w->Action(Cmd::SaveAs)->trigger();
        QCOMPARE(QString::fromStdString(prompts.saveFolder), expected);
    }

    // A screen reader names the grid, each column by its whole heading, and each
    // recent file by its whole path.
    void screenReadersNameTheGridAndTheRecentFiles() {
        ProgramFolder folder;
        const QString longPath = QStringLiteral("/srv/R&D/") + QString(30, 'x') + QString("/sites").repeated(12) + "/north.Q72";
        folder.WriteSettings(QStringLiteral("FILE1=%1\nFILE2=/srv/b.Q72\n").arg(longPath).toUtf8());
        ScriptedPrompts prompts;
        auto w = Start(folder.Folders(), &prompts);

        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(w->Grid());
        QVERIFY(grid && grid->tableInterface());
        QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Channels"));
        for (int col = grid::kFirstDataColumn; col <= grid::kLastColumn; ++col) {
            QAccessibleInterface* cell = grid->tableInterface()->cellAt(0, grid::ViewColumn(col));
            QVERIFY(cell && cell->tableCellInterface());
            const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
            QCOMPARE(headers.size(), 1);
            QCOMPARE(headers.front()->text(QAccessible::Name), QString::fromStdString(grid::ColumnHeading(col)));
        }

        QMenu* file = w->menuBar()->actions().front()->menu();
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(file);
        QStringList named;
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface* item = menu->child(i);
            const auto* entry = qobject_cast<QAction*>(item->object());
            if (entry && entry->objectName().startsWith(QStringLiteral("miRecent")) && entry->isVisible())
                named << item->text(QAccessible::Name);
        }
        QCOMPARE(named, (QStringList{longPath, QStringLiteral("/srv/b.Q72")}));
    }
};

QTEST_MAIN(MainDesktopTest)
#include "main_desktop_test.moc"
