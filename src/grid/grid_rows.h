#pragma once
// grid/: the channel grid's rules without a window (named columns and items,
// cell texts, rows and their cross rules, conversions, pick lists, the clipboard);
// its view, model, header and pick-list dialog are in widgets/.
#include <array>
#include <string>

#include "grid/channel_cells.h"
#include "grid/grid_columns.h"
#include "grid/grid_pick_lists.h"
#include "model/records.h"

class TQVmem;

// The channel grid without its window: 32 rows of cell texts over the grid's
// working copy of the channels (GridChannels). Every accepted change of a cell
// runs the cross-field rules and is written into the channel record at once.
// Rows index channels from 0; columns are the grid's columns (Column).
namespace grid {

// What the window does after a mouse or key action on a cell.
struct CellAction {
    enum Kind { kNothing, kChanged, kOpenEditor, kOpenPickList };
    Kind kind = kNothing;
    std::string text;          // the editor's first text, or the pick list's current entry
    bool selectAll = false;    // the editor starts with the cell's text, all selected
    PickKind pick = PickKind::Ctcss;
};

class GridRows {
public:
    GridRows(TChannels& channels, const TQVmem& doc) : channels_(channels), doc_(doc) { Fill(); }

    // Rewrites every row from the channels (after a load, an editor, a whole-channel paste).
    void Fill();
    const ChannelRow& Row(int index) const { return rows_.at(index); }
    const std::string& Text(int index, int col) const { return rows_.at(index).cells.at(col); }
    bool InUse(int index) const { return rows_.at(index).InUse(); }

    // Double-click: toggles the channel on the number cell (channel 1 stays in use),
    // else the column's edit action.
    CellAction DoubleClick(int index, int col);
    // Space: the column's quick change.
    CellAction QuickChange(int index, int col);
    // Enter: the pick list of a sub-audio cell or the editor of a typed cell.
    CellAction EnterKey(int index, int col);
    // A printable key: opens the editor with the filtered character.
    CellAction TypeKey(int index, int col, char c);

    // The text chosen in a pick list; false when nothing changed.
    bool ApplyPicked(int index, int col, const std::string& picked);
    // The editor's text, converted by the column's rule; false when nothing changed.
    bool CommitEditor(int index, int col, const std::string& text);
    // Clipboard text pasted into a cell without an open editor; false when refused or unchanged.
    bool PasteText(int index, int col, const std::string& text);
    // A whole channel pasted onto a row: the fields of the visible columns only.
    bool PasteChannel(int index, const TChannel& source, const ItemVisibility& visibility);

private:
    CellAction EditAction(int index, int col);
    bool Refused(int index, int col, const std::string& text) const;
    bool SetCell(int index, int col, const std::string& text);
    void ApplyCrossRules(ChannelRow& row, int col);
    std::string PresetLevelText(int index) const;

    TChannels& channels_;
    const TQVmem& doc_;
    std::array<ChannelRow, kChannelRows> rows_{};
};

}  // namespace grid
