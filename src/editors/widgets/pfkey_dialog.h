#pragma once
#include "editors/widgets/editor_dialog.h"

// The function key dialog: a short and a long press box for each of six keys.
class TfrmPFKey : public TEditorDialog {
    Q_OBJECT
public:
    TfrmPFKey(TQVmem& document, TAccessMode mode, QWidget* parent = nullptr);
};
