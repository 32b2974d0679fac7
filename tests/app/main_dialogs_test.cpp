/*
 * Checks the program's smaller dialogs and start-up helpers. These are factory password matching,
 * the password and save-question boxes, and the save dialog's refusal of a read-only file. They
 * also include the About version line, the File Data hex view, and the consistency of help topics
 * with pages, menus and editor fields. The last group is single-instance locking and where data
 * goes when the program folder cannot be written. Modal boxes are driven by registering a
 * `WhenModal` callback before the call that opens them; the callback then acts on the box as it
 * appears.
 */
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>
#include <unistd.h>

#include "app/about_dialog.h"
#include "app/file_data_dialog.h"
#include "help/help_contexts.h"
#include "help/help_topics.h"
#include "app/main_commands.h"
#include "app/main_prompts.h"
#include "app/password_dialog.h"
#include "app/single_instance.h"
#include "editors/editor_registry.h"
#include "session/app_settings.h"
#include "main_test_support.h"

class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void factoryPasswordCheck();
    void passwordDialogTakesEnterAsOk();
    void saveQuestionClosedIsCancel();
    void saveDialogStaysOpenOnAReadOnlyFile();
    void aboutShowsTheVersion();
    void fileDataShowsTheEncodedImage();
    void everyHelpTopicExists();
    void helpMenuTopicsAreTheMenuItems();
    void everyEditorFieldHasAHelpTopic();
    void helpSpeaksTheUsersWords();
    void secondInstanceIsRefused();
    void sharedTemporaryFolderServesOnlyWhenTheUsersAlone();
    void unwritableProgramFolderUsesTheUserFolder();
};

// The asserts fix the rules: case and surrounding spaces are ignored, inner spaces are not, and an
// empty entry never matches.
void DialogsTest::factoryPasswordCheck() {
    QVERIFY(FactoryPasswordMatches(QStringLiteral("qv72factory"), kDefaultPasswordHash));
    QVERIFY(FactoryPasswordMatches(QStringLiteral("  QV72FACTORY  "), kDefaultPasswordHash));
    QVERIFY(!FactoryPasswordMatches(QStringLiteral("qv72 factory"), kDefaultPasswordHash));
    QVERIFY(!FactoryPasswordMatches(QString(), kDefaultPasswordHash));
    // A site's own value: salt "ab", password "secret".
    const std::string own = "ab:" + QCryptographicHash::hash("absecret", QCryptographicHash::Sha256).toHex().toStdString();
    QVERIFY(FactoryPasswordMatches(QStringLiteral("Secret"), own));
    QVERIFY(!FactoryPasswordMatches(QStringLiteral("qv72factory"), own));
    // Values with no colon, an empty hash or an empty salt are refused even for the factory
    // password.
    for (const char* malformed : {"", "nocolon", "salt:", ":"})
        QVERIFY2(!FactoryPasswordMatches(QStringLiteral("qv72factory"), malformed), malformed);
}

