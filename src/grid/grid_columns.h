#pragma once
#include <array>
#include <string>
#include <vector>

// The channel grid's layout as data: one row per grid column (ColumnTable) and
// one per View > Items entry (ItemTable). Column::Blank is the fixed blank column;
// the channel's fields sit in the columns after it.

namespace grid {

// The grid's columns by name; a column's value is its index in the grid (the
// view's column is one less: the fixed blank column 0 is not shown). Rules,
// widgets, the report and the tests name columns only through this enum.
namespace Column {
enum Id : int {
    Blank, Number, Duplex, WideNarrow, Receive, Transmit,
    DecodeTone, EncodeTone, ReverseBurst, DcsType, DcsDetectType, MultiTone,
    Dsht, TotBase, TotRepeat, TotBeepSpeaker, TotBeepRepeat, PenaltyBase,
    PenaltyRepeat, RepeatHold, Power, Attenuator, ClockShift, RepeatBase,
    Compander, Encryption, LockOut, Scan, EncodeToneMultiple, Squelch,
    CourtesyBeep, RepeatOccupation, CwIdEnable, CwId, CwSpeed, CwInterval,
    CwModDelay, CwTxDelay, CwModFrequency, CwRequired, CwOverride, CwOnChannelChange,
    CwWithSubAudio, ToneGroup, AnySecondTone, GroupCall, DecodeDependency,
};
}  // namespace Column

// The View > Items entries by name, in menu order; item 0 is the channel number.
namespace Item {
enum Id : int {
    Number, Duplex, WideNarrow, Frequency, SubAudio, ReverseBurst,
    DcsType, DcsDetectType, MultiTone, Dsht, Tot, TotBeep,
    PenaltyTime, RepeatHold, Power, Attenuator, ClockShift, RepeatBase,
    Compander, Encryption, LockOut, Scan, EncodeTone, Squelch,
    CourtesyBeep, RepeatOccupation, CwId, TwoTone,
};
}  // namespace Item

inline constexpr int kColumnCount = Column::DecodeDependency + 1;
inline constexpr int kFirstDataColumn = Column::Number;
inline constexpr int kLastColumn = Column::DecodeDependency;
inline constexpr int kItemCount = Item::TwoTone + 1;
inline constexpr int kFirstTickableItem = Item::Duplex;  // the channel number always shows
inline constexpr int kChannelRows = 32;
inline constexpr int kRowHeight = 17;

// The view shows the columns after the blank one.
inline constexpr int ViewColumn(int col) { return col - kFirstDataColumn; }
inline constexpr int GridColumnOfView(int viewColumn) { return viewColumn + kFirstDataColumn; }

// How a column's cells change (the kind number of ColumnTable).
enum EditKind : int {
    kNotEditable = 0,
    kCycle = 2,       // next text of a value list
    kPickList = 3,    // chosen from a pick list
    kInteger = 13,
    kTime = 14,       // "mm:ss"
    kDecimal = 15,
    kFrequency = 52,
    kCwText = 53,
};

enum class Align { Left, Center, Right };

struct ColumnInfo {
    const char* line1;        // header row 0
    const char* line2;        // header row 1
    int width;                // default width in pixels
    EditKind kind;
    int number;               // value list of a kCycle column, maximum input length of a typed one
    int item;                 // the item whose tick shows it (the attenuator, also in the TX group, follows its own)
    const char* description;  // shown on F2
};

// ColumnTable: one row per grid column, blank column 0 first.
const ColumnInfo& ColumnAt(int col);
// The column's heading as the grid shows it, group caption first ("Frequency Receive",
// "SUB AUDIO Dec", "TOT Base", "DCS Type", "Encrypt"): unique per column, so it names
// the column wherever a user reads or writes one (accessible names, exchange files,
// comparisons).
std::string ColumnHeading(int col);
bool IsTypedKind(EditKind kind);
bool IsTypedColumn(int col);
Align ColumnAlign(int col);
// A 2-pixel line closes every column that ends an item.
bool EndsItem(int col);
// Help topic of a grid column (F1).
int ColumnHelpContext(int col);

struct ItemInfo {
    const char* menuCaption;     // View > Items entry
    const char* dialogCaption;   // check box of the Visible dialog
    std::vector<int> columns;
    const char* groupCaption;    // caption panel over the item's columns, or nullptr
};

// ItemTable: one row per View > Items entry, item 0 being the channel number.
const ItemInfo& ItemAt(int item);
int ItemHelpContext(int item);

// Which items the user shows. Item 0 is always shown.
class ItemVisibility {
public:
    ItemVisibility() { flags_.fill(true); }
    bool ItemShown(int item) const;
    void SetItem(int item, bool visible);
    // A column follows its owning item: the attenuator follows "TX Attenuator", not "Power".
    bool ColumnVisible(int col) const;
    // The default width when shown, -1 when hidden.
    int ColumnWidth(int col) const;

private:
    std::array<bool, kItemCount> flags_{};
};

// The nearest visible data column from col in direction step (-1 or +1), or -1 when none.
int NextVisibleColumn(const ItemVisibility& visibility, int col, int step);

// Items with a group caption (two or more columns), and their columns shown now.
std::vector<int> GroupItems();
std::vector<int> VisibleGroupColumns(const ItemVisibility& visibility, int item);

}  // namespace grid
