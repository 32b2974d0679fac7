/*
 * Builds the multi-tone dialog around a TMultiToneGrid instead of form rows. Each grid cell maps
 * to a session field found by its control name. The grid is filled from the session once, at
 * construction, and every cell edit goes back through Session().Choose. The grid's hint, mode and
 * help signals feed the dialog's foot panels and help signal, and the occupation field is placed
 * under the grid by hand.
 */
#include "editors/widgets/multitone_dialog.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include "editors/editor_registry.h"
#include "editors/multitone_rules.h"
#include "editors/widgets/multitone_grid.h"

namespace {

constexpr const char* kGridEnterMode = "<ENTER>";

}  // namespace

TfrmMultiTone::TfrmMultiTone(TQVmem& document, TAccessMode mode, QWidget* parent)
    : TEditorDialog(editors::MultiToneEditor(), document, mode, parent),
      grid_(new TMultiToneGrid(Session().Document(), this)) {
    auto cellField = [this](int row, int column) {
        return static_cast<std::size_t>(Session().IndexOf(editors::MultiToneCellControl(row, column)));
    };
    for (int row = 1; row <= editors::kMultiToneRows; ++row)
        for (int column = 1; column <= editors::kMultiToneColumns; ++column)
            grid_->SetCellText(row, column, QString::fromStdString(Session().Get(cellField(row, column)).text));
    connect(grid_, &TMultiToneGrid::CellEdited, this, [this, cellField](int row, int column, const QString& text) {
        Session().Choose(cellField(row, column), {0, text.toStdString()});
    });
    connect(grid_, &TMultiToneGrid::CellEntered, this, [this](const QString& hint, const QString& mode) {
        HintPanel()->setText(hint);
        ModePanel()->setText(mode);
    });
    connect(grid_, &TMultiToneGrid::HelpRequested, this, &TEditorDialog::HelpRequested);
    // Entering the grid names the table; moving within it names the column.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Runs on every focus change in the application, but only focus landing on the grid resets
        // the panels. Moves between cells arrive through CellEntered instead.
        if (now != grid_) return;
        HintPanel()->setText(QString::fromLatin1(editors::kMultiToneGridHint));
        ModePanel()->setText(QString::fromLatin1(kGridEnterMode));
    });

    Body()->addWidget(grid_, 0, Qt::AlignHCenter);
    auto* occupation = new QFormLayout;
    occupation->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    occupation->addRow(Label("edtROccu"), Control("edtROccu"));
    Body()->addLayout(occupation);
    Body()->addStretch(1);
    // Set here because UseFormLayout, which otherwise orders the tabs, is not used. The order runs
    // grid, occupation field, OK, Cancel.
    setTabOrder(grid_, Control("edtROccu"));
    setTabOrder(Control("edtROccu"), OkButton());
    setTabOrder(OkButton(), CancelButton());
    grid_->setFocus();
}
