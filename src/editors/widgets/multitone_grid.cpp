/*
 * Shows the multi-tone table as a fixed-size QTableWidget: two heading rows that take no cursor, a
 * row-number column, and cell columns the owner reads and writes in 1-based table coordinates.
 * Cells are never edited in place. Space cycles any cell, and a double-click cycles a non-tone
 * cell. Enter or a double-click on a tone column opens a TfrmSelList pick list seeded from the
 * cell's code. Each change is written to the item and announced by CellEdited, and each cursor
 * move announces that column's hint and mode through CellEntered.
 */
#include "editors/widgets/multitone_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

#include "grid/widgets/sel_list.h"
#include "editors/multitone_rules.h"

namespace {

// One more than the table's columns, because widget column 0 holds the row numbers.
constexpr int kColumnCount = editors::kMultiToneColumns + 1;
constexpr int kRowCount = editors::kMultiToneRows + TMultiToneGrid::kFixedRows;
constexpr int kTableSplitColumn = 3;  // the main table ends here, the sub table follows
constexpr int kSplitLineWidth = 2;
constexpr const char* kSelectMode = "<SELECT>";

}  // namespace

TMultiToneGrid::TMultiToneGrid(const TQVmem& doc, QWidget* parent) : QTableWidget(kRowCount, kColumnCount, parent), doc_(doc) {
    setObjectName("grdTone");
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);  // Tab leaves the grid for the next control
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Row 0 spans columns 1 to kTableSplitColumn under "Main" and the remaining columns under
    // "Sub"; row 1 carries the column headings.
    setSpan(0, 1, 1, kTableSplitColumn);
    setSpan(0, kTableSplitColumn + 1, 1, editors::kMultiToneColumns - kTableSplitColumn);
    setItem(0, 0, FixedCell({}, Qt::AlignCenter));
    setItem(0, 1, FixedCell("Main", Qt::AlignCenter));
    setItem(0, kTableSplitColumn + 1, FixedCell("Sub", Qt::AlignCenter));
    setItem(1, 0, FixedCell("No.", Qt::AlignCenter));
    for (int col = 1; col < kColumnCount; ++col)
        setItem(1, col, FixedCell(QString::fromLatin1(editors::MultiToneColumnAt(col).heading), Qt::AlignCenter));
    for (int row = 1; row <= editors::kMultiToneRows; ++row) {
        for (int col = 0; col < kColumnCount; ++col) {
            // Table row r sits at widget row r+1 because of the two fixed rows. Number cells can
            // take the cursor but, like all cells, cannot be edited in place.
            auto* cell = new QTableWidgetItem(col == 0 ? QString::number(row) : QString());
            cell->setTextAlignment(col == 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row + 1, col, cell);
        }
    }

    // Sized to the widest cell text in the current font, so nothing clips at any scale.
    const int cellWidth = fontMetrics().horizontalAdvance(QStringLiteral("C-254.1")) + fontMetrics().averageCharWidth() * 3;
    const int rowHeight = fontMetrics().height() + 4;
    setColumnWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("No.")) + fontMetrics().averageCharWidth() * 3);
    for (int col = 1; col < kColumnCount; ++col) setColumnWidth(col, cellWidth);
    for (int row = 0; row < kRowCount; ++row) setRowHeight(row, rowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSize(sizeHint());  // the whole table shows, without scroll bars

    // Only the new column matters. Column 0 gives the grid-wide hint with no mode; any other
    // column gives its own hint and <SELECT>.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int, int column) {
        if (column == 0)
            emit CellEntered(QString::fromLatin1(editors::kMultiToneGridHint), {});
        else
            emit CellEntered(QString::fromLatin1(editors::MultiToneHint(column)), QString::fromLatin1(kSelectMode));
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) { Edit(row, column, false); });
    // Starts the cursor on table row 1, column 1, the first real cell rather than a row number.
    GoToCell(1, 1);
}

