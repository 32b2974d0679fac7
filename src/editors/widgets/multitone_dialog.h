#pragma once
#include "editors/widgets/editor_dialog.h"

class TMultiToneGrid;

// TfrmMultiTone: the multi-tone table grid grdTone over the repeat occupation time.
// Each cell is a field of the editor's table; the grid shows and changes them.
class TfrmMultiTone : public TEditorDialog {
    Q_OBJECT
public:
    TfrmMultiTone(TQVmem& document, TAccessMode mode, QWidget* parent = nullptr);

    TMultiToneGrid* Grid() const { return grid_; }

private:
    TMultiToneGrid* grid_;
};