void DialogsTest::passwordDialogTakesEnterAsOk() {
    TfrmPass dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Password"));
    // The callback is registered before `exec` so it can act once the dialog's own event loop is
    // running.
    WhenModal([](QWidget* w) {
        auto* field = w->findChild<QLineEdit*>(QStringLiteral("edtPass"));
        QTest::keyClicks(field, QStringLiteral("abc"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    // Return in the password field accepts the dialog, and `Entry` gives back exactly what was
    // typed.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.Entry(), QStringLiteral("abc"));

    TfrmPass cancelled;
    // Escape rejects the dialog.
    WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    QCOMPARE(cancelled.exec(), int(QDialog::Rejected));
}

void DialogsTest::saveQuestionClosedIsCancel() {
    struct Case { std::function<void(QWidget*)> act; SaveAnswer expected; };
    // Both ways of closing the box without a button, Escape and a plain close, must count as
    // Cancel rather than No.
    const Case cases[] = {
        {[](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }, SaveAnswer::Cancel},
        {[](QWidget* box) { box->close(); }, SaveAnswer::Cancel},
        {[](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); }, SaveAnswer::Yes},
        {[](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click(); }, SaveAnswer::No},
    };
    for (const Case& c : cases) {
        QString text;
        WhenModal([&c, &text](QWidget* box) {
            text = qobject_cast<QMessageBox*>(box)->text();
            c.act(box);
        });
        QCOMPARE(AskSaveQuestion(nullptr), c.expected);
        // The question text is checked on every path, not just the one that answers Yes.
        QCOMPARE(text, QStringLiteral("Do you want to save the file?"));
    }
}

void DialogsTest::saveDialogStaysOpenOnAReadOnlyFile() {
    ProgramFolder folder;
    const QString locked = folder.DataFile("locked.Q72", "1B000001");
    // Removing every write bit makes the chosen file one the save dialog must refuse.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QString refusal;
    bool stillOpen = false;
    WhenModal([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        files->selectFile(locked);
        // The refusal is a message box over the dialog; the dialog waits for another choice.
        WhenModal([&](QWidget* box) {
            if (auto* message = qobject_cast<QMessageBox*>(box)) {
                refusal = message->text();
                message->accept();
            }
        });
        // Calling `accept` through the meta-object system runs the dialog's own accept handling,
        // which checks the file first.
        QMetaObject::invokeMethod(files, "accept");
        // Once the refusal box is dismissed, a still visible file dialog shows that the refusal
        // did not end the save choice.
        stillOpen = files->isVisible();
        // Rejecting ends the dialog, so `AskSavePath` returns an empty path meaning no file was
        // chosen.
        files->reject();
    });
    TWidgetPrompts prompts(nullptr);
    QCOMPARE(prompts.AskSavePath(folder.Path().toStdString()), std::string());
    QCOMPARE(refusal, QStringLiteral("The File's attribute is Read_Only\nFile Name = ") + locked);
    QVERIFY(stillOpen);
}

void DialogsTest::aboutShowsTheVersion() {
    // The minor number is shown with two digits, so 1 and 2 become "1.02".
    QCOMPARE(VersionLine(1, 2), QStringLiteral("QV72 Ver. 1.02"));
    QCOMPARE(ProgramVersionLine(), QStringLiteral("QV72 Ver. 1.02"));
    TfrmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), ProgramVersionLine());
}

void DialogsTest::fileDataShowsTheEncodedImage() {
    TQVmem doc;
    doc.SetDefaults();
    doc.FirmwareVersion = "1.41";
    TMap72 expected;
    expected.Encode(doc);
    const TQVmem before = doc;
    TfrmFData dialog(doc);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("File Data"));
    const QAbstractItemModel* m = dialog.Grid()->model();
    // 257 rows of 16 bytes, with the last row holding 8, give 256 × 16 + 8 = 4104 bytes. Rows are
    // labelled by address, so row 1 is 00010h and row 256 is 01000h.
    QCOMPARE(m->rowCount(), 257);
    QCOMPARE(m->columnCount(), 16);
    QCOMPARE(m->headerData(15, Qt::Horizontal).toString(), QStringLiteral("0f"));
    QCOMPARE(m->headerData(1, Qt::Vertical).toString(), QStringLiteral("00010h"));
    QCOMPARE(m->headerData(256, Qt::Vertical).toString(), QStringLiteral("01000h"));
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("01"));  // firmware major byte
    QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("41"));
    // Each sample offset maps to row offset/16 and column offset%16; for example 0x123 is row 18,
    // column 3, and 0x1007 is row 256, column 7.
    for (int offset : {0x123, 0x780, 0x1007}) {
        const QString hex = QStringLiteral("%1").arg(expected.Data()[offset], 2, 16, QLatin1Char('0'));
        QCOMPARE(m->index(offset / 16, offset % 16).data().toString(), hex);
    }
    QVERIFY(!m->index(256, 8).data().isValid());  // the last row holds 8 bytes
    // Showing the image must leave the document unchanged.
    QVERIFY(doc == before);

    // Ctrl+T and Alt+T move the focus to the grid.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // All sixteen bytes of a row show side by side, without scrolling.
    QCOMPARE(dialog.Grid()->horizontalScrollBar()->maximum(), 0);
    auto* ok = dialog.findChild<QPushButton*>();
    // The shortcut is sent while the OK button has focus, so only the dialog's shortcut handling
    // can move focus to the grid.
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_T, Qt::ALT | Qt::Key_T}) {
        ok->setFocus();
        QVERIFY(!dialog.Grid()->hasFocus());
        QTest::keyClick(ok, keys.key(), keys.keyboardModifiers());
        QVERIFY(dialog.Grid()->hasFocus());
    }
}

