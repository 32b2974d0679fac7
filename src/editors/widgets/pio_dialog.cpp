/*
 * Builds the programmable I/O dialog's grid by hand: a heading row, then for each line its label,
 * function box and polarity box. Tab order runs through every line and ends on the dialog's
 * buttons. Controls and labels are fetched from the base dialog by name.
 */
#include "editors/widgets/pio_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "editors/editor_registry.h"
#include "editors/pio_rules.h"

TfrmPIO::TfrmPIO(TQVmem& document, TAccessMode mode, QWidget* parent)
    : TEditorDialog(editors::PioEditor(), document, mode, parent) {
    auto* grid = new QGridLayout;
    auto* heading = new QLabel(QStringLiteral("Active H"), this);
    heading->setObjectName(QStringLiteral("lblActiveH"));
    grid->addWidget(heading, 0, 2, Qt::AlignCenter);
    QWidget* previous = nullptr;
    // Line n sits on grid row n, because row 0 holds the "Active H" heading.
    for (int line = 1; line <= pio::kLineCount; ++line) {
        const std::string n = std::to_string(line);
        QWidget* function = Control("cmbPIO" + n);
        QWidget* high = Control("ckbAH" + n);
        grid->addWidget(Label("cmbPIO" + n), line, 0);
        grid->addWidget(function, line, 1);
        grid->addWidget(high, line, 2, Qt::AlignCenter);
        // Tab runs along each line, then down to the next.
        if (previous) setTabOrder(previous, function);
        setTabOrder(function, high);
        previous = high;
    }
    // After the loop, previous is the last line's polarity box, so Tab leaves the grid for OK and
    // then Cancel.
    setTabOrder(previous, OkButton());
    setTabOrder(OkButton(), CancelButton());
    // Only the function-box column takes spare width.
    grid->setColumnStretch(1, 1);
    Body()->addLayout(grid);
    Body()->addStretch(1);
    Control("cmbPIO1")->setFocus();
}