QTableWidgetItem* TMultiToneGrid::FixedCell(const QString& text, Qt::Alignment alignment) {
    auto* cell = new QTableWidgetItem(text);
    cell->setTextAlignment(alignment);
    cell->setFlags(Qt::NoItemFlags);  // never selected, never current
    // Button colours taken from the palette when the cell is made set the heading rows apart.
    cell->setBackground(palette().button());
    cell->setForeground(palette().buttonText());
    return cell;
}

// Maps a 1-based table row to a widget row: row 1 + kFixedRows 2 - 1 = widget row 2, the first row
// below the headings.
QString TMultiToneGrid::CellText(int row, int column) const { return item(row + kFixedRows - 1, column)->text(); }

void TMultiToneGrid::SetCellText(int row, int column, const QString& text) {
    item(row + kFixedRows - 1, column)->setText(text);
}

void TMultiToneGrid::GoToCell(int row, int column) { setCurrentCell(row + kFixedRows - 1, column); }

QSize TMultiToneGrid::sizeHint() const {
    int width = 2 * frameWidth();
    for (int col = 0; col < kColumnCount; ++col) width += columnWidth(col);
    int height = 2 * frameWidth();
    for (int row = 0; row < kRowCount; ++row) height += rowHeight(row);
    return {width, height};
}

// Takes widget coordinates. For example, tableRow 3 becomes table row 2. Clicks or keys on the
// heading rows or the number column do nothing. Space, or any non-tone column, advances the cell
// through CycledMultiToneCell; otherwise a pick list opens.
void TMultiToneGrid::Edit(int tableRow, int column, bool fromSpace) {
    if (tableRow < kFixedRows || column < 1) return;
    const int row = tableRow - kFixedRows + 1;
    const std::string cell = CellText(row, column).toStdString();
    const bool tone = editors::MultiToneColumnAt(column).IsTone();
    if (fromSpace || !tone) {
        Change(row, column, editors::CycledMultiToneCell(column, cell));
        return;
    }
    const std::optional<editors::MultiTonePick> pick = editors::MultiTonePickFor(column, cell);
    if (!pick) return;  // an unused tone has nothing to pick
    // A cancelled pick (nullopt) leaves the cell unchanged and emits nothing.
    const std::optional<QString> chosen =
        TfrmSelList::Choose(pick->kind, doc_, QString::fromStdString(pick->code), this);
    if (chosen) Change(row, column, editors::PickedMultiToneCell(cell, chosen->toStdString()));
}

void TMultiToneGrid::Change(int row, int column, const std::string& text) {
    SetCellText(row, column, QString::fromStdString(text));
    // Emits the text read back from the item after setText, not the string passed in.
    emit CellEdited(row, column, CellText(row, column));
}

void TMultiToneGrid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
        // Consumed even on a heading row or the number column, where Edit does nothing.
        Edit(currentRow(), currentColumn(), true);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is consumed in every column but opens a pick list only on tone columns.
        if (currentColumn() > 0 && editors::MultiToneColumnAt(currentColumn()).IsTone())
            Edit(currentRow(), currentColumn(), false);
        return;
    case Qt::Key_F1:
        // The row numbers have no topic of their own: the dialog's applies.
        if (currentColumn() == 0) {
            QTableWidget::keyPressEvent(event);  // passes the key on
            return;
        }
        emit HelpRequested(editors::MultiToneColumnAt(currentColumn()).helpTopic);
        return;
    default:
        QTableWidget::keyPressEvent(event);
    }
}

void TMultiToneGrid::paintEvent(QPaintEvent* event) {
    QTableWidget::paintEvent(event);
    // A heavy line between the main and the sub table.
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Text), kSplitLineWidth));  // stands out on light and dark cells
    // The right edge of the split column in viewport coordinates, moved left by half the pen
    // width. The 2-pixel line is centred there, so it lies just inside that column and still shows
    // when the view is scrolled.
    const int x = columnViewportPosition(kTableSplitColumn) + columnWidth(kTableSplitColumn) - kSplitLineWidth / 2;
    painter.drawLine(x, 0, x, viewport()->height());
}
