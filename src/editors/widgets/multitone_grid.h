#pragma once
#include <QTableWidget>

class TQVmem;

// grdTone: the multi-tone table as a grid of 17 rows and 7 columns. The first
// two rows ("Main"/"Sub" over the heading row) are fixed; below them column 0
// shows the row number and columns 1-6 hold the cell texts of the table.
class TMultiToneGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kFixedRows = 2;

    // doc supplies the non-standard tones the pick lists offer.
    TMultiToneGrid(const TQVmem& doc, QWidget* parent = nullptr);

    // Table row 1-15, column 1-6.
    QString CellText(int row, int column) const;
    void SetCellText(int row, int column, const QString& text);
    // Moves the cursor to a table cell.
    void GoToCell(int row, int column);
    // The table column under the cursor (0 for the row numbers).
    int CurrentTableColumn() const { return currentColumn(); }
    QSize sizeHint() const override;

signals:
    // The cursor moved to a cell of column: its hint and input mode.
    void CellEntered(const QString& hint, const QString& mode);
    // Space, a double-click or the pick list changed a cell (table row and column).
    void CellEdited(int row, int column, const QString& text);
    // F1 on a cell: the column's help topic.
    void HelpRequested(int context);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Edit(int tableRow, int column, bool fromSpace);
    void Change(int row, int column, const std::string& text);
    QTableWidgetItem* FixedCell(const QString& text, Qt::Alignment alignment);

    const TQVmem& doc_;
};
