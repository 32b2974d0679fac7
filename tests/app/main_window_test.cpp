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

namespace {

bool AnyPixel(const QImage& image, const std::function<bool(const QColor&)>& is) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (is(image.pixelColor(x, y))) return true;
    return false;
}

bool HasOpaquePixels(const QImage& image) { return AnyPixel(image, [](const QColor& c) { return c.alpha() == 255; }); }
bool HasColouredPixels(const QImage& image) {
    return AnyPixel(image, [](const QColor& c) { return c.hsvSaturation() > 100; });
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmMain> Start(const ProgramFolder& folder, QStringList parameters, SessionPrompts* prompts) {
        TMainOptions options;
        for (const QString& p : parameters) options.parameters.push_back(p.toStdString());
        options.folders = folder.Folders();
        options.today = QDate(2026, 6, 1);
        options.prompts = prompts;
        return std::make_unique<TfrmMain>(std::move(options));
    }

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
    void toolButtonHintMakesTheHelpSubject();
    void itemsMenuAndVisibleDialogAgreeWithTheGrid();
    void pasteThatChangesACellModifiesTheDocumentAtOnce();
    void f10OpensTheMenus();
    void helpFromAModalDialogIsOneOfItsWindows();
    void toolButtonsShowTheirOwnPicturesWithoutATheme();
    void clockShowsAsSoonAsTheWindowDoes();
};

void MainWindowTest::startArguments_data() {
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("password");  // typed into the password dialog, if it comes
    QTest::addColumn<QString>("captionStart");
    QTest::addColumn<QString>("captionEnd");
    QTest::addColumn<int>("mode");
    QTest::newRow("factory, lower case") << QStringList{"/f"} << "  QV72Factory " << "" << " (F)" << 2;
    QTest::newRow("dealer ignores a second parameter") << QStringList{"-d", "@site.Q72"} << "" << "@default.Q72"
                                                       << " - QV72_Win for HLM-7200 Series (D)" << 1;
    QTest::newRow("lower-case q72 file") << QStringList{"@site.q72"} << "" << "@site.q72"
                                         << " - QV72_Win for HLM-7200 Series" << 0;
    QTest::newRow("txt file is not opened") << QStringList{"@notes.txt"} << "" << "@default.Q72"
                                            << " - QV72_Win for HLM-7200 Series" << 0;
}

void MainWindowTest::startArguments() {
    QFETCH(QStringList, parameters);
    QFETCH(QString, password);
    QFETCH(QString, captionStart);
    QFETCH(QString, captionEnd);
    QFETCH(int, mode);
    ProgramFolder folder;
    folder.DataFile("default.Q72", "1B000001");
    folder.DataFile("site.q72", "1B000002");
    folder.DataFile("site.Q72", "1B000003");
    folder.DataFile("notes.txt", "1B000004");
    for (QString& p : parameters) p.replace(QLatin1Char('@'), folder.Path());
    captionStart.replace(QLatin1Char('@'), folder.Path());
    if (!password.isEmpty())
        WhenModal([password](QWidget* dialog) {
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("edtPass"));
            QVERIFY(field);
            QCOMPARE(field->echoMode(), QLineEdit::Password);
            QTest::keyClicks(field, password);
            QTest::keyClick(field, Qt::Key_Return);
        });
    ScriptedPrompts prompts;
    auto w = Start(folder, parameters, &prompts);
    QCOMPARE(static_cast<int>(w->AccessMode()), mode);
    QVERIFY2(w->windowTitle().startsWith(captionStart), qPrintable(w->windowTitle()));
    QVERIFY2(w->windowTitle().endsWith(captionEnd), qPrintable(w->windowTitle()));
    QVERIFY(prompts.errors.empty());
}

