#pragma once
#include "model/qvmem.h"

// A VHF repeater document for the grid tests: band 136-174 MHz, 5 kHz raster,
// firmware 1.41, an adjusted squelch table and some non-standard tones.
inline TQVmem GridTestDocument() {
    TQVmem doc;
    doc.SetDefaults();
    doc.BandLowerEdge = 136000000;
    doc.BandUpperEdge = 174000000;
    doc.FirmwareVersionNumber = 141;
    const int points[] = {136000000, 146000000, 155000000, 164000000, 174000000};
    const int wide[] = {100, 120, 140, 160, 180};
    const int narrow[] = {90, 100, 110, 120, 130};
    for (int k = 0; k < 5; ++k) {
        doc.AdjustFreqs1.Items(k).Value = points[k];
        doc.SquelchLevelWide.Items(k).Value = wide[k];
        doc.SquelchLevelNarrow.Items(k).Value = narrow[k];
    }
    doc.NsCtcss.Items(1).Tone = 2345;  // "234.5"
    doc.NsDcs.Items(0).Code = "777";
    return doc;
}
