/*
 * Shows the grid rows as a Qt table model and supplies the in-place cell editor and the delegate
 * that paints and edits cells. Text, colour and editability are read from GridRows per row and
 * grid column. An edit travels from the editor through setModelData and setData into
 * GridRows::CommitEditor, then RowChanged repaints the row and onEdited tells the owner. The
 * delegate tracks the open editor through a QPointer and a one-shot start text set by
 * SetNextStart, which the next setEditorData consumes.
 */
#include "grid/widgets/channel_grid_model.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>

#include "grid/grid_conversions.h"

namespace {

// The text colour of channels whose row is not in use.
const QColor kUnusedText(192, 192, 192);

// Any alignment other than Left or Right is centred.
Qt::Alignment AlignmentOf(int col) {
    switch (grid::ColumnAlign(col)) {
        case grid::Align::Left: return Qt::AlignLeft | Qt::AlignVCenter;
        case grid::Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
        default: return Qt::AlignCenter;
    }
}

}  // namespace

TChannelGridModel::TChannelGridModel(grid::GridRows& rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows) {}

int TChannelGridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : grid::kChannelRows;
}

int TChannelGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid::kLastColumn;
}

QVariant TChannelGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int col = GridColumn(index);
    switch (role) {
        case Qt::DisplayRole:
        // Display and edit text are the same Latin-1 text, so an editor opened without a start
        // text shows the cell as it is.
        case Qt::EditRole: return QString::fromLatin1(rows_.Text(index.row(), col));
        case Qt::ForegroundRole: return rows_.InUse(index.row()) ? QColor(Qt::black) : kUnusedText;
        case Qt::TextAlignmentRole: return QVariant::fromValue(AlignmentOf(col));
        case Qt::ToolTipRole: return QString::fromLatin1(grid::ColumnAt(col).description);
        default: return {};
    }
}

QVariant TChannelGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Returning nothing leaves the vertical header blank.
    if (orientation == Qt::Vertical) return {};  // the fixed column 0 is blank
    const grid::ColumnInfo& column = grid::ColumnAt(grid::GridColumnOfView(section));
    switch (role) {
        // Qt's display text is line2 only; line1 travels under UserRole, and the header widget
        // paints both lines itself.
        case Qt::DisplayRole: return QString::fromLatin1(column.line2);
        case Qt::UserRole: return QString::fromLatin1(column.line1);
        case Qt::ToolTipRole: return QString::fromLatin1(column.description);
        // Screen readers name a header by its whole heading, group caption included.
        case Qt::AccessibleTextRole: return QString::fromLatin1(grid::ColumnHeading(grid::GridColumnOfView(section)));
        default: return {};
    }
}

Qt::ItemFlags TChannelGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only in-use rows in typed columns get an editor; every other cell is read-only for the view.
    if (rows_.InUse(index.row()) && grid::IsTypedColumn(GridColumn(index))) f |= Qt::ItemIsEditable;
    return f;
}

bool TChannelGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    // This returns true even when CommitEditor returns false, so the view closes the editor either
    // way. The row is repainted and onEdited called only when the commit returned true.
    if (rows_.CommitEditor(index.row(), GridColumn(index), value.toString().toLatin1().toStdString())) {
        RowChanged(index.row());
        if (onEdited) onEdited();
    }
    return true;
}

void TChannelGridModel::RowChanged(int channelIndex) {
    // The signal covers every column of the row.
    emit dataChanged(index(channelIndex, 0), index(channelIndex, columnCount() - 1));
}

void TChannelGridModel::AllChanged() { emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1)); }

TCellEditor::TCellEditor(int col, QWidget* parent) : QLineEdit(parent), col_(col) {
    // The column's number field caps how many characters the editor holds.
    setMaxLength(grid::ColumnAt(col).number);
    setFrame(false);
    setContextMenuPolicy(Qt::NoContextMenu);  // its paste would pass the key filter by
}