void MainWindowTest::wrongFactoryPasswordGivesNormalMode() {
    ProgramFolder folder;
    WhenModal([](QWidget* dialog) {
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("edtPass"));
        QTest::keyClicks(field, QStringLiteral("guess"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    ScriptedPrompts prompts;
    auto w = Start(folder, {"-F"}, &prompts);
    QCOMPARE(w->AccessMode(), TAccessMode::Normal);
    QCOMPARE(w->windowTitle(), QStringLiteral("<none> - QV72_Win for HLM-7200 Series"));
}

void MainWindowTest::modeEnablesNoDialogsThatDoNotExistYet() {
    ProgramFolder folder;
    ScriptedPrompts prompts;
    auto w = Start(folder, {"/D"}, &prompts);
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
    QCOMPARE(w->Action(Cmd::Open)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(w->Action(Cmd::Open)->statusTip(), QStringLiteral("Open an existing document"));
}

void MainWindowTest::standbyOffsetFollowsTheFirmware() {
    ProgramFolder folder;
    folder.DataFile("default.Q72", "1B000001", "1.40");
    const QString newer = folder.DataFile("newer.Q72", "1B000002", "1.41");
    ScriptedPrompts prompts;
    auto w = Start(folder, {"/D"}, &prompts);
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

void MainWindowTest::corruptDefaultFileStaysUntouched() {
    ProgramFolder folder;
    QFile bad(folder.File(QStringLiteral("default.Q72")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(100, '\x55'));
    bad.close();
    ScriptedPrompts prompts;
    {
        auto w = Start(folder, {}, &prompts);
        QCOMPARE(w->windowTitle(), QStringLiteral("<none> - QV72_Win for HLM-7200 Series"));
        QVERIFY(w->Action(Cmd::Save)->isEnabled());  // the start-up file exists
        QCOMPARE(prompts.errors, std::vector<std::string>{kFileFormatMessage});
        QVERIFY(w->close());
    }
    QVERIFY(bad.open(QIODevice::ReadOnly));
    QCOMPARE(bad.readAll(), QByteArray(100, '\x55'));
}

void MainWindowTest::missingDefaultFileIsCreated() {
    ProgramFolder folder;
    ScriptedPrompts prompts;
    auto w = Start(folder, {}, &prompts);
    QCOMPARE(QFileInfo(folder.File(QStringLiteral("default.Q72"))).size(), qint64(kImageSize));
    QCOMPARE(w->windowTitle(), QStringLiteral("<none> - QV72_Win for HLM-7200 Series"));
    QVERIFY(!w->Action(Cmd::Save)->isEnabled());  // Save waits for a file command
}

void MainWindowTest::placementFromSettings() {
    ProgramFolder folder;
    folder.WriteSettings("FRMX=-5\nFRMY=40\nFRMW=300\nFRMH=550\n");
    ScriptedPrompts prompts;
    auto w = Start(folder, {}, &prompts);
    QCOMPARE(w->y(), 40);
    QCOMPARE(w->width(), kMainMinWidth);  // raised to the minimum
    QCOMPARE(w->height(), 550);
    QCOMPARE(w->minimumSize(), QSize(kMainMinWidth, kMainMinHeight));
    w->ShowAsStored();
    QVERIFY(!w->isMaximized());

    // Placement from other screens: no larger than the screen, and on it.
    ProgramFolder elsewhere;
    elsewhere.WriteSettings("FRMX=50000\nFRMY=40000\nFRMW=99999\nFRMH=99999\n");
    auto kept = Start(elsewhere, {}, &prompts);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(kept->height(), std::max(screen.height(), kMainMinHeight));
    QCOMPARE(kept->width(), std::max(screen.width(), kMainMinWidth));
    QVERIFY(screen.contains(kept->pos()));
}

void MainWindowTest::maximisedExitKeepsStoredPlacement() {
    ProgramFolder folder;
    folder.WriteSettings("FRMX=11 ; kept\nFRMY=12\nFRMW=900\nFRMH=600\nFRMMAX=1\n");
    ScriptedPrompts prompts;
    auto w = Start(folder, {}, &prompts);
    w->ShowAsStored();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QVERIFY(w->isMaximized());
    QVERIFY(w->close());
    const QByteArray ini = folder.Settings();
    QVERIFY2(ini.startsWith("FRMX=11;kept\nFRMY=12;\nFRMW=900;\nFRMH=600;\nFRMMAX=1;\n"), ini.constData());
}

void MainWindowTest::exitWritesEverySetting() {
    ProgramFolder folder;
    folder.WriteSettings("; site settings\nCOM_PORT = 3 ; cable\nH67WAIT=20\nITEM3=0\nITEM5=2\n");
    ScriptedPrompts prompts;
    auto w = Start(folder, {}, &prompts);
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
    QVERIFY2(ini.startsWith(QStringLiteral("; site settings\nCOM_PORT=3;cable\nH67WAIT=20;\nITEM3=0;\nITEM5=0;\nCURFOLD=")), qPrintable(ini));
    for (const char* key : {"PAGE=0\n", "FRMX=", "FRMH=", "ITEM1=1\n", "ITEM28=1\n", "FILE1=\n", "FILE4=\n"})
        QVERIFY2(ini.contains(QLatin1String(key)), key);
    QVERIFY(!ini.contains(QStringLiteral("FRMMAX")));
    QVERIFY(!ini.contains(QStringLiteral("FACTPASS")));
}

void MainWindowTest::recentFilesMenu() {
    ProgramFolder folder;
    const QString a = folder.DataFile("a.Q72", "1B000001");
    const QString b = folder.DataFile("b.Q72", "1B000002");
    const QString gone = folder.File(QStringLiteral("gone.Q72"));
    folder.WriteSettings(QStringLiteral("FILE1=%1\nFILE2=%2\nFILE3=%3\n").arg(gone, a, b).toUtf8());
    ScriptedPrompts prompts;
    auto w = Start(folder, {}, &prompts);
    auto* label = w->Action(Cmd::Recent);
    auto* first = w->findChild<QAction*>(QStringLiteral("miRecent1"));
    auto* fourth = w->findChild<QAction*>(QStringLiteral("miRecent4"));
    QVERIFY(!label->isVisible());
    QCOMPARE(first->text(), QStringLiteral("&1 ") + gone);
    QVERIFY(!fourth->isVisible());

    first->trigger();  // the file has gone: reported and dropped
    QCOMPARE(prompts.errors, std::vector<std::string>{kFileNotFound});
    QCOMPARE(first->text(), QStringLiteral("&1 ") + a);

    w->findChild<QAction*>(QStringLiteral("miRecent2"))->trigger();
    QCOMPARE(w->Document().SerialNumber, std::string("1B000002"));
    QCOMPARE(first->text(), QStringLiteral("&1 ") + b);
    QVERIFY(w->windowTitle().startsWith(b));
    QVERIFY(w->close());
    QVERIFY(folder.Settings().contains(QStringLiteral("FILE1=%1;\nFILE2=%2;\nFILE3=;\nCURFOLD=").arg(b, a).toUtf8()));

    // A long path is cut in the middle; an "&" stays a character.
    ProgramFolder deep;
    const QString longPath = QStringLiteral("/srv/R&D/") + QString(30, 'x') + QString("/sites").repeated(12) + "/north.Q72";
    deep.WriteSettings(QStringLiteral("FILE1=%1\n").arg(longPath).toUtf8());
    auto d = Start(deep, {}, &prompts);
    const QString shown = d->findChild<QAction*>(QStringLiteral("miRecent1"))->text();
    QVERIFY2(shown.startsWith(QStringLiteral("&1 /srv/R&&D/")), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral("/north.Q72")), qPrintable(shown));
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(shown.size() < longPath.size());
}

void MainWindowTest::saveQuestionAtExit() {
    ProgramFolder folder;
    const QString site = folder.DataFile("site.Q72", "1B000001");
    auto w = Start(folder, {site}, nullptr);  // the real message box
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

void MainWindowTest::toolButtonHintMakesTheHelpSubject() {
    ProgramFolder folder;
    ScriptedPrompts prompts;
    auto w = Start(folder, {}, &prompts);
    QCOMPARE(w->HintText(), QString::fromLatin1(kDefaultHint));
    QStatusTipEvent tip(QStringLiteral("Open an existing document"));
    QApplication::sendEvent(w.get(), &tip);
    QCOMPARE(w->HintText(), QStringLiteral("Open an existing document"));
    // A key released resets the panel but not the help subject.
    QTest::keyClick(w.get(), Qt::Key_Shift);
    QCOMPARE(w->HintText(), QString::fromLatin1(kDefaultHint));
    QTest::keyClick(w.get(), Qt::Key_F1);
    QVERIFY(HelpWindowIfOpen());
    QCOMPARE(HelpWindowIfOpen()->Browser()->source().fileName(), QStringLiteral("file_open.html"));

    // Without a tool button's hint, F1 outside the grid gives the default topic.
    QStatusTipEvent cleared{QString()};
    QApplication::sendEvent(w.get(), &cleared);
    QCOMPARE(w->HintText(), QString::fromLatin1(kDefaultHint));
    QTest::keyClick(w.get(), Qt::Key_F1);
    QCOMPARE(HelpWindowIfOpen()->Browser()->source().fileName(), QStringLiteral("index.html"));
    // In the help window the arrow keys in the contents turn the pages, and Esc closes it.
    THelpWindow* help = HelpWindowIfOpen();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // It fits the screen (the test screen is smaller than its usual size).
    const QSize screen = help->screen()->availableGeometry().size();
    QVERIFY(help->width() <= screen.width() && help->height() <= screen.height());
    auto* contents = help->findChild<QTreeWidget*>(QStringLiteral("tvContents"));
    contents->setFocus();
    const QUrl before = help->Browser()->source();
    QTest::keyClick(contents, Qt::Key_Down);
    QTest::keyClick(contents, Qt::Key_Down);
    QVERIFY(help->Browser()->source() != before);
    QTest::keyClick(contents, Qt::Key_Escape);
    QTRY_VERIFY(!HelpWindowIfOpen());

    // Every tool button shows its hint as a tooltip.
    auto* bar = w->findChild<QToolBar*>(QStringLiteral("tbMain"));
    for (QAction* a : bar->actions())
        if (!a->isSeparator()) QCOMPARE(bar->widgetForAction(a)->toolTip(), a->statusTip());
}

void MainWindowTest::itemsMenuAndVisibleDialogAgreeWithTheGrid() {
    ProgramFolder folder;
    ScriptedPrompts prompts;
    auto w = Start(folder, {}, &prompts);
    auto* penalty = w->findChild<QAction*>(QStringLiteral("miItem12"));
    penalty->trigger();
    QVERIFY(!w->Grid()->ItemVisible(12));
    QVERIFY(!penalty->isChecked());

    // The dialog's ticks reach the grid and the menu on OK.
    WhenModal([](QWidget* dialog) {
        dialog->findChild<QCheckBox*>(QStringLiteral("chkItem12"))->setChecked(true);
        dialog->findChild<QCheckBox*>(QStringLiteral("chkItem5"))->setChecked(false);
        qobject_cast<QDialog*>(dialog)->accept();
    });
    w->Action(Cmd::Visible)->trigger();
    QVERIFY(w->Grid()->ItemVisible(12));
    QVERIFY(penalty->isChecked());
    QVERIFY(!w->Grid()->ItemVisible(5));
    QVERIFY(!w->findChild<QAction*>(QStringLiteral("miItem5"))->isChecked());
}

void MainWindowTest::pasteThatChangesACellModifiesTheDocumentAtOnce() {
    ProgramFolder folder;
    ScriptedPrompts prompts;
    auto w = Start(folder, {}, &prompts);
    TChannelGrid* grid = w->Grid();
    grid->SetCurrentCell(1, 20);
    const QString power = grid->model()->index(0, 19).data().toString();
    for (const QString& same : {QStringLiteral("word"), power}) {  // refused, or no change
        QApplication::clipboard()->setText(same);
        grid->PasteChannel();
        QVERIFY2(!w->Modified(), qPrintable(same));
    }
    QApplication::clipboard()->setText(power == QStringLiteral("H") ? QStringLiteral("L") : QStringLiteral("H"));
    grid->PasteChannel();
    QVERIFY(w->Modified());
}

void MainWindowTest::f10OpensTheMenus() {
    ProgramFolder folder;
    ScriptedPrompts prompts;
    auto w = Start(folder, {}, &prompts);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->Grid()->setFocus();
    QTest::keyClick(w->Grid(), Qt::Key_F10);
    QMenuBar* bar = w->menuBar();
    QVERIFY(bar->activeAction());
    QCOMPARE(bar->activeAction()->text(), QStringLiteral("&File"));
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
}

// A modal dialog blocks every window outside it; help opened from one must be
// one of the dialog's own windows to be usable while the dialog waits.
void MainWindowTest::helpFromAModalDialogIsOneOfItsWindows() {
    // Opened before the dialog or first from it: the same one window, now the dialog's.
    for (const bool openBefore : {false, true}) {
        if (openBefore) ShowHelpContents();
        const QPointer<THelpWindow> before = HelpWindowIfOpen();
        QDialog dialog;
        bool helpBelongsToTheDialog = false;
        QTimer::singleShot(0, &dialog, [&] {
            ShowHelpContents();
            THelpWindow* help = HelpWindowIfOpen();
            helpBelongsToTheDialog = help && help->isWindow() && help->parentWidget() == &dialog && help->isVisible() &&
                                     (!before || help == before);
            dialog.accept();
        });
        dialog.exec();
        QVERIFY2(helpBelongsToTheDialog, openBefore ? "opened before the dialog" : "opened from the dialog");
    }
}


void MainWindowTest::toolButtonsShowTheirOwnPicturesWithoutATheme() {
    QIcon::setThemeName(QStringLiteral("qv72-no-such-theme"));
    ProgramFolder folder;
    ScriptedPrompts prompts;
    auto w = Start(folder, {}, &prompts);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    auto* bar = w->findChild<QToolBar*>(QStringLiteral("tbMain"));
    QList<QImage> pictures;
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) continue;
        for (int size : {16, 24}) QVERIFY2(HasOpaquePixels(a->icon().pixmap(size).toImage()), qPrintable(a->text()));
        const QImage picture = a->icon().pixmap(24).toImage();
        QVERIFY2(!pictures.contains(picture), qPrintable(a->text() + " looks like another button"));
        pictures << picture;
    }
    QCOMPARE(pictures.size(), static_cast<qsizetype>(ToolButtons().size()));

    // A button waiting for its command shows its picture greyed.
    QAction* read = w->findChild<QAction*>(QStringLiteral("miUpload"));
    QVERIFY(!read->isEnabled());
    QVERIFY(HasColouredPixels(read->icon().pixmap(24).toImage()));
    const QImage shown = bar->widgetForAction(read)->grab().toImage();
    QVERIFY(HasOpaquePixels(shown));
    QVERIFY(!HasColouredPixels(shown));
}

void MainWindowTest::clockShowsAsSoonAsTheWindowDoes() {
    ProgramFolder folder;
    ScriptedPrompts prompts;
    auto w = Start(folder, {}, &prompts);
    auto* clock = w->findChild<QLabel*>(QStringLiteral("pnlStatus4"));
    QVERIFY(clock);
    const QString before = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Well before the clock's first tick of a second.
    constexpr int kSoonMs = 300;
    QTRY_VERIFY_WITH_TIMEOUT(!clock->text().isEmpty(), kSoonMs);
    const QString after = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    QVERIFY2(clock->text() == before || clock->text() == after, qPrintable(clock->text()));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
