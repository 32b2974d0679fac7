#pragma once
#include "editors/widgets/editor_dialog.h"

// The Dealer menu's dialogs.

// TfrmComp: four pages; each compensation table is a row of 14 temperature
// points under a heading of the temperatures, the per-tone deviations a list of
// the standard tones with their wide and narrow values.
class TfrmComp : public TEditorDialog {
    Q_OBJECT
public:
    TfrmComp(TQVmem& document, TAccessMode mode, QWidget* parent = nullptr);
};

// TfrmFreqOffset: the standby TX frequency offset.
class TfrmFreqOffset : public TEditorDialog {
    Q_OBJECT
public:
    TfrmFreqOffset(TQVmem& document, TAccessMode mode, QWidget* parent = nullptr);
};
