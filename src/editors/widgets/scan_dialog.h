#pragma once
#include "editors/widgets/editor_dialog.h"

// The scanning dialog: priority, look-back, revert and delay settings.
class TfrmScan : public TEditorDialog {
    Q_OBJECT
public:
    TfrmScan(TQVmem& document, TAccessMode mode, QWidget* parent = nullptr);
};
