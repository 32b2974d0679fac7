// The main window's menus, tool buttons and their pictures, help, F10 and the clock.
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

namespace {

// Walks the image row by row and stops at the first pixel the predicate accepts, so an empty (0×0)
// image gives false.
bool AnyPixel(const QImage& image, const std::function<bool(const QColor&)>& is) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (is(image.pixelColor(x, y))) return true;
    return false;
}

// A pixel with alpha 255 proves the icon actually drew something rather than coming back fully
// transparent.
bool HasOpaquePixels(const QImage& image) { return AnyPixel(image, [](const QColor& c) { return c.alpha() == 255; }); }
// Saturation runs from 0 to 255 and pure greys have 0, so a greyed picture fails this test while
// the same picture in colour passes.
bool HasColouredPixels(const QImage& image) {
    return AnyPixel(image, [](const QColor& c) { return c.hsvSaturation() > 100; });
}

}  // namespace

// Every slot except the help-from-dialog one builds its own window with a fresh ProgramFolder and
// ScriptedPrompts, so no state carries over between slots.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void toolButtonHintMakesTheHelpSubject();
    void itemsMenuAndVisibleDialogAgreeWithTheGrid();
    void pasteThatChangesACellModifiesTheDocumentAtOnce();
    void f10OpensTheMenus();
    void helpFromAModalDialogIsOneOfItsWindows();
    void toolButtonsShowTheirOwnPicturesWithoutATheme();
    void clockShowsAsSoonAsTheWindowDoes();
};

void MainWindowTest::toolButtonHintMakesTheHelpSubject() {
    ProgramFolder folder;
    ScriptedPrompts prompts;
    auto w = StartMain(folder, {}, &prompts);
    QCOMPARE(w->HintText(), QString::fromLatin1(kDefaultHint));
    // This is the same event a tool button sends when hovered. The hint panel takes its text, and
    // the text also becomes the subject that F1 opens later.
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
    // An empty status tip both clears the panel and drops the remembered subject, so the next F1
    // falls back to index.html.
    QApplication::sendEvent(w.get(), &cleared);
    QCOMPARE(w->HintText(), QString::fromLatin1(kDefaultHint));
    QTest::keyClick(w.get(), Qt::Key_F1);
    QCOMPARE(HelpWindowIfOpen()->Browser()->source().fileName(), QStringLiteral("index.html"));
    // In the help window the arrow keys in the contents turn the pages, and Esc closes it.
    THelpWindow* help = HelpWindowIfOpen();
    // The window must be exposed before the size check and the key clicks below mean anything.
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // It fits the screen (the test screen is smaller than its usual size).
    const QSize screen = help->screen()->availableGeometry().size();
    QVERIFY(help->width() <= screen.width() && help->height() <= screen.height());
    // The contents tree is found by its object name. Two Down presses move its current item, and
    // the browser's source must follow that item.
    auto* contents = help->findChild<QTreeWidget*>(QStringLiteral("tvContents"));
    contents->setFocus();
    const QUrl before = help->Browser()->source();
    QTest::keyClick(contents, Qt::Key_Down);
    QTest::keyClick(contents, Qt::Key_Down);
    QVERIFY(help->Browser()->source() != before);
    QTest::keyClick(contents, Qt::Key_Escape);
    // QTRY_VERIFY keeps polling up to its default timeout, so a close that finishes through the
    // event loop still passes.
    QTRY_VERIFY(!HelpWindowIfOpen());

    // Every tool button shows its hint as a tooltip.
    auto* bar = w->findChild<QToolBar*>(QStringLiteral("tbMain"));
    // Separators have no button of their own, so only real buttons are compared.
    for (QAction* a : bar->actions())
        if (!a->isSeparator()) QCOMPARE(bar->widgetForAction(a)->toolTip(), a->statusTip());
}

void MainWindowTest::itemsMenuAndVisibleDialogAgreeWithTheGrid() {
    ProgramFolder folder;
    ScriptedPrompts prompts;
    auto w = StartMain(folder, {}, &prompts);
    // Triggering the checkable miItem12 flips it to unchecked and hides item 12, which shows that
    // item 12 starts out visible.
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
    // The dialog runs modally inside trigger(), so the WhenModal callback has to be set first. By
    // the time trigger() returns, OK has already been applied to the grid and the menu.
    w->Action(Cmd::Visible)->trigger();
    QVERIFY(w->Grid()->ItemVisible(12));
    QVERIFY(penalty->isChecked());
    QVERIFY(!w->Grid()->ItemVisible(5));
    QVERIFY(!w->findChild<QAction*>(QStringLiteral("miItem5"))->isChecked());
}

