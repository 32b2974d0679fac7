#include "editors/widgets/common_dialog.h"

#include "editors/editor_registry.h"

TfrmCommon::TfrmCommon(TQVmem& document, TAccessMode mode, QWidget* parent)
    : TEditorDialog(editors::CommonEditor(), document, mode, parent) {
    UseFormLayout();
}
