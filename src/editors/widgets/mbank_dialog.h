#pragma once
#include "editors/widgets/editor_dialog.h"

// The message bank dialog: a date and two comments on each of the pages "No. 1" to "No. 5".
class TfrmMBank : public TEditorDialog {
    Q_OBJECT
public:
    TfrmMBank(TQVmem& document, TAccessMode mode, QWidget* parent = nullptr);
};
