/*
 * Holds the grid's layout as two tables, one row per grid column and one per View > Items entry,
 * and answers questions about them. Both tables are indexed directly by the Column and Item enum
 * values, so their rows must stay in enum order; an index out of range falls back to row 0. A
 * column names its owning item through ColumnInfo::item, while an item lists its columns.
 * ItemVisibility keeps one flag per item, and every question about a column's visibility goes
 * through the flag of the column's own item.
 */
#include "grid/grid_columns.h"

#include <algorithm>

namespace grid {

namespace {

// The blank column names item -1, which ColumnVisible never reads because it stops below
// kFirstDataColumn. The attenuator's row names Item::Attenuator, so the attenuator hides with that
// item even though the Power item also lists it.
constexpr ColumnInfo kColumnTable[kColumnCount] = {
    {"", "", 25, kNotEditable, 0, -1, ""},
    {"", "Chn", 30, kNotEditable, 0, Item::Number, "Channel Number"},
    {"", "DUP", 30, kCycle, 0, Item::Duplex, "Duplex"},
    {"", "W/N", 30, kCycle, 1, Item::WideNarrow, "Wide/Narrow"},
    {"", "Receive", 70, kFrequency, 9, Item::Frequency, "Frequency Receive"},
    {"", "Transmit", 70, kFrequency, 9, Item::Frequency, "Frequency Transmit"},
    {"", "Dec", 50, kPickList, 0, Item::SubAudio, "Sub Audio Decode"},
    {"", "Enc", 50, kPickList, 5, Item::SubAudio, "Sub Audio Encode"},
    {"Rev", "Bst", 35, kCycle, 2, Item::ReverseBurst, "Reverse Burst"},
    {"DCS", "Type", 35, kCycle, 6, Item::DcsType, "DCS Type"},
    {"DDet", "Type", 40, kCycle, 7, Item::DcsDetectType, "DCS Detect Type"},
    {"Mult", "Tone", 35, kCycle, 0, Item::MultiTone, "Multi Tone"},
    {"", "DSHT", 40, kPickList, 7, Item::Dsht, "DSHT"},
    {"", "Base", 35, kCycle, 0, Item::Tot, "Base TOT"},
    {"", "Rpt", 35, kCycle, 0, Item::Tot, "Repeat TOT"},
    {"TOT", "Spk", 35, kCycle, 0, Item::TotBeep, "TOT Beep on front speaker"},
    {"Beep", "Rpt", 35, kCycle, 0, Item::TotBeep, "TOT Beep mixed with repeat voice"},
    {"", "Base", 35, kCycle, 0, Item::PenaltyTime, "Base Penalty Time"},
    {"", "Rpt", 35, kCycle, 0, Item::PenaltyTime, "Repeat Penalty Time"},
    {"Rpt", "Hold", 35, kCycle, 0, Item::RepeatHold, "Repeat Hold Time"},
    {"", "Pwr", 35, kCycle, 3, Item::Power, "TX Power"},
    {"", "Att", 35, kCycle, 0, Item::Attenuator, "TX Attenuator"},
    {"Clk", "Sft", 35, kCycle, 0, Item::ClockShift, "Clock Shift"},
    {"Rpt/", "Base", 40, kCycle, 5, Item::RepeatBase, "Repeat/Base"},
    {"", "CMPD", 40, kCycle, 0, Item::Compander, "Compander"},
    {"Enc-", "rypt", 35, kCycle, 0, Item::Encryption, "Encryption"},
    {"Lock", "out", 35, kCycle, 4, Item::LockOut, "PTT Lock Out"},
    {"", "SC", 35, kCycle, 0, Item::Scan, "In Scan Sequence"},
    {"Enc", "Tone", 35, kCycle, 8, Item::EncodeTone, "Encode Tone in Multiple"},
    {"", "SQL", 35, kInteger, 3, Item::Squelch, "Squelch"},
    {"Cour", "Beep", 35, kCycle, 9, Item::CourtesyBeep, "Courtesy Beep"},
    {"Rpt", "Occu", 35, kCycle, 0, Item::RepeatOccupation, "Repeat Occupation"},
    {"", "Enb", 35, kCycle, 0, Item::CwId, "CW ID Enable"},
    {"", "CWID", 60, kCwText, 40, Item::CwId, "CW ID"},
    {"", "WPM", 35, kInteger, 2, Item::CwId, "CW ID Speed"},
    {"", "IntT", 35, kTime, 5, Item::CwId, "TX Interval Time"},
    {"", "MDLY", 35, kInteger, 4, Item::CwId, "Modulation Delay Time"},
    {"", "TDLY", 35, kDecimal, 4, Item::CwId, "TX Delay Time"},
    {"", "Freq", 35, kInteger, 4, Item::CwId, "Modulation Frequency"},
    {"", "Req", 35, kCycle, 0, Item::CwId, "TX Required in Interval"},
    {"", "Over", 35, kCycle, 0, Item::CwId, "CW ID Override"},
    {"", "CHC", 35, kCycle, 0, Item::CwId, "TX on Channel Change"},
    {"", "SA", 35, kCycle, 0, Item::CwId, "TX with CTCSS/DCS"},
    {"", "Tone", 35, kPickList, 0, Item::TwoTone, "Tone Group Select"},
    {"", "2nd", 35, kCycle, 0, Item::TwoTone, "Accept any 2nd tones"},
    {"", "Grp", 35, kCycle, 0, Item::TwoTone, "Group Call"},
    {"", "Dep", 35, kCycle, 0, Item::TwoTone, "Decode Dependency ( Checked:Independent of sub audio )"},
};

// Both ends are included: Span(Column::CwIdEnable, Column::CwWithSubAudio) gives the eleven CW ID
// columns.
std::vector<int> Span(int first, int last) {
    std::vector<int> cols;
    for (int c = first; c <= last; ++c) cols.push_back(c);
    return cols;
}

// Built once, on the first call, because the column lists are vectors and Span runs at run time.
// EndsItem reads each list's last entry, so the order of a column list decides where a closing
// line is drawn.
const std::vector<ItemInfo>& ItemTable() {
    static const std::vector<ItemInfo> table = {
        {"", "", {Column::Number}, nullptr},
        {"Duplex", "Duplex", {Column::Duplex}, nullptr},
        {"W/N", "W/N", {Column::WideNarrow}, nullptr},
        {"Frequency", "Frequency", {Column::Receive, Column::Transmit}, "Frequency"},
        {"Sub Audio", "Sub Audio", {Column::DecodeTone, Column::EncodeTone}, "SUB AUDIO"},
        {"Reverse Burst", "Reverse Burst", {Column::ReverseBurst}, nullptr},
        {"DCS TYPE", "DCS Type", {Column::DcsType}, nullptr},
        {"DCS Decode Type", "DCS Decode Type", {Column::DcsDetectType}, nullptr},
        {"MultiTone", "MultiTone", {Column::MultiTone}, nullptr},
        {"DSHT", "DSHT", {Column::Dsht}, nullptr},
        {"TOT", "TOT", {Column::TotBase, Column::TotRepeat}, "TOT"},
        {"TOT Beep", "TOT Beep", {Column::TotBeepSpeaker, Column::TotBeepRepeat}, "TOT BEEP"},
        {"Penalty Time", "Penalty time", {Column::PenaltyBase, Column::PenaltyRepeat}, "P-Time"},
        {"Repeat Hold Time", "Repeat Hold Time", {Column::RepeatHold}, nullptr},
        {"Power", "Power", {Column::Power, Column::Attenuator}, "TX"},
        {"TX Attenuator", "TX Attenuator", {Column::Attenuator}, nullptr},
        {"Clock Shift", "Clock Shift", {Column::ClockShift}, nullptr},
        {"Repeat/Base", "Repeat/Base", {Column::RepeatBase}, nullptr},
        {"Compander", "Compander", {Column::Compander}, nullptr},
        {"Encryption", "Encryption", {Column::Encryption}, nullptr},
        {"Lock Out", "Lock Out", {Column::LockOut}, nullptr},
        {"Scan", "Scan", {Column::Scan}, nullptr},
        {"Encode Tone", "Encode Tone", {Column::EncodeToneMultiple}, nullptr},
        {"Squelch", "Squelch", {Column::Squelch}, nullptr},
        {"Courtesy Beep", "Courtesy Beep", {Column::CourtesyBeep}, nullptr},
        {"Repeat Occupation", "Repeat Occupation", {Column::RepeatOccupation}, nullptr},
        {"CW ID", "CW ID", Span(Column::CwIdEnable, Column::CwWithSubAudio), "CW ID"},
        {"2 Tone", "2 Tone", Span(Column::ToneGroup, Column::DecodeDependency), "2 Tone"},
    };
    return table;
}

bool ValidColumn(int col) { return col >= 0 && col < kColumnCount; }
bool ValidItem(int item) { return item >= 0 && item < kItemCount; }

}  // namespace

// An index outside the table reads the blank column's row: empty heading lines and kNotEditable
// instead of an out-of-range read.
const ColumnInfo& ColumnAt(int col) { return kColumnTable[ValidColumn(col) ? col : 0]; }

// Five kinds take typed text; kCycle, kPickList and kNotEditable columns change without typing.
bool IsTypedKind(EditKind kind) {
    return kind == kInteger || kind == kTime || kind == kDecimal || kind == kFrequency || kind == kCwText;
}

bool IsTypedColumn(int col) { return IsTypedKind(ColumnAt(col).kind); }

// Only the CW ID text is left-aligned; the number, frequency and plain numeric CW columns align
// right, and all others are centred.
Align ColumnAlign(int col) {
    switch (col) {
        case Column::CwId: return Align::Left;
        case Column::Number: case Column::Receive: case Column::Transmit: case Column::CwSpeed:
        case Column::CwModDelay: case Column::CwModFrequency: return Align::Right;
        default: return Align::Center;
    }
}

// The attenuator ends both the Power list and the TX Attenuator list. The number column ends item
// 0.
bool EndsItem(int col) {
    for (int item = 0; item < kItemCount; ++item)
        if (ItemAt(item).columns.back() == col) return true;
    return false;
}

std::string ColumnHeading(int col) {
    const ColumnInfo& column = ColumnAt(col);
    // Worked example: the attenuator's empty upper line is replaced by the Power item's caption,
    // giving "TX Att"; when several groups list a column, the last one found wins. The blank
    // column has no line and no group, so it stays empty and gets no joining space.
    std::string heading = column.line1;
    // A group's caption covers the upper heading line of its columns.
    for (const ItemInfo& item : ItemTable())
        if (item.groupCaption && std::find(item.columns.begin(), item.columns.end(), col) != item.columns.end())
            heading = item.groupCaption;
    // A word broken over the two lines ("Enc-" "rypt") or a pair ("Rpt/" "Base") joins whole.
    if (!heading.empty() && heading.back() == '-') heading.pop_back();
    else if (!heading.empty() && heading.back() != '/') heading += ' ';
    // With no caption and an empty line1, as for "Chn", the heading is line2 alone.
    return heading + column.line2;
}

// Topic numbers run on from a fixed base in column order, so inserting a column shifts the topic
// of every column after it.
int ColumnHelpContext(int col) { return 2000 + col; }

const ItemInfo& ItemAt(int item) { return ItemTable().at(ValidItem(item) ? item : 0); }

// Items follow the same scheme, so adding an item renumbers the topics of the items after it.
int ItemHelpContext(int item) { return 2100 + item; }

// Gives false for an index outside the item table instead of reading past flags_.
bool ItemVisibility::ItemShown(int item) const { return ValidItem(item) && flags_[item]; }

// Item::Number cannot be hidden, which keeps the channel number shown. A bad index is ignored.
void ItemVisibility::SetItem(int item, bool visible) {
    if (ValidItem(item) && item != Item::Number) flags_[item] = visible;
}

// The blank column and anything outside the data columns count as hidden. Any other column reads
// the flag of its owning item.
bool ItemVisibility::ColumnVisible(int col) const {
    if (col < kFirstDataColumn || col > kLastColumn) return false;
    return flags_[ColumnAt(col).item];
}

int ItemVisibility::ColumnWidth(int col) const { return ColumnVisible(col) ? ColumnAt(col).width : -1; }

// The search starts one step away from col and stops at the data-column bounds. For example, from
// Column::Number with step -1 the first candidate is 0, which is already outside, so the result is
// -1.
int NextVisibleColumn(const ItemVisibility& visibility, int col, int step) {
    for (int c = col + step; c >= kFirstDataColumn && c <= kLastColumn; c += step)
        if (visibility.ColumnVisible(c)) return c;
    return -1;
}

// Picks the items with a group caption: Frequency, Sub Audio, TOT, TOT Beep, Penalty Time, Power,
// CW ID and 2 Tone.
std::vector<int> GroupItems() {
    std::vector<int> items;
    for (int item = 0; item < kItemCount; ++item)
        if (ItemAt(item).groupCaption) items.push_back(item);
    return items;
}

// Empty when the item itself is hidden. Otherwise each column is filtered by its own owner, so
// Power's list can drop the attenuator while Power stays shown.
std::vector<int> VisibleGroupColumns(const ItemVisibility& visibility, int item) {
    std::vector<int> cols;
    if (!visibility.ItemShown(item)) return cols;
    for (int col : ItemAt(item).columns)
        if (visibility.ColumnVisible(col)) cols.push_back(col);
    return cols;
}

}  // namespace grid
