/*
 * Builds the CW message dialog from its editor table in a form layout.
 */
#include "editors/widgets/cwmes_dialog.h"

#include "editors/editor_registry.h"

TfrmCWMes::TfrmCWMes(TQVmem& document, TAccessMode mode, QWidget* parent)
    : TEditorDialog(editors::CwMesEditor(), document, mode, parent) {
    UseFormLayout();
}
