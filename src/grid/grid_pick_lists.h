#pragma once
#include <string>
#include <vector>

class TQVmem;

// Contents and layout of the pick lists (TfrmSelList) the grid opens for the
// sub-audio, DSHT and 2-tone group cells. Entries run down each column, then on
// to the next; cells past the entries stay empty and cannot be chosen.
namespace grid {

enum class PickKind { Ctcss, Dcs, TwoTone, Dsht };

struct PickList {
    std::string caption;
    int width = 0;  // dialog size in pixels
    int height = 0;
    int columns = 0;
    int rows = 0;
    int columnWidth = 0;
    std::vector<std::string> cells;  // column after column: cells[column * rows + row]

    const std::string& At(int column, int row) const { return cells.at(column * rows + row); }
    bool Selectable(int column, int row) const;
};

PickList MakePickList(PickKind kind, const TQVmem& doc);

// What choosing a cell returns: the text cut before any ":" and trimmed; the
// default DSHT entry "Def(1.2)" returns "Def".
std::string PickedText(const std::string& cell);

struct PickCell {
    int column = -1;
    int row = -1;
    bool Valid() const { return column >= 0; }
};

// The cell selected when the list opens: the one whose choice equals current.
PickCell FindPickCell(const PickList& list, const std::string& current);
// Page Down / End: the row of the last entry in the last column that holds one.
PickCell LastEntryCell(const PickList& list);
// Page Up / Home: the first row of the same column.
PickCell FirstRowCell(const PickList& list, PickCell from);

}  // namespace grid
