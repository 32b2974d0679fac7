#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "exchange/csv_table.h"

// What a channel list asks of the document, format by format read into one form:
// per channel the cells to enter into the grid, so the grid's rules decide.
namespace exchange {

inline constexpr int kChannelCount = 32;

// One cell to enter: a grid column (grid::Column) and its text, with where it came from.
struct CellWish {
    int col = 0;
    std::string text;
    std::string source;    // the file's column, for messages
    std::string fileText;  // the file's cell as written, for messages
};

struct ChannelPlan {
    int row = 0;      // the file's row
    int channel = 0;  // 1-32
    std::optional<bool> inUse;  // none: as the document has it
    std::string inUseSource;
    std::vector<CellWish> cells;  // in grid column order: the cross-field rules look to the left
};

struct ChannelPlans {
    std::vector<ChannelPlan> plans;
    int extraRows = 0;  // rows for channels past the last, left out
    std::string error;  // why the file is refused; "" when it was read
};

// "Row 7, column SUB AUDIO Dec: " — the start of a message about one cell.
inline std::string CellPlace(int row, const std::string& column) {
    return "Row " + std::to_string(row) + ", column " + column + ": ";
}
// "Row 7: " — the start of a message about a whole row.
inline std::string RowPlace(int row) { return "Row " + std::to_string(row) + ": "; }
// A file's text in a message.
inline std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A format's reading of one of the file's rows into a plan (its channel and cells):
// the error, or "". Setting leftOut counts the row among those past the last
// channel instead.
using RowReader = std::function<std::string(const CsvRow& row, ChannelPlan& plan, bool& leftOut)>;

// The rows after the heading row (the first), blank ones passed over: each must be
// as long as the heading row and name a channel no row before it names.
ChannelPlans ReadPlans(const std::vector<CsvRow>& rows, const RowReader& read);

}  // namespace exchange
