/*
 * The alignment dialog's drop-down controls are kept in one static table, with lookups by control
 * name and by kind. FindItem matches an item while ignoring blanks and case. There are also
 * per-page helpers for where focus goes and which pages have a keying button. AlignChoices exposes
 * the table as a span, and every lookup scans it in order. FirstFieldOf walks the value fields
 * from align_fields rather than this table.
 */
#include "alignment/align_choices.h"

#include <cctype>

namespace {

using P = AlignPage;
using K = ChoiceKind;

// Shared by the encode and decode type lists; the order gives NONE index 0, CTCSS 1 and DCS 2.
const std::vector<const char*> kToneTypes = {"NONE", "CTCSS", "DCS"};
const std::vector<const char*> kSensors = {"TMP_MAIN_1", "TMP_MAIN_2"};

// Order matters: ChoiceOf returns the first entry of a kind, so ChoiceOf(ChoiceKind::Sensor) gives
// cmbRepSen. The six sensor selectors take bits 7 down to 2, and every Adj Freq. entry is factory
// only.
const AlignChoice kChoices[] = {
    {"cmbChanNo", P::ChData, "&Channel No", "Select Channel Number", K::Channel, {}},
    {"cmbSAEnc", P::ChData, "Sub Audio &Enc.", "Select Encode Type", K::EncodeType, kToneTypes},
    {"cmbEncCtcss", P::ChData, "", "Select Encode CTCSS", K::EncodeCtcss, {}},
    {"cmbEncDcs", P::ChData, "", "Select Encode DCS", K::EncodeDcs, {}},
    {"cmbSADec", P::ChData, "Sub Audio &Dec.", "Select Decode Type", K::DecodeType, kToneTypes},
    {"cmbDecCtcss", P::ChData, "", "Select Decode CTCSS", K::DecodeCtcss, {}},
    {"cmbDecDcs", P::ChData, "", "Select Decode DCS", K::DecodeDcs, {}},
    {"cmbTxPow", P::ChData, "TxPower", "Select TX Power (LOW/MID/HIGH)", K::TxPower, {"LOW", "MID", "HIGH"}},
    {"cmbBWide", P::ChData, "BandWidth", "Select Band Width (NARROW/WIDE)", K::Bandwidth, {"NARROW", "WIDE"}},
    {"cmbPTT", P::ChData, "&PTT", "Select PTT On/Off", K::Ptt, {"OFF", "ON"}},
    {"cmbFreqTyp", P::AdjFreq, "Fr&equency Type", "Select Frequency Type (VHF-AorC/UHF-AorDorF)", K::FrequencyType,
     {"VHF-A", "VHF-C", "UHF-A", "UHF-D", "UHF-F", "UHF-CS", "UHF-I"}, -1, true},
    {"cmbDcsTyp", P::AdjFreq, "DCS TYPE", "Select DCS TYPE (INVERT/NORMAL)", K::DcsType, {"INVERT", "NORMAL"}, -1, true},
    {"cmbRepSen", P::AdjFreq, "&Repeat Sensitivity", "Select Sensor for Repeat Sensitivity", K::Sensor, kSensors, 7, true},
    {"cmbModBal", P::AdjFreq, "&Modulation Balance", "Select Sensor for Modulation Balance", K::Sensor, kSensors, 6, true},
    {"cmbMDevA", P::AdjFreq, "MAX Deviation (&Audio)", "Select Sensor for MAX Deviation (Audio)", K::Sensor, kSensors, 5,
     true},
    {"cmbMDevCD", P::AdjFreq, "MAX Deviation (&CTCSS/DCS)", "Select Sensor for MAX Deviation (CTCSS/DCS)", K::Sensor,
     kSensors, 4, true},
    {"cmbTXFreq", P::AdjFreq, "T&X Frequency", "Select Sensor for TX Frequency", K::Sensor, kSensors, 3, true},
    {"cmbSql", P::AdjFreq, "&Squeilch Level", "Select Sensor for Squelch Level", K::Sensor, kSensors, 2, true},
};

// Only spaces are dropped, not other blanks, and the rest is upper-cased: "c-100.0" and "C -
// 100.0" both become "C-100.0".
std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::span<const AlignChoice> AlignChoices() { return kChoices; }

// Exact, case-sensitive match on the control name; nullptr when no entry has it.
const AlignChoice* FindAlignChoice(const std::string& name) {
    for (const AlignChoice& c : kChoices)
        if (name == c.name) return &c;
    return nullptr;
}

// With no entry of that kind, the first entry (cmbChanNo) is returned, so a reference is always
// given.
const AlignChoice& ChoiceOf(ChoiceKind kind) {
    for (const AlignChoice& c : kChoices)
        if (c.kind == kind) return c;
    return kChoices[0];
}

// Both sides are squeezed on every comparison, and the first match wins when two items squeeze
// alike.
int FindItem(const std::vector<std::string>& items, const std::string& item) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (Squeezed(items[i]) == Squeezed(item)) return static_cast<int>(i);
    return -1;
}

const AlignField* FirstFieldOf(AlignPage page) {
    // The channel page has no value field; nullptr tells the caller to focus its channel list.
    if (page == AlignPage::ChData) return nullptr;
    for (const AlignField& f : AlignFields())
        if (f.row->page == page) return &f;
    return nullptr;
}

// Only these three pages transmit while being adjusted through a key button.
bool HasKeyButton(AlignPage page) {
    return page == AlignPage::Deviation || page == AlignPage::TxPower || page == AlignPage::TxPd;
}
