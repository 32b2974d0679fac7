#pragma once
#include "editors/editor_field.h"

namespace editors {

// The largest standby TX frequency offset.
inline constexpr long long kMaxStandbyOffsetHz = 1000000;

inline constexpr const char* kBandQuestion = "Change frequency band?\r\nFrequencies will be invalid";

// The band names the band box offers for a destination, or the document's.
std::vector<std::string> BandItems(int destination);
std::vector<std::string> BandItems(const TQVmem& doc);

// After OK: a channel step changed to 5/6.25 kHz moves every channel's RX and TX
// frequency and the standby TX offset onto the 5 kHz raster.
void SnapToNewStep(TQVmem& doc, const TQVmem& original);

// The main window after the Common editor: a changed band loads the new band's
// template (asking to save unsaved work first); a step change reloads the grid.
Refresh CommonFollowUp(TDocumentSession& session, const TQVmem& before, bool modifiedBefore);

}  // namespace editors
