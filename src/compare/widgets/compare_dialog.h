#pragma once
#include <QDialog>
#include <QString>
#include <vector>

#include "compare/document_compare.h"

class QLabel;
class QPushButton;
class QTableView;

// What one comparison dialog says: its caption, the line over the list, what it
// says instead when nothing differs, and the headings of the two value columns.
struct CompareDialogText {
    QString caption;
    QString intro;
    QString same;
    QString before, after;
    bool asksToWrite = false;  // Write and Cancel ("Write anyway" when nothing differs) in place of Close
};

// File > Compare with File: the open document against fileName.
CompareDialogText FileComparisonText(const QString& fileName);
// Before a write: what the repeater holds now against what it will hold.
CompareDialogText ChangesToWriteText();
// Radio > Compare with Radio: the repeater against what a write of the document leaves in it.
CompareDialogText RadioComparisonText();

// The differences in a sortable table (where, what, the two values), in image
// order until a heading is clicked, with Copy as Text. Accepted only by Write.
class TfrmCompare : public QDialog {
    Q_OBJECT
public:
    TfrmCompare(std::vector<compare::Difference> differences, CompareDialogText text, QWidget* parent = nullptr);

    QLabel* lblIntro() const { return intro_; }
    QTableView* grdDiff() const { return table_; }
    QPushButton* btnCopy() const { return copy_; }
    QPushButton* btnWrite() const { return write_; }  // nullptr unless the dialog asks to write
    QPushButton* btnClose() const { return close_; }  // "Close", or "Cancel" when it asks to write

private:
    void FillTable();
    void SizeToScreen();

    std::vector<compare::Difference> differences_;
    CompareDialogText text_;
    QLabel* intro_ = nullptr;
    QTableView* table_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* write_ = nullptr;
    QPushButton* close_ = nullptr;
};
