/*
 * Places the message bank dialog's table-built controls in the frame's default form layout.
 */
#include "editors/widgets/mbank_dialog.h"

#include "editors/editor_registry.h"

TfrmMBank::TfrmMBank(TQVmem& document, TAccessMode mode, QWidget* parent)
    : TEditorDialog(editors::MBankEditor(), document, mode, parent) {
    UseFormLayout();
}
