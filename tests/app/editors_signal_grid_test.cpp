/*
 * Drives TMultiToneGrid by keys on the shared grid test document, then checks cell text, signals
 * and the current cell. Space cycles tone cells and toggles occupation cells. Enter opens the
 * modal tone pick list only on a used tone cell. Entering a cell emits CellEntered with a hint and
 * a prompt, and F1 emits HelpRequested by column. A pick list blocks in its own event loop, so
 * AnswerPickList must be armed before the key that opens it.
 */
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "grid/widgets/sel_list.h"
#include "editors/widgets/multitone_grid.h"
#include "../core/grid_fixture.h"

class SignalGridTest : public QObject {
    Q_OBJECT
private slots:
    void spaceCyclesTonesAndTogglesOccupation();
    void pickListChangesOnlyUsedToneCells();
    void hintsAndHelpFollowTheColumn();
    void fixedCellsNeverBecomeCurrent();
};

namespace {

// Answers the next modal pick list by moving down one entry and pressing Enter;
// records the entry it opened on.
void AnswerPickList(QString* openedOn) {
    // The zero-delay timer fires inside the list's modal event loop, so the list is then the
    // active modal widget. Down then Return picks the entry after the one it opened on.
    QTimer::singleShot(0, [openedOn] {
        auto* list = qobject_cast<TfrmSelList*>(QApplication::activeModalWidget());
        QVERIFY(list);
        *openedOn = list->Selected();
        auto* cells = list->findChild<QTableWidget*>("grdList");
        QTest::keyClick(cells, Qt::Key_Down);
        QTest::keyClick(cells, Qt::Key_Return);
    });
}

}  // namespace

void SignalGridTest::spaceCyclesTonesAndTogglesOccupation() {
    const TQVmem doc = GridTestDocument();
    TMultiToneGrid grid(doc);
    grid.SetCellText(4, 2, "-------");
    grid.GoToCell(4, 2);
    // Three presses on an unused tone cell run through a CTCSS tone, a DCS code and back to
    // unused.
    const char* cycle[] = {"C-67.0", "D-017", "-------"};
    for (const char* next : cycle) {
        QTest::keyClick(&grid, Qt::Key_Space);
        QCOMPARE(grid.CellText(4, 2), QString(next));
    }
    grid.SetCellText(4, 6, "-");
    grid.GoToCell(4, 6);
    QTest::keyClick(&grid, Qt::Key_Space);
    QCOMPARE(grid.CellText(4, 6), QString("v"));
    QTest::keyClick(&grid, Qt::Key_Return);  // Enter means nothing on an occupation cell
    QCOMPARE(grid.CellText(4, 6), QString("v"));
}

void SignalGridTest::pickListChangesOnlyUsedToneCells() {
    const TQVmem doc = GridTestDocument();
    TMultiToneGrid grid(doc);
    grid.SetCellText(1, 1, "C-100.0");
    grid.SetCellText(2, 1, "-------");
    grid.GoToCell(1, 1);
    QString openedOn;
    AnswerPickList(&openedOn);
    QTest::keyClick(&grid, Qt::Key_Return);
    // The list opens on the bare tone, without the "C-" prefix. One step down from 100.0 gives
    // 103.5, and the cell keeps its prefix.
    QCOMPARE(openedOn, QString("100.0"));
    QCOMPARE(grid.CellText(1, 1), QString("C-103.5"));

    grid.GoToCell(2, 1);
    QTest::keyClick(&grid, Qt::Key_Return);  // no list opens on an unused cell; nothing blocks here
    QCOMPARE(grid.CellText(2, 1), QString("-------"));
}

void SignalGridTest::hintsAndHelpFollowTheColumn() {
    const TQVmem doc = GridTestDocument();
    TMultiToneGrid grid(doc);
    QSignalSpy hints(&grid, &TMultiToneGrid::CellEntered);
    QSignalSpy help(&grid, &TMultiToneGrid::HelpRequested);
    grid.GoToCell(3, 5);
    // Column 5 gives a hint plus the "<SELECT>" prompt, and its F1 asks for topic 356. Column 0
    // gives the table name with an empty prompt.
    QCOMPARE(hints.last().at(0).toString(), QString("Sub Table for Multi Tone Encode"));
    QCOMPARE(hints.last().at(1).toString(), QString("<SELECT>"));
    QTest::keyClick(&grid, Qt::Key_F1);
    QCOMPARE(help.last().at(0).toInt(), 356);
    grid.GoToCell(3, 0);
    QCOMPARE(hints.last().at(0).toString(), QString("Multi Tone Table"));
    QCOMPARE(hints.last().at(1).toString(), QString());
    QTest::keyClick(&grid, Qt::Key_F1);
    QCOMPARE(help.count(), 1);  // the row numbers have no topic
}

void SignalGridTest::fixedCellsNeverBecomeCurrent() {
    const TQVmem doc = GridTestDocument();
    TMultiToneGrid grid(doc);
    grid.GoToCell(1, 3);
    QTest::keyClick(&grid, Qt::Key_Up);
    // Up may not enter the caption rows, so the current row stays at kFixedRows. The caption
    // checks below read items directly.
    QCOMPARE(grid.currentRow(), TMultiToneGrid::kFixedRows);
    QCOMPARE(grid.item(0, 1)->text(), QString("Main"));
    QCOMPARE(grid.item(0, 4)->text(), QString("Sub"));
    QCOMPARE(grid.item(1, 3)->text(), QString("Occ"));
    QCOMPARE(grid.item(16, 0)->text(), QString("15"));
}

QTEST_MAIN(SignalGridTest)
#include "editors_signal_grid_test.moc"
