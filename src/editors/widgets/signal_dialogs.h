#pragma once
#include "editors/widgets/editor_dialog.h"

// The Signal menu's dialogs.

// Tfrm2Tone: ten rows of format and two tones under column headings, then the
// resume time.
class Tfrm2Tone : public TEditorDialog {
    Q_OBJECT
public:
    Tfrm2Tone(TQVmem& document, TAccessMode mode, QWidget* parent = nullptr);
};

// TfrmNSCtcss: four tones, changed only outside normal mode.
class TfrmNSCtcss : public TEditorDialog {
    Q_OBJECT
public:
    TfrmNSCtcss(TQVmem& document, TAccessMode mode, QWidget* parent = nullptr);
};

// TfrmNSDcs: four three-digit octal codes.
class TfrmNSDcs : public TEditorDialog {
    Q_OBJECT
public:
    TfrmNSDcs(TQVmem& document, TAccessMode mode, QWidget* parent = nullptr);
};
