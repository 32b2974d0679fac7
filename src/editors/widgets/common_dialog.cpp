#include "editors/widgets/common_dialog.h"

#include "editors/editor_registry.h"

TfrmCommon::TfrmCommon(TQVmem& document, TAccessMode mode, QWidget* parent)
    : TEditorDialog(editors::CommonEditor(), document, mode, parent) {
    // Two columns on every page, so the dialog fits a small screen at a large font.
    UseFormLayout({"cmbKeyT", "cmbHTemp", "edtRHTm", "cmbBPFnc1"});
}
