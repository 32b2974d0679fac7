#pragma once
#include "editors/widgets/editor_dialog.h"

// The Factory menu's dialogs.

// TfrmManage: serial number, frequency type, destination, TX power type and the
// three adjusted powers under one heading.
class TfrmManage : public TEditorDialog {
    Q_OBJECT
public:
    TfrmManage(TQVmem& document, TAccessMode mode, QWidget* parent = nullptr);
};

// TfrmPLL: the TX and RX reference and IF frequencies.
class TfrmPLL : public TEditorDialog {
    Q_OBJECT
public:
    TfrmPLL(TQVmem& document, TAccessMode mode, QWidget* parent = nullptr);
};
