#pragma once
#include "editors/widgets/editor_dialog.h"

// The programmable I/O dialog: a function box per line and, under the heading
// "Active H", the line's polarity box beside it.
class TfrmPIO : public TEditorDialog {
    Q_OBJECT
public:
    TfrmPIO(TQVmem& document, TAccessMode mode, QWidget* parent = nullptr);
};
