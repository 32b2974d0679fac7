/*
 * Exercises TChannelGrid on the shared VHF grid document through keys, mouse, clipboard and its
 * own API, then reads back model text and channel records. Channel and column numbers passed to
 * the grid start at 1, while the Qt model and view columns start at 0; the fixture's Cell and the
 * col - 1 lookups bridge the two. The grid edits the fixture's own `channels`, and ChannelsEdited
 * counts each change that reached a record. Pick lists and questions go through handlers the tests
 * install instead of dialogs, and a cell editor is a QLineEdit child that exists only while an
 * edit is open.
 */
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "grid/widgets/channel_grid.h"
#include "grid/widgets/channel_grid_header.h"
#include "grid/widgets/channel_grid_model.h"
#include "../core/grid_fixture.h"

namespace {

// The grid tests' VHF document and its grid, shown off screen.
struct GridFixture {
    // Showing the grid lays out its viewport, which visualRect-based clicks and the header's
    // caption rectangles read.
    GridFixture() {
        grid.resize(900, 600);
        grid.show();
    }
    // Maps a channel and a column, both counted from 1, to the model's indices counted from 0:
    // channel 1, column 4 becomes index (0, 3).
    QModelIndex Cell(int channel, int col) const { return grid.model()->index(channel - 1, col - 1); }
    QString Text(int channel, int col) const { return Cell(channel, col).data().toString(); }
    // findChild returns the first QLineEdit under the grid, or null when no cell editor is open;
    // the tests check for that with QVERIFY.
    QLineEdit* Editor() const { return grid.findChild<QLineEdit*>(); }
    void DoubleClick(int channel, int col) {
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(Cell(channel, col)).center());
    }

    // Members are built in declaration order. channels copies the document's channels before the
    // grid receives both, and the tests read the grid's edits from channels, not from
    // doc.Channels.
    TQVmem doc = GridTestDocument();
    TChannels channels = doc.Channels;
    TChannelGrid grid{doc, channels};
};

}  // namespace

class GridChannelGridTest : public QObject {
    Q_OBJECT
private slots:
    void isNamedAndShowsTheChannels();
    void spaceChangesTheRecordAndReportsIt();
    void doubleClickTogglesUseExceptChannelOne();
    void typingOpensTheFilteredEditorAndEnterCommits();
    void escapeLeavesTheCellAsItWas();
    void finishEditCommitsAnOpenEdit();
    void leftAndRightSkipHiddenColumns();
    void visibilityHidesTheItemsColumns();
    void copyAndPasteCellText();
    void wholeChannelPasteAsksFirst();
    void pickListChoiceSetsTheCell();
    void functionKeysReportDescriptionAndHelp();
    void groupCaptionsFollowVisibilityAndScrolling();
    void scrollingCommitsAndRefillDropsAnOpenEdit();
    void textsFitTheColumnsInArialMetrics();
    void aWiderFaceWidensTheColumns();
};

