/*
 * Builds the printer setup dialog from a list of printers handed in: a printer combo, a paper size
 * combo and OK/Cancel. The size combo is preset from the selected printer's paper code, both at
 * the start and whenever the printer changes. After the dialog closes, the caller reads
 * PrinterName and Paper, both taken from the combos' current text. With an empty list the printer
 * combo is empty, a note explains why, and OK stays disabled.
 */
#include "print/widgets/print_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The size list in its order; the paper follows from the text chosen.
constexpr const char* kLetterText = "Letter";
// Paper() compares against this same text, so the combo item and the check must agree; any other
// text reads as Letter.
constexpr const char* kA4Text = "A4";
constexpr const char* kNoPrinterText =
    "No printer is installed. Add one in the system's printer settings, or use File > Export PDF.";

}  // namespace

TfrmPrintSetup::TfrmPrintSetup(const QString& caption, std::vector<PrinterEntry> printers, const QString& current,
                               QWidget* parent)
    : QDialog(parent), printers_(std::move(printers)) {
    setWindowTitle(caption);
    setObjectName(QStringLiteral("TfrmPrintSetup"));

    cmbPrinter_ = new QComboBox(this);
    cmbPrinter_->setObjectName(QStringLiteral("cmbPrinter"));
    cmbPrinter_->setMinimumContentsLength(28);
    // Items are added in printers_ order, so a combo index is also an index into printers_, which
    // PresetSize relies on.
    for (const PrinterEntry& p : printers_) cmbPrinter_->addItem(p.name);
    cmbSize_ = new QComboBox(this);
    cmbSize_->setObjectName(QStringLiteral("cmbSize"));
    cmbSize_->addItems({QString::fromLatin1(kLetterText), QString::fromLatin1(kA4Text)});

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Printer &Name:"), cmbPrinter_);
    form->addRow(QStringLiteral("Si&ze:"), cmbSize_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnOK_ = buttons->button(QDialogButtonBox::Ok);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    if (printers_.empty()) {
        // Says why the list is empty and OK cannot be pressed.
        auto* none = new QLabel(QString::fromLatin1(kNoPrinterText), this);
        none->setObjectName(QStringLiteral("lblNoPrinter"));
        none->setWordWrap(true);
        layout->addWidget(none);
    }
    layout->addWidget(buttons);

    // A current name not in the list falls back to the first printer; with no printers, any index
    // fails PresetSize's range check, so the size starts at A4.
    const int at = cmbPrinter_->findText(current);
    cmbPrinter_->setCurrentIndex(at >= 0 ? at : 0);
    PresetSize(cmbPrinter_->currentIndex());
    // Connected only after the first preset, so each later printer change presets the size again
    // and replaces any size chosen before it.
    connect(cmbPrinter_, &QComboBox::currentIndexChanged, this, &TfrmPrintSetup::PresetSize);
    btnOK_->setEnabled(!printers_.empty());
}

void TfrmPrintSetup::PresetSize(int printerIndex) {
    // A4 when the printer's paper is A4 or cannot be read, Letter for any other paper.
    std::optional<int> code;
    // An index outside printers_, such as -1 for no selection, leaves code empty and is treated
    // like unreadable settings.
    if (printerIndex >= 0 && printerIndex < static_cast<int>(printers_.size()))
        code = printers_[static_cast<std::size_t>(printerIndex)].paperCode;
    const bool a4 = !code || *code == report::kA4Code;
    cmbSize_->setCurrentText(QString::fromLatin1(a4 ? kA4Text : kLetterText));
}

// Empty when no printer is listed.
QString TfrmPrintSetup::PrinterName() const { return cmbPrinter_->currentText(); }

// Any text other than kA4Text maps to Letter.
report::Paper TfrmPrintSetup::Paper() const {
    return cmbSize_->currentText() == QLatin1String(kA4Text) ? report::Paper::A4 : report::Paper::Letter;
}
