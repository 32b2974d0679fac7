#pragma once
#include <QAbstractTableModel>
#include <QDialog>

#include "image/map72.h"

class TQVmem;
class QTableView;

// The clone image as a table: 16 bytes a row, "00".."0f" over the columns and
// the row address ("00000h", "00010h", ...) beside each row.
class TFileDataModel : public QAbstractTableModel {
public:
    explicit TFileDataModel(const TMap& image, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TMap image_;
};

// "File Data": the bytes the document would produce, read-only.
class TfrmFData : public QDialog {
    Q_OBJECT
public:
    TfrmFData(const TQVmem& doc, QWidget* parent = nullptr);
    QTableView* Grid() const { return grdData_; }

private:
    QTableView* grdData_;
};
