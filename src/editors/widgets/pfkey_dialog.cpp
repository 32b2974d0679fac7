/*
 * Places the function key dialog's controls in the frame's default form layout.
 */
#include "editors/widgets/pfkey_dialog.h"

#include "editors/editor_registry.h"

TfrmPFKey::TfrmPFKey(TQVmem& document, TAccessMode mode, QWidget* parent)
    : TEditorDialog(editors::PfKeyEditor(), document, mode, parent) {
    UseFormLayout();
}