void TCellEditor::PasteFiltered(const QString& text) {
    insert(QString::fromLatin1(grid::EditorPasteText(col_, text.toLatin1().toStdString())));
}

void TCellEditor::keyPressEvent(QKeyEvent* event) {
    // The paste shortcut is routed through the column filter instead of QLineEdit's own paste.
    if (event->matches(QKeySequence::Paste)) {
        PasteFiltered(QApplication::clipboard()->text());
        return;
    }
    const QString typed = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // A single printable, non-DEL character without Ctrl, Alt or Meta goes through the column's
    // AcceptKey, which returns the character to insert or '\0' to drop the key. Characters beyond
    // Latin-1 are dropped without asking it. Other keys, such as navigation and Backspace, reach
    // QLineEdit.
    if (plain && typed.size() == 1 && typed.at(0).unicode() >= 32 && typed.at(0).unicode() != 127) {
        const char accepted = typed.at(0).unicode() < 256 ? grid::AcceptKey(col_, typed.at(0).toLatin1()) : '\0';
        if (accepted) insert(QString(QChar::fromLatin1(accepted)));  // insert() keeps the maximum length
        return;
    }
    QLineEdit::keyPressEvent(event);
}

QWidget* TCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    auto* editor = new TCellEditor(TChannelGridModel::GridColumn(index), parent);
    editor->setFont(option.font);
    // Kept for OpenEditor; the QPointer clears itself if the editor is deleted elsewhere.
    editor_ = editor;
    return editor;
}

void TCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // Only the remembered editor is forgotten, so closing some other editor leaves editor_ intact.
    if (editor == editor_) editor_ = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

void TCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = static_cast<TCellEditor*>(editor);
    // A start text given through SetNextStart wins once and is reset at once, so the editor after
    // it shows the cell's text again. For example, after SetNextStart("A") the editor opens with
    // "A".
    const EditorStart start = next_.given ? next_ : EditorStart{index.data(Qt::EditRole).toString(), true};
    next_ = {};
    line->setText(start.text);
    // Selecting all lets the first typed key replace the start text.
    line->selectAll();
}

void TCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    model->setData(index, static_cast<TCellEditor*>(editor)->text(), Qt::EditRole);
}

void TCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                         const QModelIndex&) const {
    editor->setGeometry(option.rect.adjusted(0, 0, 1, 0));  // column width plus one pixel
}

// For example, an ordinary column keeps 2 * 2 = 4 pixels free, and a column that ends an item
// keeps 4 + 2 = 6.
int CellTextRoom(int col) { return 2 * kCellTextMargin + (grid::EndsItem(col) ? kItemLineWidth : 0); }

void TCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Cells stay on the window colour, selected or not; the text keeps the narrow
    // margins the column widths were laid out for.
    const int col = TChannelGridModel::GridColumn(index);
    const QRect& cell = option.rect;
    painter->fillRect(cell, option.palette.base());
    painter->save();
    painter->setFont(option.font);
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    // Moves the left edge in by the margin and the right edge in by the rest of the room. For an
    // item's last column, adjusted(2, 0, -4, 0) leaves 2 pixels on the left and 4 on the right for
    // the margin and the closing line.
    const QRect text = cell.adjusted(kCellTextMargin, 0, kCellTextMargin - CellTextRoom(col), 0);
    texts_.Draw(*painter, text, AlignmentOf(col), index.data(Qt::DisplayRole).toString());
    painter->restore();
    // The focus frame is drawn on the base colour with the view's style, or the application style
    // when there is no widget.
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = option.palette.color(QPalette::Base);
        const QWidget* view = option.widget;
        (view ? view->style() : QApplication::style())->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
    }
    // The closing line fills the cell's last kItemLineWidth pixel columns. It is painted last so
    // the focus frame cannot cover it.
    if (grid::EndsItem(col))
        painter->fillRect(QRect(cell.right() - kItemLineWidth + 1, cell.top(), kItemLineWidth, cell.height()), Qt::black);
}
