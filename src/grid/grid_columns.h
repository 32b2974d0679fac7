#pragma once
#include <array>
#include <vector>

// The channel grid's layout as data: one row per grid column (ColumnTable) and
// one per View > Items entry (ItemTable). Column 0 is the fixed blank column;
// channel fields sit in columns 1-46.
namespace grid {

inline constexpr int kColumnCount = 47;
inline constexpr int kFirstDataColumn = 1;
inline constexpr int kLastColumn = 46;
inline constexpr int kItemCount = 28;
inline constexpr int kChannelRows = 32;
inline constexpr int kRowHeight = 17;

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
    int item;                 // the item whose tick shows it (column 21, also in item 14, follows item 15)
    const char* description;  // shown on F2
};

// ColumnTable: 47 rows, grid column 0 to 46.
const ColumnInfo& Column(int col);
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

// ItemTable: 28 rows, item 0 being the channel number.
const ItemInfo& Item(int item);
int ItemHelpContext(int item);

// Which items the user shows. Item 0 is always shown.
class ItemVisibility {
public:
    ItemVisibility() { flags_.fill(true); }
    bool Item(int item) const;
    void SetItem(int item, bool visible);
    // A column follows its owning item, so column 21 follows "TX Attenuator", not "Power".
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
