/*
 * Shows a pick list in a dialog. A PickList built for the kind from the document is laid cell by
 * cell into a headerless QTableWidget, the dialog is sized so every entry shows, and the entry
 * matching the current text is preselected. An event filter on the table handles PageUp, PageDown,
 * Home, End and Enter; Enter or a double-click on an entry accepts. Choose runs the dialog modally
 * and returns Selected, which is the entry's text after PickedText.
 */
#include "grid/widgets/sel_list.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "grid/widgets/grid_dialog_buttons.h"
#include "model/qvmem.h"

namespace {

// These are the laid-out row height and the room a cell needs beyond its text; FitToEntries
// enlarges both if the font needs more.
constexpr int kListRowHeight = 16;
constexpr int kListTextRoom = 8;  // the cell's margins and grid line

}  // namespace

TfrmSelList::TfrmSelList(grid::PickKind kind, const TQVmem& doc, const QString& current, QWidget* parent)
    : QDialog(parent), list_(grid::MakePickList(kind, doc)), grdList_(new QTableWidget(this)) {
    setObjectName("frmSelList");
    setWindowTitle(QString::fromStdString(list_.caption));

    grdList_->setObjectName("grdList");
    grdList_->setRowCount(list_.rows);
    grdList_->setColumnCount(list_.columns);
    grdList_->horizontalHeader()->hide();
    grdList_->verticalHeader()->hide();
    grdList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // every entry is in sight
    grdList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdList_->setSelectionMode(QAbstractItemView::SingleSelection);
    grdList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons instead of moving between cells.
    grdList_->setTabKeyNavigation(false);
    for (int c = 0; c < list_.columns; ++c) {
        for (int r = 0; r < list_.rows; ++r) {
            // PickList is indexed column first, while the table takes the row first.
            auto* cell = new QTableWidgetItem(QString::fromStdString(list_.At(c, r)));
            cell->setTextAlignment(Qt::AlignCenter);
            // Empty cells cannot be chosen.
            cell->setFlags(list_.Selectable(c, r) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
            grdList_->setItem(r, c, cell);
        }
    }
    // The filter sees keys before the table does, so the keys it handles never reach the table's
    // own navigation.
    grdList_->installEventFilter(this);
    connect(grdList_, &QTableWidget::cellDoubleClicked, this, &TfrmSelList::ChooseIfEntry);

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdList_);
    layout->addWidget(buttons);
    FitToEntries();

    grid::PickCell start = grid::FindPickCell(list_, current.toStdString());
    // If the current text is not found, the first cell is tried; Select ignores it if it is not
    // selectable, leaving no selection.
    Select(start.Valid() ? start : grid::PickCell{0, 0});
    grdList_->setFocus();
}

void TfrmSelList::FitToEntries() {
    // The laid-out size, unless this face needs more room for its texts.
    const QFontMetrics metrics(grdList_->font());
    // Rows are at least 16 pixels high, or the font height plus 2 if that is larger.
    const int rowHeight = std::max(kListRowHeight, metrics.height() + 2);
    grdList_->verticalHeader()->setMinimumSectionSize(rowHeight);
    grdList_->verticalHeader()->setDefaultSectionSize(rowHeight);
    int columnWidth = list_.columnWidth;
    // Every column gets the same width, the larger of the laid-out width and the widest text plus
    // 8.
    for (const std::string& text : list_.cells)
        columnWidth = std::max(columnWidth, metrics.horizontalAdvance(QString::fromStdString(text)) + kListTextRoom);
    for (int c = 0; c < list_.columns; ++c) grdList_->setColumnWidth(c, columnWidth);
    const int frame = 2 * grdList_->frameWidth();
    // The minimum size takes in all columns and rows plus the frame on both sides; for example, 3
    // columns of 60 with a frame width of 1 give 182.
    grdList_->setMinimumSize(list_.columns * columnWidth + frame, list_.rows * rowHeight + frame);
    const QSize content = layout()->totalSizeHint();
    // The dialog never shrinks below the laid-out size or the layout's size hint, and it cannot be
    // resized.
    setFixedSize(std::max(list_.width, content.width()), std::max(list_.height, content.height()));
}

QString TfrmSelList::Selected() const {
    const QList<QTableWidgetItem*> chosen = grdList_->selectedItems();
    // Nothing selected, or an empty cell selected, gives the empty string.
    if (chosen.isEmpty() || chosen.front()->text().isEmpty()) return {};
    return QString::fromStdString(grid::PickedText(chosen.front()->text().toStdString()));
}

std::optional<QString> TfrmSelList::Choose(grid::PickKind kind, const TQVmem& doc, const QString& current,
                                           QWidget* parent) {
    TfrmSelList dialog(kind, doc, current, parent);
    // Both Cancel and an OK with no entry selected give nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.Selected().isEmpty()) return std::nullopt;
    return dialog.Selected();
}

void TfrmSelList::Select(grid::PickCell cell) {
    // Empty cells are never made current.
    if (!list_.Selectable(cell.column, cell.row)) return;
    grdList_->setCurrentCell(cell.row, cell.column);
}

void TfrmSelList::ChooseIfEntry(int row, int column) {
    if (list_.Selectable(column, row)) accept();
}

bool TfrmSelList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdList_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // PageDown and End jump to the last entry; PageUp and Home jump to the first row of the
        // current column, as FirstRowCell picks it.
        if (key == Qt::Key_PageDown || key == Qt::Key_End) {
            Select(grid::LastEntryCell(list_));
            return true;
        }
        if (key == Qt::Key_PageUp || key == Qt::Key_Home) {
            Select(grid::FirstRowCell(list_, {grdList_->currentColumn(), grdList_->currentRow()}));
            return true;
        }
        // Enter accepts even with nothing selected; Choose then returns nothing.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    // Other keys and events take the default path.
    return QDialog::eventFilter(watched, event);
}
