/*
 * Checks the pick-list dialog `TfrmSelList` and the item-visibility dialog `TfrmVisible`. For the
 * pick list it covers the table's shape, which cell is current on opening, how keys move the
 * choice, and which value `Selected` reports. It also checks that every cell's text fits with no
 * scrolling. For the visibility dialog it checks that ticks read back as an `ItemVisibility` and
 * that F1 emits the focused item's help context. Each test builds its own dialog from
 * `GridTestDocument`, and `ListOf` finds the table by its object name.
 */
#include <QCheckBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include "grid/widgets/sel_list.h"
#include "grid/widgets/visible_dialog.h"
#include "../core/grid_fixture.h"

class GridDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void pickListOpensOnTheCurrentEntry();
    void pickListJumpsAndSkipsEmptyCells();
    void dshtDefaultEntryReturnsDef();
    void everyEntryIsInSightWithoutScrolling();
    void visibleDialogTicksAndReturnsTheItems();
};

namespace {

// Returns null when no child table is named "grdList"; callers other than the first test
// dereference the result without checking.
QTableWidget* ListOf(QDialog& dialog) { return dialog.findChild<QTableWidget*>("grdList"); }

}  // namespace

void GridDialogsTest::pickListOpensOnTheCurrentEntry() {
    const TQVmem doc = GridTestDocument();
    TfrmSelList dialog(grid::PickKind::Ctcss, doc, "100.0", nullptr);
    QCOMPARE(dialog.windowTitle(), QString("CTCSS Frequency"));
    QVERIFY(dialog.width() >= 325 && dialog.height() >= 355);
    QTableWidget* list = ListOf(dialog);
    QVERIFY(list);
    QCOMPARE(list->columnCount(), 3);
    QCOMPARE(list->rowCount(), 18);
    // With 3 columns of 18 rows, "100.0" sits at row 12 of column 0, so the dialog makes the
    // passed value's cell current.
    QCOMPARE(list->currentRow(), 12);
    QCOMPARE(list->currentColumn(), 0);
    QCOMPARE(dialog.Selected(), QString("100.0"));
    // Rows after 11 in column 2 are therefore empty, which the skip and End checks in the next
    // test depend on.
    QCOMPARE(list->item(11, 2)->text(), QString("234.5"));  // the non-standard tone continues the last column
}

void GridDialogsTest::pickListJumpsAndSkipsEmptyCells() {
    const TQVmem doc = GridTestDocument();
    TfrmSelList dialog(grid::PickKind::Ctcss, doc, "67.0", nullptr);
    QTableWidget* list = ListOf(dialog);
    // End lands on the last filled entry, 234.5 at row 11, not on the empty row 17 below it.
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(dialog.Selected(), QString("234.5"));
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(dialog.Selected(), QString("199.5"));  // first row of the same column
    list->setCurrentCell(17, 2);  // an empty cell cannot be chosen
    QCOMPARE(dialog.Selected(), QString("199.5"));
    // Return in the table accepts the dialog with the current choice.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void GridDialogsTest::dshtDefaultEntryReturnsDef() {
    const TQVmem doc = GridTestDocument();
    TfrmSelList dialog(grid::PickKind::Dsht, doc, "Def", nullptr);
    QCOMPARE(dialog.windowTitle(), QString("DSHT"));
    // The shown text and the returned value differ: the cell reads "Def(1.2)" while `Selected`
    // gives only "Def".
    QCOMPARE(ListOf(dialog)->item(0, 0)->text(), QString("Def(1.2)"));
    QCOMPARE(dialog.Selected(), QString("Def"));
    QCOMPARE(ListOf(dialog)->item(1, 0)->text(), QString("0.4"));
}

void GridDialogsTest::everyEntryIsInSightWithoutScrolling() {
    const TQVmem doc = GridTestDocument();
    // An empty starting value is passed, so no entry needs to match for the layout to be checked.
    for (grid::PickKind kind : {grid::PickKind::Ctcss, grid::PickKind::Dcs, grid::PickKind::TwoTone, grid::PickKind::Dsht}) {
        TfrmSelList dialog(kind, doc, QString(), nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTableWidget* list = ListOf(dialog);
        // The viewport's own rectangle is used because `visualRect` reports cells in viewport
        // coordinates.
        const QRect sight = list->viewport()->rect();
        const QFontMetrics metrics(list->font());
        for (int c = 0; c < list->columnCount(); ++c)
            for (int r = 0; r < list->rowCount(); ++r) {
                const QRect cell = list->visualRect(list->model()->index(r, c));
                QVERIFY2(sight.contains(cell), qPrintable(dialog.windowTitle() + QStringLiteral(" %1,%2").arg(c).arg(r)));
                // Every cell, the empty ones included, must have an item; text narrower than its
                // cell is shown whole, not clipped.
                QVERIFY(metrics.horizontalAdvance(list->item(r, c)->text()) < cell.width());
            }
        // A scroll bar maximum of 0 means the table has nothing to scroll in that direction.
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(list->verticalScrollBar()->maximum(), 0);
    }
}

void GridDialogsTest::visibleDialogTicksAndReturnsTheItems() {
    grid::ItemVisibility shown;
    // Item 12 starts hidden, so its box must open unticked.
    shown.SetItem(12, false);
    TfrmVisible dialog(shown, nullptr);
    QCOMPARE(dialog.windowTitle(), QString("Visible"));
    QCOMPARE(dialog.findChildren<QCheckBox*>().size(), 27);
    QCheckBox* penalty = dialog.findChild<QCheckBox*>("chkItem12");
    QVERIFY(penalty);
    QCOMPARE(penalty->text(), QString("Penalty time"));
    QVERIFY(!penalty->isChecked());
    QCheckBox* attenuator = dialog.findChild<QCheckBox*>("chkItem15");
    attenuator->setChecked(false);
    penalty->setChecked(true);
    // `Ticked` reads the boxes back; items 0 and 14 were left alone and so stay shown.
    const grid::ItemVisibility ticked = dialog.Ticked();
    QVERIFY(ticked.ItemShown(12));
    QVERIFY(!ticked.ItemShown(15));
    QVERIFY(ticked.ItemShown(14));
    QVERIFY(ticked.ItemShown(0));

    // F1 asks for the topic of the focused box's item.
    QSignalSpy help(&dialog, &TfrmVisible::HelpRequested);
    dialog.show();
    // Key events reach the focused box only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    attenuator->setFocus();
    QTest::keyClick(attenuator, Qt::Key_F1);
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.at(0).at(0).toInt(), grid::ItemHelpContext(15));
}

QTEST_MAIN(GridDialogsTest)
#include "grid_dialogs_test.moc"
