#pragma once
#include "editors/editor_field.h"

namespace editors {

// After an editor changed the band or the destination: the new band's template
// replaces the document, keeping the chosen band and destination. Unsaved work
// is first offered for saving, as for New, under the band and destination it
// was made for; a refused save or a missing template keeps the document.
Refresh LoadBandTemplate(TDocumentSession& session, const TQVmem& before, bool modifiedBefore, int band,
                         int destination);

}  // namespace editors
