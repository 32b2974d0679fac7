/*
 * The alignment value fields are built from a static row table, where each row is either a single
 * value or five adjustment points. MakeFields expands every point into its own field, with a
 * numbered name and hint and the row's address plus the point. The list is built once, on the
 * first call to AlignFields, and kept in a function-local static, so pointers from FindAlignField
 * and FirstFieldOf stay valid. The five ADJ Freq. points are then moved to the first of their
 * places from AdjustPointAddresses, which lists every address a committed point is written to.
 */
#include "alignment/align_fields.h"

#include <array>
#include <vector>

namespace {

using P = AlignPage;
using F = FieldKind;
// A transmit test at the given power; by default wide with the encoder off. RxAt is a receive test
// with no power level.
constexpr TestConditions TxAt(TestPower power, bool narrow = false, TestEncoder encoder = TestEncoder::Off) {
    return {TestFrequency::Tx, power, narrow, encoder};
}
constexpr TestConditions RxAt(bool narrow = false) { return {TestFrequency::Rx, TestPower::None, narrow, TestEncoder::Off}; }
constexpr TestPower L = TestPower::Low, M = TestPower::Mid, H = TestPower::High;
// Every condition None: entering the field leaves the repeater's state alone.
constexpr TestConditions kNone{};

// Each address is point 1; point p sits at address + p, so edtWide3 is 0xB09A + 2 = 0xB09C. edtTPF
// shares 0xB0C8 with edtTPL but is temporary, so it is never gathered into the document.
const AlignRow kRows[] = {
    {"edtWide", P::Deviation, "MAX Deviation (Audio)", "&Wide", "Edit Max Deviation(Audio) Wide", 0xB09A, 5, F::Byte, TxAt(L), false},
    {"edtNar", P::Deviation, "MAX Deviation (Audio)", "&Narrow", "Edit Max Deviation(Audio) Narrow", 0xB09F, 5, F::Byte, TxAt(L, true), false},
    {"edtCW", P::Deviation, "MAX Deviation (CTCSS/DCS)", "&CTCSS W", "Edit Max Deviation(CTCSS/DCS) CTCSS Wide", 0xB0A4, 5, F::Byte, TxAt(L, false, TestEncoder::Ctcss), false},
    {"edtCN", P::Deviation, "MAX Deviation (CTCSS/DCS)", "C&TCSS N", "Edit Max Deviation(CTCSS/DCS) CTCSS Narrow", 0xB0A9, 5, F::Byte, TxAt(L, true, TestEncoder::Ctcss), false},
    {"edtDW", P::Deviation, "MAX Deviation (CTCSS/DCS)", "&DCS W", "Edit Max Deviation(CTCSS/DCS) DCS Wide", 0xB0AE, 5, F::Byte, TxAt(L, false, TestEncoder::Dcs), false},
    {"edtDN", P::Deviation, "MAX Deviation (CTCSS/DCS)", "DC&S N", "Edit Max Deviation(CTCSS/DCS) DCS Narrow", 0xB0B3, 5, F::Byte, TxAt(L, true, TestEncoder::Dcs), false},
    {"edtMB", P::Deviation, "Modulation Balance", "M&od", "Edit Modulation Balance", 0xB1F9, 5, F::Byte, TxAt(L), false},
    {"edtTPH", P::TxPower, "Tx Power", "&High", "Edit TX Power High", 0xB0BE, 5, F::Byte, TxAt(H), false},
    {"edtTPM", P::TxPower, "Tx Power", "&Mid", "Edit TX Power Mid", 0xB0C3, 5, F::Byte, TxAt(M), false},
    {"edtTPL", P::TxPower, "Tx Power", "&Low", "Edit TX Power Low", 0xB0C8, 5, F::Byte, TxAt(L), false},
    {"edtTP100H", P::TxPower, "Tx Power(100W PA Unit)", "Hi&gh", "Edit TX Power (100W PA unit) High", 0xB0CD, 5, F::Byte, TxAt(H), false},
    {"edtTP100M", P::TxPower, "Tx Power(100W PA Unit)", "Mi&d", "Edit TX Power (100W PA unit) Mid", 0xB0D2, 5, F::Byte, TxAt(M), false},
    {"edtTP100L", P::TxPower, "Tx Power(100W PA Unit)", "Lo&w", "Edit TX Power (100W PA unit) Low", 0xB0D7, 5, F::Byte, TxAt(L), false},
    {"edtRBFA", P::RxTune, "RX BPF", "&Adjust", "Edit RX BPF Adjust", 0xB0B8, 5, F::Byte, RxAt(), false},
    {"edtSQLW", P::RxTune, "Squelch Level", "&Wide", "Edit Squelch Level Wide", 0xB0DC, 5, F::Byte, RxAt(), false},
    {"edtSQLN", P::RxTune, "Squelch Level", "&Narrow", "Edit Squelch Level Narrow", 0xB0E1, 5, F::Byte, RxAt(true), false},
    {"edtRepS", P::Repeat, "", "&Repeat Sensitivity", "Edit Repeat Sensitivity", 0xB020, 1, F::Byte, kNone, false},
    {"edtTPA", P::TxPd, "TX Power Down Detect", "&Adjust", "Edit TX Power Down Detect Adjust", 0xB1F2, 5, F::Byte, TxAt(L), false},
    {"edtTPF", P::TxPd, "TX Power Low Temporary ADJ", "Adjust", "Edit TX Power Low Temporary Adjust", 0xB0C8, 5, F::Byte, TxAt(L), true},
    {"edtTXF", P::TxPd, "TX PLL Ref. Frequency ADJ", "&TX Frequency", "Edit TX PLL Ref. Frequency Adjust", 0xB0BD, 1, F::Byte, kNone, false},
    {"edtAFreq", P::AdjFreq, "ADJ Freq. (MHz)", "", "Edit Freq.", 0xB1D2, 5, F::Frequency, kNone, false},
    {"edtRVOB", P::AdjFreq, "", "RX &VCO Operation Boundary", "Edit RX VCO Operation Boundary(MHz)", 0xB1DA, 1, F::Frequency, kNone, false},
    {"edtHTmpT1", P::AdjFreq, "", "High TEMP Threshold &1", "Edit High Temperature Threshold 1(0-255 step 1)", 0xB1F7, 1, F::Byte, kNone, false},
    {"edtHTmpT2", P::AdjFreq, "", "High TEMP Threshold &2", "Edit High Temperature Threshold 2(0-255 step 1)", 0xB1F8, 1, F::Byte, kNone, false},
};

// The own places of point 1 and point 5, four bytes apart since a frequency takes four bytes.
constexpr int kAdjustFirst = 0xB1D2, kAdjustLast = 0xB1D6;

// Point 1 and point 5 have their own places (the unit's lowest and highest
// adjustment frequency); points 2-4 live only in the tables.
std::array<std::vector<int>, 5> MakeAdjustAddresses() {
    // For point i: its own place (points 1 and 5 only), then six table entries at
    // kAdjustTableStart + 4i + 20k, then the copy at kAdjustCopyStart + 4i. Point 2 (i = 1) gets
    // 0xB026, 0xB03A, 0xB04E, 0xB062, 0xB076, 0xB08A and 0xB1E2. That is seven addresses for
    // points 2-4 and eight for 1 and 5.
    std::array<std::vector<int>, 5> all;
    for (int i = 0; i < 5; ++i) {
        if (i == 0) all[i].push_back(kAdjustFirst);
        if (i == 4) all[i].push_back(kAdjustLast);
        for (int k = 0; k < kAdjustTables; ++k) all[i].push_back(kAdjustTableStart + 4 * i + kAdjustTableStride * k);
        all[i].push_back(kAdjustCopyStart + 4 * i);
    }
    return all;
}

std::vector<AlignField> MakeFields() {
    std::vector<AlignField> fields;
    for (const AlignRow& row : kRows) {
        for (int p = 0; p < row.points; ++p) {
            // A single value keeps point -1 and the plain row name; a point's address starts as
            // the row address plus its index.
            AlignField f{&row, row.points == 1 ? -1 : p, row.name, row.hint, row.address + p};
            // Only multi-point rows are numbered from 1: edtWide becomes edtWide1..edtWide5, and
            // the hint gains " 1".." 5".
            if (row.points > 1) {
                f.name += std::to_string(p + 1);
                f.hint += " " + std::to_string(p + 1);
            }
            fields.push_back(std::move(f));
        }
    }
    // The row's byte-wise addressing does not fit four-byte frequencies, so edtAFreq1 stays at
    // 0xB1D2. The other points move: edtAFreq2 goes to 0xB026 (its first table entry) and
    // edtAFreq5 to 0xB1D6.
    for (AlignField& f : fields)
        if (f.AdjustPoint()) f.address = AdjustPointAddresses(f.point).front();
    return fields;
}

}  // namespace

const char* PageCaption(AlignPage page) {
    // Indexed by the enum's value, so the order must follow AlignPage's declaration; seven
    // captions for kAlignPageCount.
    static const char* const kCaptions[] = {"Ch Data", "Deviation", "Tx Power", "Rx Tune", "Repeat", "TX PD Det.", "Adj Freq."};
    return kCaptions[static_cast<int>(page)];
}

// Only the edtAFreq row qualifies: edtRVOB is also a frequency, but it has a single point.
bool AlignField::AdjustPoint() const { return row->kind == FieldKind::Frequency && row->points == 5; }

std::span<const AlignRow> AlignRows() { return kRows; }

std::span<const AlignField> AlignFields() {
    static const std::vector<AlignField> fields = MakeFields();
    return fields;
}

// Matches the field's full name, so a multi-point row is found only with its number ("edtWide1",
// not "edtWide").
const AlignField* FindAlignField(const std::string& name) {
    for (const AlignField& f : AlignFields())
        if (f.name == name) return &f;
    return nullptr;
}

// at() throws std::out_of_range for a point outside 0-4.
std::span<const int> AdjustPointAddresses(int point) {
    static const auto all = MakeAdjustAddresses();
    return all.at(static_cast<size_t>(point));
}

