#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "editors/value_rules.h"
#include "grid/grid_pick_lists.h"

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
// The field name of a cell: "grdTone.R.C" (table MultiToneEditor(), editor_registry.h).
std::string MultiToneCellControl(int row, int column);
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

// Every text a cell of the column can show: unused and the tones of the pick
// lists with their prefix, or the two occupation marks.
std::vector<std::string> MultiToneCellTexts(const TQVmem& doc, int column);

// The stored tone value of a cell text: 0-46 standard CTCSS, 47-50 the
// non-standard tones, 128-235 standard DCS, 236-239 the set non-standard
// codes; a text found nowhere gives 0.
int MultiToneValue(const TQVmem& doc, const std::string& cell);
// Writes one cell into the document. A cell showing what the document shows
// writes nothing, so an untouched table writes back unchanged (an unused tone
// keeps the value it holds); a tone changed to unused stores 0.
void WriteMultiToneCell(TQVmem& doc, int row, int column, const std::string& cell);

// ---- Repeat occupation time (edtROccu) ----
// Typed as minutes and seconds digits ("0545" is 05:45), held in seconds, at
// most 30:00: anything typed above 2960 shows 30:00.
ValueRule OccupationTimeRule();

}  // namespace editors
