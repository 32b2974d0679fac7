#pragma once
#include "editors/widgets/editor_dialog.h"

// The Common settings dialog: the table's fields on pages "1" to "4".
class TfrmCommon : public TEditorDialog {
    Q_OBJECT
public:
    TfrmCommon(TQVmem& document, TAccessMode mode, QWidget* parent = nullptr);
};
