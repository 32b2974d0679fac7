#pragma once
// The Factory menu's editors: product management data (TfrmManage) and the PLL
// reference frequencies (TfrmPLL).
#include <string>

#include "editors/editor_field.h"

namespace editors {

inline constexpr const char* kBlankSerialNumber = "00000000";
inline constexpr const char* kTxPower100W = "100W";

// The serial number as it is stored: the text when it has the form digit,
// letter B..S other than O and P, two digits from 01, four digits from 0001;
// any other text as "00000000".
std::string StoredSerialNumber(const std::string& text);

// The main window after the management editor: a changed frequency type or
// destination loads the new band's template (asking to save unsaved work first);
// a changed serial number redraws the system panel.
Refresh ManageFollowUp(TDocumentSession& session, const TQVmem& before, bool modifiedBefore);

}  // namespace editors