void MainWindowTest::pasteThatChangesACellModifiesTheDocumentAtOnce() {
    ProgramFolder folder;
    ScriptedPrompts prompts;
    auto w = StartMain(folder, {}, &prompts);
    TChannelGrid* grid = w->Grid();
    // The cell chosen here is the one read from model index (0, 19) on the next line; the
    // no-change case below depends on these being the same cell.
    grid->SetCurrentCell(1, 20);
    const QString power = grid->model()->index(0, 19).data().toString();
    // "word" is not a valid power value and is refused. Pasting the cell's current text changes
    // nothing. Neither case may mark the document modified.
    for (const QString& same : {QStringLiteral("word"), power}) {  // refused, or no change
        QApplication::clipboard()->setText(same);
        grid->PasteChannel();
        QVERIFY2(!w->Modified(), qPrintable(same));
    }
    // Choosing the other letter makes the paste a real change: a cell showing "H" gets "L", and
    // any other value gets "H".
    QApplication::clipboard()->setText(power == QStringLiteral("H") ? QStringLiteral("L") : QStringLiteral("H"));
    grid->PasteChannel();
    QVERIFY(w->Modified());
}

void MainWindowTest::f10OpensTheMenus() {
    ProgramFolder folder;
    ScriptedPrompts prompts;
    auto w = StartMain(folder, {}, &prompts);
    // F10 can only activate the menu bar of a window that is shown and exposed.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->Grid()->setFocus();
    QTest::keyClick(w->Grid(), Qt::Key_F10);
    QMenuBar* bar = w->menuBar();
    QVERIFY(bar->activeAction());
    QCOMPARE(bar->activeAction()->text(), QStringLiteral("&File"));
    // Closes the File menu if it opened, so that no popup stays open after the test.
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
}

// A modal dialog blocks every window outside it; help opened from one must be
// one of the dialog's own windows to be usable while the dialog waits.
void MainWindowTest::helpFromAModalDialogIsOneOfItsWindows() {
    // Opened before the dialog or first from it: the same one window, now the dialog's.
    for (const bool openBefore : {false, true}) {
        // On the second pass the help window already exists before the dialog. The QPointer turns
        // null if that window is destroyed, so the identity check below never compares against a
        // dead object.
        if (openBefore) ShowHelpContents();
        const QPointer<THelpWindow> before = HelpWindowIfOpen();
        QDialog dialog;
        bool helpBelongsToTheDialog = false;
        // A zero-delay single shot fires only once exec() is running its own event loop, that is,
        // while the dialog is modal. accept() then ends exec().
        QTimer::singleShot(0, &dialog, [&] {
            ShowHelpContents();
            THelpWindow* help = HelpWindowIfOpen();
            // The help window must be its own top-level window, be parented to the dialog and be
            // visible. When one existed before, it must be that same object and not a second one.
            helpBelongsToTheDialog = help && help->isWindow() && help->parentWidget() == &dialog && help->isVisible() &&
                                     (!before || help == before);
            dialog.accept();
        });
        dialog.exec();
        QVERIFY2(helpBelongsToTheDialog, openBefore ? "opened before the dialog" : "opened from the dialog");
    }
}


void MainWindowTest::toolButtonsShowTheirOwnPicturesWithoutATheme() {
    // A theme name that cannot exist makes every theme lookup fail, so any picture that shows must
    // come from the program's own icons.
    QIcon::setThemeName(QStringLiteral("qv72-no-such-theme"));
    ProgramFolder folder;
    ScriptedPrompts prompts;
    auto w = StartMain(folder, {}, &prompts);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    auto* bar = w->findChild<QToolBar*>(QStringLiteral("tbMain"));
    QList<QImage> pictures;
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) continue;
        for (int size : {16, 24}) QVERIFY2(HasOpaquePixels(a->icon().pixmap(size).toImage()), qPrintable(a->text()));
        const QImage picture = a->icon().pixmap(24).toImage();
        // QImage equality compares pixels, so two buttons that draw the same 24-pixel picture fail
        // here, whatever their actions are.
        QVERIFY2(!pictures.contains(picture), qPrintable(a->text() + " looks like another button"));
        pictures << picture;
    }
    // One picture is collected per non-separator action, so this count must match the program's
    // own list of tool buttons.
    QCOMPARE(pictures.size(), static_cast<qsizetype>(ToolButtons().size()));

    // A button waiting for its command shows its picture greyed.
    QAction* read = w->findChild<QAction*>(QStringLiteral("miUpload"));
    // miUpload starts disabled. Its icon still carries colour, but the grab of the button shows
    // what the style draws for a disabled button: opaque, yet without saturated pixels.
    QVERIFY(!read->isEnabled());
    QVERIFY(HasColouredPixels(read->icon().pixmap(24).toImage()));
    const QImage shown = bar->widgetForAction(read)->grab().toImage();
    QVERIFY(HasOpaquePixels(shown));
    QVERIFY(!HasColouredPixels(shown));
}

void MainWindowTest::clockShowsAsSoonAsTheWindowDoes() {
    ProgramFolder folder;
    ScriptedPrompts prompts;
    auto w = StartMain(folder, {}, &prompts);
    auto* clock = w->findChild<QLabel*>(QStringLiteral("pnlStatus4"));
    QVERIFY(clock);
    // The time is taken both before show and after the text appears. The clock may pass into a new
    // minute in between, so either reading is accepted.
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
