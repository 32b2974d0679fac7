#include "grid/grid_columns.h"

namespace grid {

namespace {

constexpr ColumnInfo kColumnTable[kColumnCount] = {
    {"", "", 25, kNotEditable, 0, -1, ""},
    {"", "Chn", 30, kNotEditable, 0, 0, "Channel Number"},
    {"", "DUP", 30, kCycle, 0, 1, "Duplex"},
    {"", "W/N", 30, kCycle, 1, 2, "Wide/Narrow"},
    {"", "Receive", 70, kFrequency, 9, 3, "Frequency Receive"},
    {"", "Transmit", 70, kFrequency, 9, 3, "Frequency Transmit"},
    {"", "Dec", 50, kPickList, 0, 4, "Sub Audio Decode"},
    {"", "Enc", 50, kPickList, 5, 4, "Sub Audio Encode"},
    {"Rev", "Bst", 35, kCycle, 2, 5, "Reverse Burst"},
    {"DCS", "Type", 35, kCycle, 6, 6, "DCS Type"},
    {"DDet", "Type", 40, kCycle, 7, 7, "DCS Detect Type"},
    {"Mult", "Tone", 35, kCycle, 0, 8, "Multi Tone"},
    {"", "DSHT", 40, kPickList, 7, 9, "DSHT"},
    {"", "Base", 35, kCycle, 0, 10, "Base TOT"},
    {"", "Rpt", 35, kCycle, 0, 10, "Repeat TOT"},
    {"TOT", "Spk", 35, kCycle, 0, 11, "TOT Beep on front speaker"},
    {"Beep", "Rpt", 35, kCycle, 0, 11, "TOT Beep mixed with repeat voice"},
    {"", "Base", 35, kCycle, 0, 12, "Base Penalty Time"},
    {"", "Rpt", 35, kCycle, 0, 12, "Repeat Penalty Time"},
    {"Rpt", "Hold", 35, kCycle, 0, 13, "Repeat Hold Time"},
    {"", "Pwr", 35, kCycle, 3, 14, "TX Power"},
    {"", "Att", 35, kCycle, 0, 15, "TX Attenuator"},
    {"Clk", "Sft", 35, kCycle, 0, 16, "Clock Shift"},
    {"Rpt/", "Base", 40, kCycle, 5, 17, "Repeat/Base"},
    {"", "CMPD", 40, kCycle, 0, 18, "Compander"},
    {"Enc-", "rypt", 35, kCycle, 0, 19, "Encryption"},
    {"Lock", "out", 35, kCycle, 4, 20, "PTT Lock Out"},
    {"", "SC", 35, kCycle, 0, 21, "In Scan Sequence"},
    {"Enc", "Tone", 35, kCycle, 8, 22, "Encode Tone in Multiple"},
    {"", "SQL", 35, kInteger, 3, 23, "Squelch"},
    {"Cour", "Beep", 35, kCycle, 9, 24, "Courtesy Beep"},
    {"Rpt", "Occu", 35, kCycle, 0, 25, "Repeat Occupation"},
    {"", "Enb", 35, kCycle, 0, 26, "CW ID Enable"},
    {"", "CWID", 60, kCwText, 40, 26, "CW ID"},
    {"", "WPM", 35, kInteger, 2, 26, "CW ID Speed"},
    {"", "IntT", 35, kTime, 5, 26, "TX Interval Time"},
    {"", "MDLY", 35, kInteger, 4, 26, "Modulation Delay Time"},
    {"", "TDLY", 35, kDecimal, 4, 26, "TX Delay Time"},
    {"", "Freq", 35, kInteger, 4, 26, "Modulation Frequency"},
    {"", "Req", 35, kCycle, 0, 26, "TX Required in Interval"},
    {"", "Over", 35, kCycle, 0, 26, "CW ID Override"},
    {"", "CHC", 35, kCycle, 0, 26, "TX on Channel Change"},
    {"", "SA", 35, kCycle, 0, 26, "TX with CTCSS/DCS"},
    {"", "Tone", 35, kPickList, 0, 27, "Tone Group Select"},
    {"", "2nd", 35, kCycle, 0, 27, "Accept any 2nd tones"},
    {"", "Grp", 35, kCycle, 0, 27, "Group Call"},
    {"", "Dep", 35, kCycle, 0, 27, "Decode Dependency ( Checked:Independent of sub audio )"},
};

std::vector<int> Span(int first, int last) {
    std::vector<int> cols;
    for (int c = first; c <= last; ++c) cols.push_back(c);
    return cols;
}

const std::vector<ItemInfo>& ItemTable() {
    static const std::vector<ItemInfo> table = {
        {"", "", {1}, nullptr},
        {"Duplex", "Duplex", {2}, nullptr},
        {"W/N", "W/N", {3}, nullptr},
        {"Frequency", "Frequency", {4, 5}, "Frequency"},
        {"Sub Audio", "Sub Audio", {6, 7}, "SUB AUDIO"},
        {"Reverse Burst", "Reverse Burst", {8}, nullptr},
        {"DCS TYPE", "DCS Type", {9}, nullptr},
        {"DCS Decode Type", "DCS Decode Type", {10}, nullptr},
        {"MultiTone", "MultiTone", {11}, nullptr},
        {"DSHT", "DSHT", {12}, nullptr},
        {"TOT", "TOT", {13, 14}, "TOT"},
        {"TOT Beep", "TOT Beep", {15, 16}, "TOT BEEP"},
        {"Penalty Time", "Penalty time", {17, 18}, "P-Time"},
        {"Repeat Hold Time", "Repeat Hold Time", {19}, nullptr},
        {"Power", "Power", {20, 21}, "TX"},
        {"TX Attenuator", "TX Attenuator", {21}, nullptr},
        {"Clock Shift", "Clock Shift", {22}, nullptr},
        {"Repeat/Base", "Repeat/Base", {23}, nullptr},
        {"Compander", "Compander", {24}, nullptr},
        {"Encryption", "Encryption", {25}, nullptr},
        {"Lock Out", "Lock Out", {26}, nullptr},
        {"Scan", "Scan", {27}, nullptr},
        {"Encode Tone", "Encode Tone", {28}, nullptr},
        {"Squelch", "Squelch", {29}, nullptr},
        {"Courtesy Beep", "Courtesy Beep", {30}, nullptr},
        {"Repeat Occupation", "Repeat Occupation", {31}, nullptr},
        {"CW ID", "CW ID", Span(32, 42), "CW ID"},
        {"2 Tone", "2 Tone", Span(43, 46), "2 Tone"},
    };
    return table;
}

bool ValidColumn(int col) { return col >= 0 && col < kColumnCount; }
bool ValidItem(int item) { return item >= 0 && item < kItemCount; }

}  // namespace

const ColumnInfo& Column(int col) { return kColumnTable[ValidColumn(col) ? col : 0]; }

bool IsTypedKind(EditKind kind) {
    return kind == kInteger || kind == kTime || kind == kDecimal || kind == kFrequency || kind == kCwText;
}

bool IsTypedColumn(int col) { return IsTypedKind(Column(col).kind); }

Align ColumnAlign(int col) {
    switch (col) {
        case 33: return Align::Left;
        case 1: case 4: case 5: case 34: case 36: case 38: return Align::Right;
        default: return Align::Center;
    }
}

bool EndsItem(int col) {
    for (int item = 0; item < kItemCount; ++item)
        if (Item(item).columns.back() == col) return true;
    return false;
}

int ColumnHelpContext(int col) { return 2000 + col; }

const ItemInfo& Item(int item) { return ItemTable().at(ValidItem(item) ? item : 0); }

int ItemHelpContext(int item) { return 2100 + item; }

bool ItemVisibility::Item(int item) const { return ValidItem(item) && flags_[item]; }

void ItemVisibility::SetItem(int item, bool visible) {
    if (ValidItem(item) && item != 0) flags_[item] = visible;
}

bool ItemVisibility::ColumnVisible(int col) const {
    if (col < kFirstDataColumn || col > kLastColumn) return false;
    return flags_[Column(col).item];
}

int ItemVisibility::ColumnWidth(int col) const { return ColumnVisible(col) ? Column(col).width : -1; }

int NextVisibleColumn(const ItemVisibility& visibility, int col, int step) {
    for (int c = col + step; c >= kFirstDataColumn && c <= kLastColumn; c += step)
        if (visibility.ColumnVisible(c)) return c;
    return -1;
}

std::vector<int> GroupItems() {
    std::vector<int> items;
    for (int item = 0; item < kItemCount; ++item)
        if (Item(item).groupCaption) items.push_back(item);
    return items;
}

std::vector<int> VisibleGroupColumns(const ItemVisibility& visibility, int item) {
    std::vector<int> cols;
    if (!visibility.Item(item)) return cols;
    for (int col : Item(item).columns)
        if (visibility.ColumnVisible(col)) cols.push_back(col);
    return cols;
}

}  // namespace grid
