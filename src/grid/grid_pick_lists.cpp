/*
 * Builds the grid's pick lists and finds cells in them. MakePickList sizes a column-major frame
 * for the kind, fills it from the code tables (and for CTCSS and DCS from the document's
 * non-standard slots), and leaves the rest empty. The finders then scan that frame, treating only
 * non-empty cells inside its bounds as choices.
 */
#include "grid/grid_pick_lists.h"

#include "files/text_rules.h"
#include "grid/channel_cells.h"
#include "model/code_tables.h"
#include "model/qvmem.h"

namespace grid {

namespace {

PickList Frame(const char* caption, int width, int height, int columns, int rows, int columnWidth) {
    PickList list{caption, width, height, columns, rows, columnWidth, {}};
    // Every cell starts empty, so any cell past the entries is unselectable.
    list.cells.assign(static_cast<std::size_t>(columns * rows), "");
    return list;
}

// Places the entries in column order from the first cell on.
void Place(PickList& list, const std::vector<std::string>& entries) {
    // Entries beyond columns × rows are dropped.
    for (std::size_t i = 0; i < entries.size() && i < list.cells.size(); ++i) list.cells[i] = entries[i];
}

template <typename Table>
std::vector<std::string> Texts(const Table& table) {
    return {table.begin(), table.end()};
}

}  // namespace

bool PickList::Selectable(int column, int row) const {
    // Bounds are checked first, so At is never reached with an out-of-range cell.
    return column >= 0 && column < columns && row >= 0 && row < rows && !At(column, row).empty();
}

PickList MakePickList(PickKind kind, const TQVmem& doc) {
    switch (kind) {
        case PickKind::Ctcss: {
            PickList list = Frame("CTCSS Frequency", 325, 355, 3, 18, 100);
            auto entries = Texts(codes::StandardCtcss());
            // Only non-standard CTCSS slots with a non-zero tone are appended after the standard
            // list.
            for (int n = 0; n < codes::kNonStandardCount; ++n)
                if (doc.NsCtcss.Items(n).Tone != 0)
                    entries.push_back(codes::CtcssText(doc, codes::kStandardCtcssCount + n));
            Place(list, entries);
            return list;
        }
        case PickKind::Dcs: {
            PickList list = Frame("DCS Frequency", 380, 355, 7, 18, 50);
            auto entries = Texts(codes::StandardDcs());  // exactly six columns
            // Non-standard DCS slots whose code is "999" are left out.
            for (int n = 0; n < codes::kNonStandardCount; ++n)
                if (doc.NsDcs.Items(n).Code != "999") entries.push_back(doc.NsDcs.Items(n).Code);
            Place(list, entries);
            return list;
        }
        case PickKind::TwoTone: {
            PickList list = Frame("Signal 2 Tone Pattern", 200, 240, 1, 10, 90);
            Place(list, Texts(codes::StepListOneToTen()));
            return list;
        }
        // Any other kind also falls back to the DSHT list.
        case PickKind::Dsht:
        default: {
            PickList list = Frame("DSHT", 200, 240, 1, 10, 90);
            // Firmware older than kFineDshtFirmware gets the coarser DSHT step list.
            Place(list, doc.FirmwareVersionNumber < kFineDshtFirmware ? Texts(codes::StepListDef12())
                                                                      : Texts(codes::StepListFineDef12()));
            return list;
        }
    }
}

std::string PickedText(const std::string& cell) {
    // Without a ":", find gives npos and the whole cell is kept.
    const std::string text = Trim(cell.substr(0, cell.find(':')));
    return text == "Def(1.2)" ? "Def" : text;
}

// Scans column by column and returns the first match, or an invalid cell (-1, -1) when nothing
// matches.
PickCell FindPickCell(const PickList& list, const std::string& current) {
    for (int c = 0; c < list.columns; ++c)
        for (int r = 0; r < list.rows; ++r)
            if (list.Selectable(c, r) && PickedText(list.At(c, r)) == current) return {c, r};
    return {};
}

// Entries are placed without gaps, so the first selectable cell scanning backwards from the last
// cell is the last entry.
PickCell LastEntryCell(const PickList& list) {
    for (int c = list.columns - 1; c >= 0; --c)
        for (int r = list.rows - 1; r >= 0; --r)
            if (list.Selectable(c, r)) return {c, r};
    return {};
}

// An invalid from falls back to (0, 0), and an empty list gives an invalid cell.
PickCell FirstRowCell(const PickList& list, PickCell from) {
    if (list.Selectable(from.column, 0)) return {from.column, 0};
    return list.Selectable(0, 0) ? PickCell{0, 0} : PickCell{};
}

}  // namespace grid