// Each topic's context must be unique, its page must exist among the help resources, and any
// anchor must appear there as a name attribute.
void DialogsTest::everyHelpTopicExists() {
    QSet<int> contexts;
    for (const HelpTopic& t : HelpTopics()) {
        const QString topicPage = QString::fromStdString(t.page);
        QVERIFY2(!contexts.contains(t.context), qPrintable(topicPage));
        contexts.insert(t.context);
        // A topic page may carry an anchor after '#'; the file is the part before it.
        const QString file = topicPage.section(QLatin1Char('#'), 0, 0);
        const QString anchor = topicPage.section(QLatin1Char('#'), 1);
        QFile page(QStringLiteral(":/help/") + file);
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(file));
        const QByteArray html = page.readAll();
        if (!anchor.isEmpty()) QVERIFY2(html.contains("name=\"" + anchor.toUtf8() + "\""), qPrintable(topicPage));
    }
    QVERIFY(contexts.contains(98376));
    QVERIFY(contexts.contains(98377));
    QCOMPARE(HelpPageFor(98376), std::string("getting_started.html"));
    // A context with no topic falls back to index.html.
    QCOMPARE(HelpPageFor(-7), std::string("index.html"));
    // Every link between pages leads somewhere.
    for (const HelpTopic& t : HelpTopics()) {
        const QString topicPage = QString::fromStdString(t.page);
        QFile page(QStringLiteral(":/help/") + topicPage.section(QLatin1Char('#'), 0, 0));
        page.open(QIODevice::ReadOnly);
        const QString html = QString::fromUtf8(page.readAll());
        // Only links to lowercase local .html names are matched, so anchor-only or external links
        // are not checked.
        static const QRegularExpression link(QStringLiteral("href=\"([a-z_0-9]+\\.html)"));
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            QVERIFY2(QFile::exists(QStringLiteral(":/help/") + target), qPrintable(topicPage + " -> " + target));
        }
    }
}

// The contents' menu groups hold exactly the topics of menu items, and every menu
// item has its topic there.
void DialogsTest::helpMenuTopicsAreTheMenuItems() {
    QSet<int> commandTopics;
    for (const CommandInfo& c : Commands()) commandTopics.insert(c.helpContext);
    QSet<int> menuTopics;
    for (const HelpTopic& t : HelpTopics()) {
        // A topic belongs to a menu group when its group name contains "menu".
        if (t.group.find("menu") == std::string::npos) continue;
        QVERIFY2(commandTopics.contains(t.context), (t.group + " / " + t.title).c_str());
        menuTopics.insert(t.context);
    }
    // Commands whose help is the contents, getting started or common problems page are exempt from
    // needing a menu topic.
    for (const CommandInfo& c : Commands())
        QVERIFY2(menuTopics.contains(c.helpContext) || c.helpContext == help::kContents ||
                     c.helpContext == help::kGetStarted || c.helpContext == help::kCommonProblems,
                 c.objectName);
}

void DialogsTest::everyEditorFieldHasAHelpTopic() {
    QSet<int> contexts;
    for (const HelpTopic& t : HelpTopics()) contexts.insert(t.context);
    for (const editors::EditorDef* def : editors::Editors()) {
        QVERIFY2(contexts.contains(def->helpContext), def->key.c_str());
        // A field help context of 0 means the field has no topic of its own and is skipped.
        for (const editors::EditorField& f : def->fields)
            if (f.helpContext) QVERIFY2(contexts.contains(f.helpContext), (def->key + "." + f.control).c_str());
    }
}

namespace {

// A help page's text as the reader sees it, without its markup.
QString PageText(const QString& file) {
    QFile page(QStringLiteral(":/help/") + file);
    // A missing page gives an empty string, which the caller treats as a failure.
    if (!page.open(QIODevice::ReadOnly)) return {};
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(page.readAll()));
    // Collapsing white space lets a caption split across lines of markup still be found.
    return doc.toPlainText().simplified();
}

}  // namespace

// Help names a field by its label and its key, never by the program's name of
// the control (a command-line key such as common.edtVol is a user's word); every menu command's page names the command as the menu does.
void DialogsTest::helpSpeaksTheUsersWords() {
    // A control name is one of these prefixes followed by a capital letter or digit. The
    // lookbehind rejects a match after a dot or word character, so "common.edtVol" passes and
    // words such as "credit" are not caught.
    static const QRegularExpression controlName(
        QStringLiteral("(?<![.\\w])(edt|cmb|rgp|cbx|chk|ckb|mem|dtp|btn|grd|lbl|pnl|mi|pgc|tv|tb)[A-Z0-9][A-Za-z0-9]*"));
    const QStringList pages = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")});
    // Requiring more than 40 pages keeps the check from passing on a missing resource folder.
    QVERIFY(pages.size() > 40);
    for (const QString& file : pages) {
        const QString text = PageText(file);
        QVERIFY2(!text.isEmpty(), qPrintable(file));
        const QRegularExpressionMatch found = controlName.match(text);
        QVERIFY2(!found.hasMatch(), qPrintable(file + ": " + found.captured()));
    }
    for (const CommandInfo& c : Commands()) {
        // Accelerator marks and ellipses are stripped, so a caption such as "&Open..." is searched
        // for as "Open".
        const QString caption = QString::fromLatin1(c.caption).remove(QLatin1Char('&')).remove(QStringLiteral("..."));
        const QString page = QString::fromStdString(HelpPageFor(c.helpContext)).section(QLatin1Char('#'), 0, 0);
        QVERIFY2(PageText(page).contains(caption, Qt::CaseInsensitive), qPrintable(page + ": " + caption));
    }
}

