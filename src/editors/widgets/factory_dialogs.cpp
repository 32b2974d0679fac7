#include "editors/widgets/factory_dialogs.h"

#include <QLabel>

#include "editors/editor_registry.h"

TfrmManage::TfrmManage(TQVmem& document, TAccessMode mode, QWidget* parent)
    : TEditorDialog(editors::ManageEditor(), document, mode, parent) {
    UseFormLayout();
    // "(Mid)" and "(Low)" stand under "(High)" of the heading "Adjusted TX Power".
    for (const char* control : {"edtATPowM", "edtATPowL"}) Label(control)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

TfrmPLL::TfrmPLL(TQVmem& document, TAccessMode mode, QWidget* parent)
    : TEditorDialog(editors::PllEditor(), document, mode, parent) {
    UseFormLayout();
}
