#pragma once
#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "print/paper.h"

class QComboBox;
class QPushButton;

// A printer the system offers and the paper code of its current paper (none when
// its settings cannot be read).
struct PrinterEntry {
    QString name;
    std::optional<int> paperCode;
};

// "Print" / "Print Setup": the printer and its paper. With no printer installed
// the dialog says so and cannot be confirmed.
class TfrmPrintSetup : public QDialog {
    Q_OBJECT
public:
    TfrmPrintSetup(const QString& caption, std::vector<PrinterEntry> printers, const QString& current,
                   QWidget* parent = nullptr);

    QString PrinterName() const;
    report::Paper Paper() const;

private:
    void PresetSize(int printerIndex);

    std::vector<PrinterEntry> printers_;
    QComboBox* cmbPrinter_ = nullptr;
    QComboBox* cmbSize_ = nullptr;
    QPushButton* btnOK_ = nullptr;
};
