/*
 * Checks the CSV reader and writer. ReadCsv turns text into rows of cells and sets an error string
 * that is empty on success. CsvLine writes one row. The tests cover line endings, quoting and
 * empty input; row numbering and blank rows; broken quotes, which must give an error and no rows;
 * and a written line that must read back unchanged.
 */
#include <gtest/gtest.h>

#include "exchange/csv_table.h"

namespace {

using Cells = std::vector<std::vector<std::string>>;

// Keeps only the cells of each row, so a whole read can be compared with one EXPECT_EQ against a
// nested vector.
Cells CellsOf(const exchange::CsvRead& read) {
    Cells cells;
    for (const auto& row : read.rows) cells.push_back(row.cells);
    return cells;
}

// The name is streamed into each failure message, so a failing case can be told apart from the
// others.
struct ReadCase {
    const char* name;
    std::string text;
    Cells cells;
};

TEST(CsvTable, ReadsWhatSpreadsheetsAndChirpWrite) {
    const ReadCase cases[] = {
        {"CR LF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"LF, no break after the last row", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"lone CR", "a\rb\r", {{"a"}, {"b"}}},
        {"byte-order mark", "\xEF\xBB\xBF" "Channel,DUP\n1,v\n", {{"Channel", "DUP"}, {"1", "v"}}},
        {"embedded comma and quotes", "\"x,y\",\"say \"\"hi\"\"\"\n", {{"x,y", "say \"hi\""}}},
        {"line break in a quoted cell", "\"two\r\nlines\",z\n", {{"two\r\nlines", "z"}}},
        {"empty cells", "a,,\n,\n", {{"a", "", ""}, {"", ""}}},
        {"blank line between rows", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"quote inside an unquoted cell", "5\" whip,x\n", {{"5\" whip", "x"}}},
        {"empty text", "", {}},
    };
    // A blank line yields a row holding one empty cell, while empty text yields no rows at all.
    for (const ReadCase& c : cases) {
        const exchange::CsvRead read = exchange::ReadCsv(c.text);
        EXPECT_EQ(read.error, "") << c.name;
        EXPECT_EQ(CellsOf(read), c.cells) << c.name;
    }
}

TEST(CsvTable, RowsAreNumberedAsASpreadsheetShowsThem) {
    // A quoted line break stays within its row.
    const exchange::CsvRead read = exchange::ReadCsv("h\n\"a\nb\"\n\nc\n");
    // The four rows are "h", the quoted "a\nb" counted as one row, the blank line and "c". So the
    // row numbered 4 sits at index 3, although the text holds five line breaks.
    ASSERT_EQ(read.rows.size(), 4u);
    EXPECT_EQ(read.rows[3].number, 4);
    EXPECT_TRUE(read.rows[2].Blank());
    EXPECT_FALSE(read.rows[1].Blank());
}

TEST(CsvTable, BrokenQuotesAreRefusedWithTheirRow) {
    const std::pair<const char*, const char*> cases[] = {
        {"a,b\nc,\"open\n", "Row 2: a quoted cell is not closed"},
        {"\"ab\"c,d\n", "Row 1: text follows the closing quote of a cell"},
    };
    // The error names the 1-based row where the broken cell begins, and no rows are returned, so a
    // caller gets all of the text or nothing.
    for (const auto& [text, error] : cases) {
        const exchange::CsvRead read = exchange::ReadCsv(text);
        EXPECT_EQ(read.error, error) << text;
        EXPECT_TRUE(read.rows.empty());
    }
}

TEST(CsvTable, WrittenRowsReadBackCellForCell) {
    const std::vector<std::string> cells = {"plain", "a,b", "say \"hi\"", " pad", "two\nlines", "", "CW DE K1ABC"};
    // Cells holding a comma, a quote, a leading space or a line break are quoted, with inner
    // quotes doubled. An empty cell stays bare, and the row ends in CR LF. Reading two copies back
    // gives two identical rows, so the line break stays inside its cell.
    const std::string line = exchange::CsvLine(cells);
    EXPECT_EQ(line, "plain,\"a,b\",\"say \"\"hi\"\"\",\" pad\",\"two\nlines\",,CW DE K1ABC\r\n");
    EXPECT_EQ(CellsOf(exchange::ReadCsv(line + line)), Cells({cells, cells}));
}

}  // namespace
