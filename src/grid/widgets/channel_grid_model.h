#pragma once
#include <QAbstractTableModel>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

#include "grid/widgets/cell_text.h"
#include "grid/grid_rows.h"

// The grid's rows as a Qt table: 32 channels by grid columns 1-46 (model column
// = grid column - 1; the fixed blank column 0 is the vertical header).
class TChannelGridModel : public QAbstractTableModel {
public:
    TChannelGridModel(grid::GridRows& rows, QObject* parent);

    static int GridColumn(const QModelIndex& index) { return grid::GridColumnOfView(index.column()); }
    QModelIndex CellIndex(int channelIndex, int col) const { return index(channelIndex, grid::ViewColumn(col)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The cell editor's text, converted by the column's rule.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void RowChanged(int channelIndex);
    void AllChanged();

    std::function<void()> onEdited;  // a committed edit changed a channel

private:
    grid::GridRows& rows_;
};

// The in-place editor: one line, the column's maximum length and key filter.
class TCellEditor : public QLineEdit {
public:
    TCellEditor(int col, QWidget* parent);
    int Column() const { return col_; }
    // Pasted text: the characters the column's filter takes, at the caret.
    void PasteFiltered(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int col_;
};

// What a cell keeps free beside its text: a small margin each side and, in the
// last column of an item, the item's closing line.
inline constexpr int kCellTextMargin = 2;
inline constexpr int kItemLineWidth = 2;
int CellTextRoom(int col);

// Draws the cells (window colour, grey for unused channels, item borders) and
// makes the cell editor.
class TCellDelegate : public QStyledItemDelegate {
public:
    struct EditorStart {
        QString text;
        bool given = false;
    };

    explicit TCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
    // The text the next editor starts with (a typed key, or the cell's text).
    void SetNextStart(const QString& text) { next_ = {text, true}; }
    TCellEditor* OpenEditor() const { return editor_; }  // null once the editor is closed

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    mutable EditorStart next_;
    mutable QPointer<TCellEditor> editor_;
    mutable TCellTextPainter texts_;
};
