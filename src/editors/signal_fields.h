#pragma once
#include <string>

#include "editors/editor_field.h"

// Tables: TwoToneEditor(), NsCtcssEditor() and NsDcsEditor() in editor_registry.h.
namespace editors {

// "edtCTC1" .. "edtCTC4" for entry 0-3.
std::string NsCtcssControl(int n);
// A non-standard DCS field's text: three octal digits, or "" for -1 (unset).
std::string NsDcsText(double value);

// The main window after the DCS editor closes (OK or Cancel): channel tones
// that point at an unset entry are switched off and the grid reloaded.
Refresh NsDcsFollowUp(TDocumentSession& session, const TQVmem& before, bool modifiedBefore);

}  // namespace editors
