/*
 * Replaces the document with a band template after a band or destination change. It first restores
 * the former band, frequency type and destination so that a save prompt saves the work under the
 * settings it was made with.
 */
#include "editors/band_template.h"

#include "session/app_session.h"

namespace editors {

Refresh LoadBandTemplate(TDocumentSession& session, const TQVmem& before, bool modifiedBefore, int band,
                         int destination) {
    TQVmem& doc = session.Doc;
    if (modifiedBefore) {
        doc.BandSelect = before.BandSelect;
        doc.FrequencyType = before.FrequencyType;
        doc.Destination = before.Destination;
        if (!session.AskToSave()) return Refresh::Full;
    }
    if (!session.LoadTemplate(band, destination)) return Refresh::Full;
    session.Modified = false;
    session.GridChannels = doc.Channels;
    doc.BandSelect = doc.FrequencyType = band;
    doc.Destination = destination;
    return Refresh::Full;
}

}  // namespace editors
