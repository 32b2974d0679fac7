// The comparison dialog and File > Compare with File, without a display.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/compare_commands.h"
#include "app/main_window.h"
#include "compare/widgets/compare_dialog.h"
#include "main_test_support.h"

namespace {

// Three differences in the order the dialog should list them before any sorting; the third has an
// empty "What", which the copied text below leaves out together with its separator.
const std::vector<compare::Difference> kThree = {
    {"common.edtVol", "Voltage Alert Lvl", "10.0 V", "13.0 V"},
    {"channel 5", "Frequency Receive", "465.00000", "465.02500"},
    {"byte 0x1004", "", "0x00", "0x5A"},
};

// The table's rows as shown, column by column joined with "|".
QStringList Rows(const QTableView* table) {
    // Reads through table->model(), so any sorting the view applies shows in the order returned;
    // an empty model gives an empty list.
    QStringList rows;
    const QAbstractItemModel* m = table->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c) cells << m->index(r, c).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

}  // namespace

class CompareDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Builds the dialog for a comparison with a named file: the caption counts kThree's three
    // entries and quotes the file name passed to FileComparisonText.
    void listsInImageOrderSortsAndCopies() {
        TfrmCompare dialog(kThree, FileComparisonText(QStringLiteral("site.Q72")));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Compare with File"));
        QCOMPARE(dialog.lblIntro()->text(), QStringLiteral("3 differences. From this document to site.Q72:"));
        QTableView* table = dialog.grdDiff();
        QStringList headings;
        for (int c = 0; c < table->model()->columnCount(); ++c)
            headings << table->model()->headerData(c, Qt::Horizontal).toString();
        // The four columns come in this fixed order, and each row joined by Rows follows it.
        QCOMPARE(headings, (QStringList{"Where", "What", "This document", "That file"}));
        const QStringList imageOrder = {"common.edtVol|Voltage Alert Lvl|10.0 V|13.0 V",
                                        "channel 5|Frequency Receive|465.00000|465.02500",
                                        "byte 0x1004||0x00|0x5A"};
        // Unsorted, the rows keep the vector's order exactly.
        QCOMPARE(Rows(table), imageOrder);
        // A heading sorts by its column; "Where" brings back the image order.
        table->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
        // Sorting by "What" puts the empty text of byte 0x1004 first and "Voltage Alert Lvl" last,
        // since "" sorts before "Frequency Receive", which sorts before "Voltage Alert Lvl".
        QCOMPARE(Rows(table).first(), QStringLiteral("byte 0x1004||0x00|0x5A"));
        QCOMPARE(Rows(table).last(), QStringLiteral("common.edtVol|Voltage Alert Lvl|10.0 V|13.0 V"));
        table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
        // A plain text sort of "Where" would put "byte 0x1004" before "channel 5" and
        // "common.edtVol" last; the expected list is the vector's order, so this column sorts by
        // image order rather than by its text.
        QCOMPARE(Rows(table), imageOrder);

        // A file comparison has no Write button, so btnWrite() returns null here, and the closing
        // button reads Close rather than Cancel.
        QVERIFY(!dialog.btnWrite());
        QCOMPARE(dialog.btnClose()->text(), QStringLiteral("Close"));
        dialog.btnCopy()->click();
        // Copy writes one line per difference: where, two spaces, what, a colon, then this ->
        // that. With an empty "What", the two spaces and the name are both dropped.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("common.edtVol  Voltage Alert Lvl: 10.0 V -> 13.0 V\n"
                                "channel 5  Frequency Receive: 465.00000 -> 465.02500\n"
                                "byte 0x1004: 0x00 -> 0x5A\n"));
    }

    // Two cases share every check: a list of changes, and an empty list whose caption says nothing
    // needs writing.
    void aWriteIsAskedForAndCancelIsTheSafeDefault() {
        struct WriteCase {
            std::vector<compare::Difference> differences;
            QString intro, write;
        };
        const WriteCase cases[] = {
            {kThree, "3 differences. Writing changes the repeater as listed:", "&Write"},
            {{}, "The repeater already holds this data.", "Write &anyway"},
        };
        for (const WriteCase& c : cases) {
            TfrmCompare dialog(c.differences, ChangesToWriteText());
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Changes to write"));
            QCOMPARE(dialog.lblIntro()->text(), c.intro);
            // isVisibleTo asks about visibility relative to the dialog, so it holds before the
            // dialog is shown: the grid and Copy button are hidden when there is nothing to list.
            QCOMPARE(dialog.grdDiff()->isVisibleTo(&dialog), !c.differences.empty());
            QCOMPARE(dialog.btnCopy()->isVisibleTo(&dialog), !c.differences.empty());
            QCOMPARE(dialog.btnWrite()->text(), c.write);
            QCOMPARE(dialog.btnClose()->text(), QStringLiteral("Cancel"));
            // Cancel is the default button, so Return alone does not write.
            QVERIFY(dialog.btnClose()->isDefault());
            // exec() runs its own event loop, and the zero timer fires inside it, so the Escape
            // reaches the dialog while it is modal.
            QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
            // The same dialog object is executed a second time; pressing Write accepts it.
            QTimer::singleShot(0, &dialog, [&dialog] { dialog.btnWrite()->click(); });
            QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        }
    }

    // Runs File > Compare with File end to end: it saves a copy of the window's own data under
    // another serial number, then compares the open document against it.
    void compareWithFileListsTheDocumentAgainstTheFile() {
        ProgramFolder folder;
        TMainOptions options;
        options.folders = folder.Folders();
        options.today = QDate(2026, 6, 1);
        TfrmMain window(std::move(options));
        QString askedIn;
        // The file: the window's document with another serial number.
        const QString other = folder.File(QStringLiteral("other.Q72"));
        TQVmem theirs = window.Document();
        TMap72 theirImage = window.Image();
        theirs.SerialNumber = "OTHER001";
        // Saved before the window's serial number changes, so the file keeps "OTHER001" while the
        // document gets "MINE0001".
        QVERIFY(SaveDataFile(other.toStdString(), theirs, theirImage).ok);
        window.Document().SerialNumber = "MINE0001";
        // The chooser callback stands in for a file dialog: it records the folder it is started in
        // and returns the saved file's path.
        InstallCompareCommands(window, [&](const std::string& start) {
            askedIn = QString::fromStdString(start);
            return other.toStdString();
        });
        // Only the document in memory changes; the file keeps the value it was saved with, which
        // the expected row shows as 40. This proves the comparison uses the open document, not the
        // disk.
        window.Document().SquelchHysteresis = 9;  // the open document, not yet saved
        QStringList shown;
        QString caption;
        // The handler reads the dialog's caption and rows, then closes it, so the checks after
        // trigger() see what the dialog showed.
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TfrmCompare*>(modal);
            QVERIFY(dialog);
            caption = dialog->lblIntro()->text();
            shown = Rows(dialog->grdDiff());
            dialog->btnClose()->click();
        });
        window.Action(Cmd::CompareFile)->trigger();
        QCOMPARE(askedIn.toStdString(), window.Session().CurrentFolder);
        QCOMPARE(caption, QStringLiteral("2 differences. From this document to other.Q72:"));
        // Both changed fields are listed, serial number first.
        QCOMPARE(shown, (QStringList{"manage.edtSNumber|Serial Number|MINE0001|OTHER001",
                                     "common.edtSQ|SQ Hysteresis|9|40"}));
        // Comparing leaves the open document untouched.
        QCOMPARE(window.Document().SerialNumber, std::string("MINE0001"));
    }
};

QTEST_MAIN(CompareDialogTest)
#include "compare_dialog_test.moc"
