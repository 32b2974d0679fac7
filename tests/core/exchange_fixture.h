#pragma once
// Channel plans for the channel-list tests: a VHF document with a channel in
// each of the tone modes CHIRP knows, and a helper that writes a list.
#include <string>
#include <vector>

#include "grid_fixture.h"
#include "model/decimal.h"

struct PlanChannel {
    int number;
    long long rxHertz, txHertz;
    int duplex, wide;
    int decodeKind, decodeCode, encodeKind, encodeCode;
    int dcsType = 0;
};

// Codes by the tone tables: CTCSS 12 is 100.0 Hz, 18 is 123.0 Hz; DCS 1 is 023, 107 is 754.
inline const PlanChannel kPlanChannels[] = {
    {1, 146340000, 146940000, 1, 1, 1, 12, 0, 12},    // radios send 100.0 Hz: Tone
    {2, 147600000, 147000000, 1, 0, 1, 18, 1, 18},    // both ways 123.0 Hz: TSQL
    {3, 144500000, 147500000, 1, 0, 2, 1, 2, 1},      // DCS 023: DTCS, far apart
    {5, 146520000, 146520000, 0, 1, 0, 0, 0, 0},      // simplex, no tones
    {7, 146100000, 146700000, 1, 1, 2, 107, 2, 107, 1},  // DCS 754 of the other type
};

inline TQVmem PlanDocument() {
    TQVmem doc = GridTestDocument();
    for (const PlanChannel& p : kPlanChannels) {
        TChannel& ch = doc.Channels.Items(p.number - 1);
        ch.InUse = 1;
        ch.RxFrequency = TDecimal::FromHertz(p.rxHertz);
        ch.TxFrequency = TDecimal::FromHertz(p.txHertz);
        ch.Duplex = p.duplex;
        ch.WideNarrow = p.wide;
        ch.DecodeToneKind = p.decodeKind;
        ch.DecodeToneCode = p.decodeCode;
        ch.EncodeToneKind = p.encodeKind;
        ch.EncodeToneCode = p.encodeCode;
        ch.DcsType = p.dcsType;
    }
    TChannel& two = doc.Channels.Items(1);
    two.CwIdEnable = 1;
    two.CwId = "DE K1ABC, \"R\"";  // a comma and quotes, as CW may send them
    doc.Channels.Items(8).TxPower = 0;  // a channel not in use keeps its cells too
    return doc;
}

// A list from its rows, CR LF after each.
inline std::string ListText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}
