#pragma once
#include <string>
#include <string_view>
#include <vector>

// Comma-separated text as spreadsheets and CHIRP write it: cells separated by
// commas, rows by CR LF, LF or CR; a cell in double quotes may hold commas, line
// breaks and doubled quotes. A UTF-8 byte-order mark before the first row and a
// line break after the last are taken as well.
namespace exchange {

struct CsvRow {
    int number = 0;  // the row as a spreadsheet numbers it, the first being 1
    std::vector<std::string> cells;
    // A row with no text in any cell (a blank line, or ",,,").
    bool Blank() const;
};

struct CsvRead {
    std::vector<CsvRow> rows;
    std::string error;  // why the text is not comma-separated cells; "" when it was read
};

CsvRead ReadCsv(std::string_view text);

// One row as written: a cell holding a comma, a quote, a line break or a blank at
// either end is quoted, its quotes doubled; CR LF ends the row.
std::string CsvLine(const std::vector<std::string>& cells);

}  // namespace exchange
