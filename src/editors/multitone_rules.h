#pragma once
#include <array>
#include <optional>
#include <string>

#include "model/grid_pick_lists.h"

class TQVmem;

// The multi-tone table grdTone: 15 rows of main and sub decode/encode tones
// with a repeat-occupation flag each, as cell texts, and the repeat occupation
// time field. Rows are 1-15 and columns 1-6 as the grid numbers them.
namespace editors {

inline constexpr int kMultiToneRows = 15;
inline constexpr int kMultiToneColumns = 6;  // data columns; column 0 holds the row number

inline constexpr const char* kUnusedToneCell = "-------";
inline constexpr const char* kOccupationOn = "v";
inline constexpr const char* kOccupationOff = "-";

// One data column: its heading, hint, help topic and where it is stored. A
// tone column stores a used flag and a tone value; an occupation column only
// the flag.
struct MultiToneColumn {
    const char* heading;
    const char* hint;
    int helpTopic;
    std::array<int, kMultiToneRows> TQVmem::*used;
    std::array<int, kMultiToneRows> TQVmem::*value;  // nullptr: an occupation column
    bool IsTone() const { return value != nullptr; }
};

// Column 1-6.
const MultiToneColumn& MultiToneColumnAt(int column);
// The hint of any grid column, the row-number column 0 included.
const char* MultiToneHint(int column);
inline constexpr const char* kMultiToneGridHint = "Multi Tone Table";

// The text a cell shows for the document.
std::string MultiToneCellText(const TQVmem& doc, int row, int column);
// Space: occupation toggles; a tone steps unused -> "C-67.0" -> "D-017" -> unused.
std::string CycledMultiToneCell(int column, const std::string& cell);

// What double-click or Enter on a used tone cell opens: the pick list kind and
// the code to select. Nothing for an unused or an occupation cell.
struct MultiTonePick {
    grid::PickKind kind;
    std::string code;
};
std::optional<MultiTonePick> MultiTonePickFor(int column, const std::string& cell);
// The cell after the pick list returned picked: the same prefix and the code.
std::string PickedMultiToneCell(const std::string& cell, const std::string& picked);

// A text the grid can show in the column: unused, a tone of the pick lists
// with its prefix, or an occupation mark. The command line accepts only these.
bool ValidMultiToneCell(const TQVmem& doc, int column, const std::string& cell);

// The stored tone value of a cell text: 0-46 standard CTCSS, 47-50 the
// non-standard tones, 128-235 standard DCS, 236-239 the set non-standard
// codes; a text found nowhere gives 0.
int MultiToneValue(const TQVmem& doc, const std::string& cell);
// Writes one cell into the document. An unused tone keeps its stored value,
// which the repeater ignores, so an untouched table writes back unchanged.
void WriteMultiToneCell(TQVmem& doc, int row, int column, const std::string& cell);

// ---- Repeat occupation time (edtROccu) ----
inline constexpr int kMaxOccupationEntry = 3000;  // "30:00" typed as digits

// Typed digits as minutes then two digits of seconds ("0545" is 5:45), clamped
// to 0-3000; non-digits are dropped and unreadable text gives 0.
int ParseOccupationEntry(const std::string& text);
// "MM:SS" of a parsed entry: up to 60 it is seconds alone; seconds of 60 or more
// carry into the minutes; above 2960 it is "30:00".
std::string OccupationEntryText(int entry);
// "MM:SS" of stored seconds, and back.
std::string OccupationTimeText(int seconds);
int OccupationSeconds(const std::string& shown);

}  // namespace editors
