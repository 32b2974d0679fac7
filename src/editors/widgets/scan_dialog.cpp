/*
 * Shows the scanning dialog's fields in the base dialog's form layout.
 */
#include "editors/widgets/scan_dialog.h"

#include "editors/editor_registry.h"

TfrmScan::TfrmScan(TQVmem& document, TAccessMode mode, QWidget* parent)
    : TEditorDialog(editors::ScanEditor(), document, mode, parent) {
    UseFormLayout();
}
