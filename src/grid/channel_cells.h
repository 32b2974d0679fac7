#pragma once
#include <array>
#include <string>
#include <vector>

#include "grid/grid_columns.h"
#include "model/records.h"

class TQVmem;

// A channel's row in the grid: the cell texts of its columns (Column) and the row's
// hidden stores. Every rule of the grid is stated on these texts; the row is
// written back into its channel record after each accepted change.
namespace grid {

inline const std::string kToneOffText = "-------";    // sub-audio off
inline const std::string kIntervalOffText = "-----";  // CW interval while CW ID is off
inline const std::string kGroupOffText = "-";         // 2-tone group select off

// Stores kept aside per row so a value switched off comes back when switched on.
struct RowStore {
    // For each sub-audio column (decode, encode): off, last CTCSS, last DCS.
    std::array<std::array<std::string, 3>, 2> subAudio{{{kToneOffText, "C-67.0", "D-017"},
                                                         {kToneOffText, "C-67.0", "D-017"}}};
    std::string lastGroup = "1";
    std::string lastInterval = "00:30";
};

struct ChannelRow {
    std::array<std::string, kColumnCount> cells;  // cells[Column::Blank] stays empty; cells[Column::Number] is the channel number
    RowStore store;
    bool inUse = false;  // shown by the colour of the row's texts
    bool InUse() const { return inUse; }
};

// The texts a list column (kCycle) shows, value 0 first.
std::vector<std::string> ValueTexts(int col);
// The number cell of a channel, in use or not: right-aligned in two places (" 7", "12").
std::string ChannelNumberText(int number);
// The texts a column's cells can show, for laying the columns out: every entry of a
// list, the standard tones and codes, the widest typed values. The CW ID is left out:
// a long identification runs past its column by design.
std::vector<std::string> ColumnTexts(int col);
// The text of one cell for a channel (number is 1-32).
std::string CellText(const TChannel& channel, int number, int col, const TQVmem& doc);
// Rewrites every cell of the row and updates its stores from what is shown.
void FillRow(const TChannel& channel, int number, const TQVmem& doc, ChannelRow& row);
// Parses the row's texts back into the record. A field whose current text equals
// the cell is left as it is, so values the grid cannot show survive the round trip.
void WriteRow(const ChannelRow& row, const TQVmem& doc, TChannel& channel);
// Copies the fields shown in one column from one record to another.
void CopyColumnFields(const TChannel& from, TChannel& to, int col);

// Frequencies on screen: megahertz with five decimals.
std::string HertzToMegahertzText(long long hertz);
// Reads a megahertz text ("146.0125") exactly into hertz; false when it is not a number.
// Leading zeros are ignored; more than nine whole digits read as 999999999.999999 MHz.
bool MegahertzTextToHertz(const std::string& text, long long& hertz);

// DSHT texts in display order: 8 below firmware 1.41, 10 from it on.
inline constexpr int kFineDshtFirmware = 141;
std::vector<std::string> DshtTexts(int firmwareVersionNumber);
std::string DshtText(int firmwareVersionNumber, int value);
bool DshtValue(int firmwareVersionNumber, const std::string& text, int& value);

// 2-tone group names "1" .. "10".
std::string GroupName(int group);
bool GroupNumber(const std::string& name, int& group);

// Sub-audio tone lookups that refuse unknown texts (unset non-standard entries too).
bool FindCtcss(const TQVmem& doc, const std::string& text, int& index);
bool FindDcs(const TQVmem& doc, const std::string& text, int& index);

// Minutes and seconds as shown in the interval column.
std::string IntervalText(int seconds);

}  // namespace grid
