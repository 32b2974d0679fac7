/*
 * Builds three Signal-menu dialogs. The two-tone dialog lays out a hand-made grid of ten numbered
 * rows under column headings, followed by a form row for the resume time. The CTCSS and DCS
 * dialogs use the base dialog's form layout. Controls and labels are fetched from the base dialog
 * by name, so the name patterns here must match the ones it holds.
 */
#include "editors/widgets/signal_dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "editors/editor_registry.h"

namespace {

// Grid rows 1 to 10 each hold one numbered set of controls; row 0 holds the headings.
constexpr int kTwoToneRows = 10;
constexpr const char* kTwoToneHeadings[] = {"Tone Format", "1st Tone Freq.", "2nd Tone Freq."};

}  // namespace

Tfrm2Tone::Tfrm2Tone(TQVmem& document, TAccessMode mode, QWidget* parent)
    : TEditorDialog(editors::TwoToneEditor(), document, mode, parent) {
    auto* rows = new QGridLayout;
    for (int col = 0; col < 3; ++col) {
        auto* heading = new QLabel(QString::fromLatin1(kTwoToneHeadings[col]), this);
        heading->setAlignment(Qt::AlignCenter);
        rows->addWidget(heading, 0, col + 1);
    }
    QWidget* previous = nullptr;
    for (int n = 1; n <= kTwoToneRows; ++n) {
        const std::string no = std::to_string(n);
        // The row number follows each name's own digit: row 3 gives cmbTFmt3, edtTFreq13 and
        // edtTFreq23, and row 10 gives edtTFreq110.
        const std::string controls[] = {"cmbTFmt" + no, "edtTFreq1" + no, "edtTFreq2" + no};
        rows->addWidget(Label(controls[0]), n, 0);
        for (int col = 0; col < 3; ++col) {
            QWidget* c = Control(controls[col]);
            rows->addWidget(c, n, col + 1);
            // Tab runs across each row and then down: row n's second tone field leads to row n+1's
            // format box.
            if (previous) setTabOrder(previous, c);
            previous = c;
            // The column headings name the tone fields; their own labels stay for the command line.
            if (col > 0) Label(controls[col])->hide();
        }
    }
    rows->setColumnStretch(1, 1);
    Body()->addLayout(rows);

    auto* resume = new QFormLayout;
    resume->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    resume->addRow(Label("edtRTime"), Control("edtRTime"));
    Body()->addLayout(resume);
    Body()->addStretch(1);
    // Here previous is row 10's second tone field, so Tab goes from it to the resume time and then
    // to the buttons.
    setTabOrder(previous, Control("edtRTime"));
    setTabOrder(Control("edtRTime"), OkButton());
    setTabOrder(OkButton(), CancelButton());
    Control("cmbTFmt1")->setFocus();
}

TfrmNSCtcss::TfrmNSCtcss(TQVmem& document, TAccessMode mode, QWidget* parent)
    : TEditorDialog(editors::NsCtcssEditor(), document, mode, parent) {
    UseFormLayout();
}

TfrmNSDcs::TfrmNSDcs(TQVmem& document, TAccessMode mode, QWidget* parent)
    : TEditorDialog(editors::NsDcsEditor(), document, mode, parent) {
    UseFormLayout();
}