// Channel numbers are right-aligned to two characters. Unused channel 2 is drawn in grey
// 192,192,192 in both its number and data cells, while channel 1, which is in use, is black.
// Column 4 (view index 3) is 70 pixels wide.
void GridChannelGridTest::isNamedAndShowsTheChannels() {
    GridFixture f;
    QCOMPARE(f.grid.objectName(), QString("grdCh"));
    QCOMPARE(f.grid.model()->rowCount(), 32);
    QCOMPARE(f.Text(1, 1), QString(" 1"));
    QCOMPARE(f.Text(2, 1), QString(" 2"));
    QCOMPARE(f.Cell(2, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(192, 192, 192));
    QCOMPARE(f.Text(1, 4), QString("465.00000"));
    QCOMPARE(f.Cell(2, 4).data(Qt::ForegroundRole).value<QColor>(), QColor(192, 192, 192));
    QCOMPARE(f.Cell(1, 4).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    QCOMPARE(f.grid.horizontalHeader()->height(), 34);
    QCOMPARE(f.grid.columnWidth(3), 70);
}

// Space on column 20 of channel 1 shows "L" for TxPower 0 and emits ChannelsEdited once. On
// channel 2 the same key leaves TxPower at 2 and emits nothing, so the count stays 1.
void GridChannelGridTest::spaceChangesTheRecordAndReportsIt() {
    GridFixture f;
    QSignalSpy edited(&f.grid, &TChannelGrid::ChannelsEdited);
    f.grid.SetCurrentCell(1, 20);
    QTest::keyClick(&f.grid, Qt::Key_Space);
    QCOMPARE(f.Text(1, 20), QString("L"));
    QCOMPARE(f.channels.Items(0).TxPower, 0);
    QCOMPARE(edited.count(), 1);
    f.grid.SetCurrentCell(2, 20);  // not in use
    QTest::keyClick(&f.grid, Qt::Key_Space);
    QCOMPARE(f.channels.Items(1).TxPower, 2);
    QCOMPARE(edited.count(), 1);
}

// Waiting for exposure makes visualRect and mouse positions valid. A double-click on channel 1's
// number leaves it in use. On channel 5 it turns use on, which paints its data cells black. A
// double-click in column 2 of a channel in use cycles Duplex instead, here ending at 0.
void GridChannelGridTest::doubleClickTogglesUseExceptChannelOne() {
    GridFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    f.DoubleClick(1, 1);
    QCOMPARE(f.channels.Items(0).InUse, 1);
    f.DoubleClick(5, 1);
    QCOMPARE(f.channels.Items(4).InUse, 1);
    QCOMPARE(f.Text(5, 1), QString(" 5"));
    QCOMPARE(f.Cell(5, 4).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    f.DoubleClick(5, 2);  // duplex cycles on a channel in use
    QCOMPARE(f.channels.Items(4).Duplex, 0);
}

// A printable key on a typable cell opens the editor seeded with that key, limited to four
// characters here. The editor drops the letter x and refuses the fifth digit, leaving "1234",
// which is stored and shown as 1230. Return commits through the view's event queue, so
// QTRY_COMPARE polls until the text changes. Column 29 opens no editor. On column 33 letters are
// upper-cased and the space is kept.
void GridChannelGridTest::typingOpensTheFilteredEditorAndEnterCommits() {
    GridFixture f;
    f.grid.SetCurrentCell(1, 36);  // MDLY, four characters
    QTest::keyClick(&f.grid, Qt::Key_1);
    QLineEdit* editor = f.Editor();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString("1"));
    QCOMPARE(editor->maxLength(), 4);
    QTest::keyClicks(editor, "2x345");  // the letter is dropped, the fifth digit does not fit
    QCOMPARE(editor->text(), QString("1234"));
    QTest::keyClick(editor, Qt::Key_Return);  // the view commits from its event queue
    QTRY_COMPARE(f.Text(1, 36), QString("1230"));
    QCOMPARE(f.channels.Items(0).ModulationDelayTime, 1230);
    QVERIFY(!f.grid.Editing());

    f.grid.SetCurrentCell(1, 29);  // "P": no typing
    QTest::keyClick(&f.grid, Qt::Key_5);
    QVERIFY(!f.grid.Editing());

    f.grid.SetCurrentCell(1, 33);
    QTest::keyClicks(&f.grid, "d");
    QVERIFY(f.grid.Editing());
    QTest::keyClicks(f.Editor(), "e ab");
    QCOMPARE(f.Editor()->text(), QString("DE AB"));
}

// Return opens the editor with the current value selected, so typing replaces it. Escape drops
// "1990" and leaves the record, the cell and the signal count untouched.
void GridChannelGridTest::escapeLeavesTheCellAsItWas() {
    GridFixture f;
    QSignalSpy edited(&f.grid, &TChannelGrid::ChannelsEdited);
    f.grid.SetCurrentCell(1, 38);
    QTest::keyClick(&f.grid, Qt::Key_Return);
    QLineEdit* editor = f.Editor();
    QVERIFY(editor);
    QCOMPARE(editor->selectedText(), QString("400"));
    QTest::keyClicks(editor, "1990");
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(f.Text(1, 38), QString("400"));
    QCOMPARE(f.channels.Items(0).ModulationFrequency, 400);
    QCOMPARE(edited.count(), 0);
}

// FinishEdit commits an editor opened by typing: "146.5213" is stored as 146 520 000 Hz, shown
// with five decimals, with one signal emitted.
void GridChannelGridTest::finishEditCommitsAnOpenEdit() {
    GridFixture f;
    QSignalSpy edited(&f.grid, &TChannelGrid::ChannelsEdited);
    f.grid.SetCurrentCell(1, 4);
    QTest::keyClicks(&f.grid, "1");
    QTest::keyClicks(f.Editor(), "46.5213");
    f.grid.FinishEdit();
    QVERIFY(!f.grid.Editing());
    QCOMPARE(f.Text(1, 4), QString("146.52000"));
    QCOMPARE(f.channels.Items(0).RxFrequency.ToHertz(), 146520000LL);
    QCOMPARE(edited.count(), 1);
    f.grid.FinishEdit();  // nothing open: nothing happens
    QCOMPARE(edited.count(), 1);
}

// Hiding item 2 hides column 3, so Right from column 2 lands on 4 and Left returns to 2. Column 46
// is the last, and Right there keeps it current.
void GridChannelGridTest::leftAndRightSkipHiddenColumns() {
    GridFixture f;
    f.grid.SetItemVisible(2, false);  // W/N
    f.grid.SetCurrentCell(1, 2);
    f.grid.setFocus();
    QTest::keyClick(&f.grid, Qt::Key_Right);
    QCOMPARE(f.grid.CurrentColumn(), 4);
    QTest::keyClick(&f.grid, Qt::Key_Left);
    QCOMPARE(f.grid.CurrentColumn(), 2);
    f.grid.SetCurrentCell(1, 46);
    QTest::keyClick(&f.grid, Qt::Key_Right);
    QCOMPARE(f.grid.CurrentColumn(), 46);
}

// Item 15 owns grid column 21 (view index 20) but not column 20. Shown again, the column gets back
// its 35-pixel width. Item 0 refuses to hide and still reports visible.
void GridChannelGridTest::visibilityHidesTheItemsColumns() {
    GridFixture f;
    f.grid.SetItemVisible(15, false);  // TX Attenuator
    QVERIFY(f.grid.isColumnHidden(20));  // grid column 21
    QVERIFY(!f.grid.isColumnHidden(19));
    QVERIFY(!f.grid.ItemVisible(15));
    f.grid.SetItemVisible(15, true);
    QVERIFY(!f.grid.isColumnHidden(20));
    QCOMPARE(f.grid.columnWidth(20), 35);
    f.grid.SetItemVisible(0, false);
    QVERIFY(f.grid.ItemVisible(0));
}

// With a single cell current, copy puts that cell's text on the clipboard. Pasting "BT" with a
// trailing CR LF sets PttLockOut to 2. "word" is refused and the cell keeps "BT", so only one
// ChannelsEdited is emitted.
void GridChannelGridTest::copyAndPasteCellText() {
    GridFixture f;
    QSignalSpy edited(&f.grid, &TChannelGrid::ChannelsEdited);
    f.grid.SetCurrentCell(1, 26);
    f.grid.CopyChannel();
    QCOMPARE(QApplication::clipboard()->text(), QString("BC"));
    QApplication::clipboard()->setText("BT\r\n");
    f.grid.PasteChannel();
    QCOMPARE(f.channels.Items(0).PttLockOut, 2);
    QApplication::clipboard()->setText("word");
    f.grid.PasteChannel();
    QCOMPARE(f.Text(1, 26), QString("BT"));
    QCOMPARE(edited.count(), 1);

    f.grid.SetCurrentCell(1, 33);  // an open editor takes the filtered characters
    QTest::keyClicks(&f.grid, "a");
    QApplication::clipboard()->setText("b!c");
    f.grid.PasteChannel();
    // With an editor open, paste goes into it through the same filter, so "b!c" after the typed
    // "a" gives "ABC".
    QCOMPARE(f.Editor()->text(), QString("ABC"));
}

// Channel 5 is changed directly and Refill shows it. Copying with column 1 current takes the whole
// channel, and pasting asks the installed question handler first. A false answer leaves channel 9
// unused; a true one copies the data, CwId included, while channel 9 keeps its own number.
void GridChannelGridTest::wholeChannelPasteAsksFirst() {
    GridFixture f;
    f.channels.Items(4).InUse = 1;
    f.channels.Items(4).CwId = "DE AB1CD";
    f.grid.Refill();
    QString asked;
    bool answer = false;
    f.grid.SetQuestionHandler([&](const QString& q) {
        asked = q;
        return answer;
    });
    f.grid.SetCurrentCell(5, 1);
    f.grid.CopyChannel();
    f.grid.SetCurrentCell(9, 1);
    f.grid.PasteChannel();
    QCOMPARE(asked, QString("Do you copy Ch  5 data to Ch  9 ?\r\n(Only visible columns)"));
    QCOMPARE(f.channels.Items(8).InUse, 0);
    answer = true;
    f.grid.PasteChannel();
    QCOMPARE(f.channels.Items(8).CwId, std::string("DE AB1CD"));
    QCOMPARE(f.Text(9, 1), QString(" 9"));
}

// The pick handler stands in for the list and always answers "100.0". Column 6 starts off, and
// Return there calls no handler. Space turns it on at 67.0, so the next Return asks with kind
// Ctcss and that value. The answer is shown as "C-100.0" and stored as DecodeToneCode 12.
void GridChannelGridTest::pickListChoiceSetsTheCell() {
    GridFixture f;
    grid::PickKind kind = grid::PickKind::Dsht;
    QString current;
    f.grid.SetPickHandler([&](grid::PickKind k, const QString& c) -> std::optional<QString> {
        kind = k;
        current = c;
        return QString("100.0");
    });
    f.grid.SetCurrentCell(1, 6);
    QTest::keyClick(&f.grid, Qt::Key_Return);  // off: no list
    QVERIFY(current.isEmpty());
    QTest::keyClick(&f.grid, Qt::Key_Space);
    QTest::keyClick(&f.grid, Qt::Key_Return);
    QCOMPARE(kind, grid::PickKind::Ctcss);
    QCOMPARE(current, QString("67.0"));
    QCOMPARE(f.Text(1, 6), QString("C-100.0"));
    QCOMPARE(f.channels.Items(0).DecodeToneCode, 12);
}

// F2 reports the current column's description once through HintChanged. F1 asks for the context
// that grid::ColumnHelpContext gives for column 46. Neither key moves the current channel.
void GridChannelGridTest::functionKeysReportDescriptionAndHelp() {
    GridFixture f;
    QSignalSpy hint(&f.grid, &TChannelGrid::HintChanged);
    QSignalSpy help(&f.grid, &TChannelGrid::HelpRequested);
    f.grid.SetCurrentCell(3, 46);
    QTest::keyClick(&f.grid, Qt::Key_F2);
    QCOMPARE(hint.count(), 1);
    QCOMPARE(hint.at(0).at(0).toString(), QString("Decode Dependency ( Checked:Independent of sub audio )"));
    QTest::keyClick(&f.grid, Qt::Key_F1);
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.at(0).at(0).toInt(), grid::ColumnHelpContext(46));
    QCOMPARE(f.grid.CurrentChannel(), 3);
}

// GroupCaptionRect takes a view column counted from 0 and returns its group caption, placed at
// that section's viewport position and spanning the group's visible columns. It is empty when the
// group is hidden or off screen. The frequency group spans two 70-pixel columns, 140 in all.
// Hiding item 15 leaves the TX caption over Pwr alone, and hiding item 3 removes its caption.
// Scrolling fully right takes the frequency caption off and brings index 27 on.
void GridChannelGridTest::groupCaptionsFollowVisibilityAndScrolling() {
    GridFixture f;
    f.grid.resize(1000, 400);
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    auto* header = static_cast<TChannelGridHeader*>(f.grid.horizontalHeader());
    const QRect frequency = header->GroupCaptionRect(3);
    QCOMPARE(frequency.left(), header->sectionViewportPosition(3));
    QCOMPARE(frequency.width(), 140);  // both frequency columns
    QCOMPARE(frequency.top(), 3);
    QVERIFY(header->GroupCaptionRect(27).isEmpty());  // "2 Tone" lies beyond the visible area

    f.grid.SetItemVisible(15, false);
    QCOMPARE(header->GroupCaptionRect(14).width(), 35);  // "TX" over "Pwr" only
    f.grid.SetItemVisible(3, false);
    QVERIFY(header->GroupCaptionRect(3).isEmpty());
    f.grid.SetItemVisible(3, true);

    f.grid.horizontalScrollBar()->setValue(f.grid.horizontalScrollBar()->maximum());
    QVERIFY(header->GroupCaptionRect(3).isEmpty());  // scrolled off to the left
    QVERIFY(!header->GroupCaptionRect(27).isEmpty());
}

// Scrolling the view commits an open edit, so the typed 9 reaches CwIdSpeed. Refill instead closes
// the editor without committing, so the record and the cell show the directly set 20.
void GridChannelGridTest::scrollingCommitsAndRefillDropsAnOpenEdit() {
    GridFixture f;
    f.grid.resize(600, 400);
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    f.grid.SetCurrentCell(1, 34);
    QTest::keyClicks(&f.grid, "9");
    f.grid.horizontalScrollBar()->setValue(f.grid.horizontalScrollBar()->maximum());
    QVERIFY(!f.grid.Editing());
    QCOMPARE(f.channels.Items(0).CwIdSpeed, 9);

    f.grid.SetCurrentCell(1, 34);
    QTest::keyClicks(&f.grid, "4");
    f.channels.Items(0).CwIdSpeed = 20;  // replaced wholesale, as by a load
    f.grid.Refill();
    QVERIFY(!f.grid.Editing());
    QCOMPARE(f.channels.Items(0).CwIdSpeed, 20);
    QCOMPARE(f.Text(1, 34), QString("20"));
}

// IsLaidOutFace tells whether the font is the face the column widths were laid out for.
// MeasureColumnTexts finds each column's widest possible text in that face; every laid-out width
// must hold it, and the view must use the laid-out width unchanged. Each cell shown must then fit
// its column with CellTextRoom(col) added, all columns except CwId.
void GridChannelGridTest::textsFitTheColumnsInArialMetrics() {
    GridFixture f;
    QCOMPARE(QFontInfo(f.grid.font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(f.grid.font()).pixelSize(), 12);
    // The grid trusts the laid-out widths for this face without measuring: every
    // text it can show must really fit them.
    QVERIFY(IsLaidOutFace(f.grid.font()));
    const QFontMetrics metrics(f.grid.font());
    const ColumnWidths needed = MeasureColumnTexts(metrics);
    for (int col = grid::kFirstDataColumn; col <= grid::kLastColumn; ++col) {
        const int laidOut = grid::ColumnAt(col).width;
        const int need = needed[static_cast<std::size_t>(col)];
        QVERIFY2(need <= laidOut, qPrintable(QStringLiteral("column %1 needs %2 of %3").arg(col).arg(need).arg(laidOut)));
        QCOMPARE(f.grid.columnWidth(col - 1), laidOut);
    }
    // Every cell now shown fits its column.
    for (int channel = 1; channel <= grid::kChannelRows; ++channel)
        for (int col = grid::kFirstDataColumn; col <= grid::kLastColumn; ++col)
            if (col != grid::Column::CwId)
                QVERIFY(metrics.horizontalAdvance(f.Text(channel, col)) + CellTextRoom(col) <= f.grid.columnWidth(col - 1));
}

// A face the widths were not laid out for, or the laid-out family at another size, makes the grid
// measure. Each column ends at least as wide as both its TextWidth and its laid-out width, and at
// least one column grows.
void GridChannelGridTest::aWiderFaceWidensTheColumns() {
    GridFixture f;
    QFont wide(QStringLiteral("DejaVu Sans"));
    wide.setPixelSize(15);
    QVERIFY(!IsLaidOutFace(wide));
    QFont larger = f.grid.font();  // the laid-out face, but not at its size
    larger.setPixelSize(15);
    QVERIFY(!IsLaidOutFace(larger));
    // The face is the first installed family of the font's list.
    QFont listed = f.grid.font();
    listed.setFamilies({QStringLiteral("QV72 No Such Face"), QStringLiteral("Liberation Sans")});
    QVERIFY(IsLaidOutFace(listed));
    listed.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QVERIFY(!IsLaidOutFace(listed));
    f.grid.setFont(wide);
    const QFontMetrics metrics(wide);
    int widened = 0;
    for (int col = grid::kFirstDataColumn; col <= grid::kLastColumn; ++col) {
        QVERIFY(f.grid.columnWidth(col - 1) >= f.grid.TextWidth(col));
        QVERIFY(f.grid.columnWidth(col - 1) >= grid::ColumnAt(col).width);
        if (f.grid.columnWidth(col - 1) > grid::ColumnAt(col).width) ++widened;
    }
    QVERIFY(widened > 0);
    // View index 9 must be wider than "AUTO" is in the new face.
    QVERIFY(f.grid.columnWidth(9) > metrics.horizontalAdvance(QStringLiteral("AUTO")));  // DDet
    // Hidden columns stay hidden.
    f.grid.SetItemVisible(7, false);
    // Re-applying the current font redoes the column widths, and view index 9, hidden with item 7,
    // must stay hidden.
    f.grid.setFont(f.grid.font());
    QVERIFY(f.grid.isColumnHidden(9));
}

QTEST_MAIN(GridChannelGridTest)
#include "grid_channel_grid_test.moc"
