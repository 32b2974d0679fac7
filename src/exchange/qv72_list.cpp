/*
 * Writes the program's own channel list and reads it back. ColumnsByHeading maps each heading text
 * to a grid column, or to one of two markers for the channel number and the in-use mark.
 * Qv72Headings writes the headings in grid order. MapHeading uses the map to turn a heading row
 * that was read into one column index for each file column. ReadQv72List passes each data row to
 * ReadPlans with a callback that fills a ChannelPlan through those indexes. Qv72ListText writes
 * one row per channel, taking each cell from grid::CellText and joining the cells with CsvLine.
 */
#include "exchange/qv72_list.h"

#include <algorithm>
#include <map>

#include "files/text_rules.h"
#include "grid/channel_cells.h"
#include "grid/grid_columns.h"
#include "model/decimal.h"
#include "model/qvmem.h"

namespace exchange {

namespace {

// The file's columns: a grid column, or the channel number or in-use mark.
constexpr int kChannelColumn = -1;
constexpr int kInUseColumn = -2;

const char* const kInUseTexts[] = {"-", "v"};  // out of use, in use

// Grid columns by their heading paths; the channel number's own column is "Channel".
const std::map<std::string, int>& ColumnsByHeading() {
    // The map is built once, on the first call, and reused after that.
    static const std::map<std::string, int> columns = [] {
        std::map<std::string, int> m{{kChannelHeading, kChannelColumn}, {kInUseHeading, kInUseColumn}};
        // This is the same column range that Qv72Headings and Qv72ListText write, so every heading
        // of a written list maps back.
        for (int col = grid::kFirstDataColumn + 1; col <= grid::kLastColumn; ++col) m[grid::ColumnHeading(col)] = col;
        return m;
    }();
    return columns;
}

std::string QuotedList(const std::vector<std::string>& texts) {
    std::string list;
    for (const std::string& t : texts) list += (list.empty() ? "" : ", ") + Quoted(t);
    return list;
}

// The grid column (or the channel or in-use column) of each of the file's columns.
bool MapHeading(const std::vector<std::string>& heading, std::vector<int>& columns, std::string& error) {
    std::vector<std::string> unknown;
    // Each cell is trimmed before lookup. An unknown name keeps its place with a 0 so that columns
    // stays aligned with the heading row.
    for (const std::string& cell : heading) {
        const std::string name = Trim(cell);
        const auto found = ColumnsByHeading().find(name);
        if (found == ColumnsByHeading().end()) {
            unknown.push_back(name);
            columns.push_back(0);
        } else if (std::find(columns.begin(), columns.end(), found->second) != columns.end()) {
            error = "The column " + Quoted(name) + " appears twice.";
            return false;
        } else {
            columns.push_back(found->second);
        }
    }
    // All unknown names are gathered first so that one message lists them all, for example:
    // Unknown columns: "A", "B".
    if (!unknown.empty()) {
        error = std::string(unknown.size() == 1 ? "Unknown column: " : "Unknown columns: ") + QuotedList(unknown) + ".";
        return false;
    }
    // The channel column is the only required one. Every other column may be left out.
    if (std::find(columns.begin(), columns.end(), kChannelColumn) == columns.end()) {
        error = "The column \"Channel\" is missing: it says which channel each row is for.";
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> Qv72Headings() {
    std::vector<std::string> headings{kChannelHeading, kInUseHeading};
    for (int col = grid::kFirstDataColumn + 1; col <= grid::kLastColumn; ++col) headings.push_back(grid::ColumnHeading(col));
    return headings;
}

bool IsQv72Heading(const std::vector<std::string>& heading) {
    return std::any_of(heading.begin(), heading.end(), [](const std::string& c) { return Trim(c) == kChannelHeading; });
}

std::string Qv72ListText(const TQVmem& doc) {
    std::string text = CsvLine(Qv72Headings());
    for (int index = 0; index < kChannelCount; ++index) {
        const TChannel& channel = doc.Channels.Items(index);
        // Every channel is written, in use or not, and numbered from 1.
        std::vector<std::string> cells{std::to_string(index + 1), kInUseTexts[channel.InUse ? 1 : 0]};
        for (int col = grid::kFirstDataColumn + 1; col <= grid::kLastColumn; ++col)
            cells.push_back(grid::CellText(channel, index + 1, col, doc));
        text += CsvLine(cells);
    }
    return text;
}

ChannelPlans ReadQv72List(const std::vector<CsvRow>& rows) {
    std::vector<int> columns;
    ChannelPlans refused;
    // An empty row list or a refused heading returns plans that hold only the error.
    if (rows.empty() || !MapHeading(rows.front().cells, columns, refused.error)) return refused;
    const std::vector<std::string>& heading = rows.front().cells;
    // A non-empty return is the refusal message for the row; "" accepts it.
    return ReadPlans(rows, [&](const CsvRow& row, ChannelPlan& plan, bool&) -> std::string {
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            const std::string& text = row.cells[c];
            const std::string name = Trim(heading[c]);
            if (columns[c] == kChannelColumn) {
                // A number outside 1 to kChannelCount, or text that is not a number, refuses the
                // row and names the cell.
                if (!ParseInt(Trim(text), plan.channel) || plan.channel < 1 || plan.channel > kChannelCount)
                    return CellPlace(row.number, name) + Quoted(text) + " is not a channel (1-32).";
            } else if (columns[c] == kInUseColumn) {
                // Only "v" or "-" are accepted after trimming; anything else refuses the row.
                const std::string mark = Trim(text);
                if (mark != kInUseTexts[0] && mark != kInUseTexts[1])
                    return CellPlace(row.number, name) + Quoted(text) + " is not one of v, -.";
                plan.inUse = mark == kInUseTexts[1];
                plan.inUseSource = name;
            } else {
                // The cell text is kept as read, together with its heading, for later checking.
                plan.cells.push_back({columns[c], text, name, text});
            }
        }
        // Cells are put in grid order, whatever the file's column order was.
        std::sort(plan.cells.begin(), plan.cells.end(), [](const CellWish& a, const CellWish& b) { return a.col < b.col; });
        return "";
    });
}

}  // namespace exchange