void DialogsTest::secondInstanceIsRefused() {
    QTemporaryDir runtime;
    TSingleInstance first(runtime.path());
    QVERIFY(first.Acquire());
    TSingleInstance second(runtime.path());
    // While the first instance holds the lock, a second one on the same folder is refused.
    QVERIFY(!second.Acquire());

    // A lock left by a program that has ended is taken over.
    QTemporaryDir leftover;
    QFile dead(leftover.path() + QStringLiteral("/QV72_Win.lock"));
    QVERIFY(dead.open(QIODevice::WriteOnly));
    // The hand-written lock names this machine's host, so `Acquire` judges it by its contents and
    // takes it over.
    dead.write("999999999\nqv72\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    dead.close();
    TSingleInstance afterCrash(leftover.path());
    QVERIFY(afterCrash.Acquire());
}

void DialogsTest::sharedTemporaryFolderServesOnlyWhenTheUsersAlone() {
    // Both variables are saved here so they can be restored at the end of the test.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"), tmp = qgetenv("TMPDIR");
    // With `XDG_RUNTIME_DIR` unset, default-built instances are expected to use the per-user
    // "qv72-<uid>" folder under `TMPDIR`.
    qunsetenv("XDG_RUNTIME_DIR");
    QTemporaryDir shared;
    qputenv("TMPDIR", shared.path().toLocal8Bit());
    const QString mine = shared.path() + QStringLiteral("/qv72-%1").arg(getuid());
    struct Case { bool madeOpenBefore; bool locks; };
    // A folder made fresh gives working locks; one that already exists and is writable by others
    // is not used, so both instances run.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        QDir(mine).removeRecursively();
        if (c.madeOpenBefore) {  // as if another user had made it first
            QVERIFY(QDir().mkdir(mine));
            QFile::setPermissions(mine, QFile::permissions(mine) | QFileDevice::WriteOther | QFileDevice::ExeOther);
        }
        TSingleInstance first;
        QVERIFY(first.Acquire());
        TSingleInstance second;
        QCOMPARE(!second.Acquire(), c.locks);  // without a lock both run
        // Clearing the user bits leaves exactly the owner bits, so the fresh folder grants no
        // group or other access.
        if (!c.madeOpenBefore)
            QCOMPARE(QFile::permissions(mine) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // An empty saved `TMPDIR` means it was unset, so it is unset again rather than set to an empty
    // value.
    qputenv("XDG_RUNTIME_DIR", runtime);
    if (tmp.isEmpty()) qunsetenv("TMPDIR"); else qputenv("TMPDIR", tmp);
}

void DialogsTest::unwritableProgramFolderUsesTheUserFolder() {
    QTemporaryDir install, user;
    // When the program folder is writable, data and the default document live there.
    const AppFolders writable = FoldersFor(install.path(), user.path() + QStringLiteral("/QV72"), true);
    QCOMPARE(writable.dataFolder, install.path() + QLatin1Char('/'));
    QCOMPARE(writable.DefaultDocument(), install.path() + QStringLiteral("/default.Q72"));

    // When it is not writable, data moves to the user folder, which is created, while templates
    // are still read from the install folder.
    const AppFolders system = FoldersFor(install.path(), user.path() + QStringLiteral("/QV72"), false);
    QCOMPARE(system.dataFolder, user.path() + QStringLiteral("/QV72/"));
    QVERIFY(QFileInfo(system.dataFolder).isDir());
    QCOMPARE(system.TemplatesFolder(), install.path() + QStringLiteral("/NewFile/"));
    QCOMPARE(system.SettingsFile(), user.path() + QStringLiteral("/QV72/QV72_Win.ini"));

    // The user's folder starts with the installed start-up document, made writable.
    QFile installed(install.path() + QStringLiteral("/default.Q72"));
    QVERIFY(installed.open(QIODevice::WriteOnly));
    installed.write(QByteArray(kImageSize, '\x11'));
    installed.close();
    // The installed document is made read-only so the test can see that the seeded copy is
    // writable anyway.
    installed.setPermissions(QFile::ReadOwner);
    SeedDefaultDocument(system);
    QFile seeded(system.DefaultDocument());
    QVERIFY(seeded.open(QIODevice::ReadOnly));
    QCOMPARE(seeded.readAll(), QByteArray(kImageSize, '\x11'));
    QVERIFY(seeded.permissions() & QFile::WriteOwner);
    // Write permission is given back to the installed file after the check.
    installed.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

QTEST_MAIN(DialogsTest)
#include "main_dialogs_test.moc"
