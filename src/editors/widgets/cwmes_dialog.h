#pragma once
#include "editors/widgets/editor_dialog.h"

// The CW message dialog: nine message texts, then speed, tone, delay and sub-audio.
class TfrmCWMes : public TEditorDialog {
    Q_OBJECT
public:
    TfrmCWMes(TQVmem& document, TAccessMode mode, QWidget* parent = nullptr);
};
