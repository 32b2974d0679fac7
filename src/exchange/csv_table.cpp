/*
 * Splits comma-separated text into numbered rows of cells, and writes rows back in the same form.
 * ReadCsv drops a leading UTF-8 byte-order mark and passes the rest to CsvReader. CsvReader walks
 * one offset through the text: Read loops over rows, ReadCell over the cells of a row, and Take
 * consumes one expected character. A broken quoted cell ends the whole read with an error that
 * names the row. CsvLine does the writing and quotes only the cells that need it.
 */
#include "exchange/csv_table.h"

namespace exchange {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool EndsCell(char c) { return c == ',' || c == '\r' || c == '\n'; }

// Reads rows from text one cell at a time.
class CsvReader {
public:
    explicit CsvReader(std::string_view text) : text_(text) {}

    CsvRead Read() {
        CsvRead read;
        // Text that ends in a line break gives no empty last row, because the offset reaches the
        // end first. Empty text gives no rows and no error.
        while (at_ < text_.size()) {
            // Numbers count rows, not lines: a quoted line break stays inside its row.
            CsvRow row{static_cast<int>(read.rows.size()) + 1, {}};
            do {
                std::string cell;
                if (!ReadCell(cell)) {
                    read.error = "Row " + std::to_string(row.number) + ": " + problem_;
                    // The caller gets either rows or an error, never part of the rows.
                    read.rows.clear();
                    return read;
                }
                row.cells.push_back(std::move(cell));
            } while (Take(','));
            // CR LF, a lone CR and a lone LF each end one row.
            if (Take('\r')) Take('\n');
            else Take('\n');
            read.rows.push_back(std::move(row));
        }
        return read;
    }

private:
    bool Take(char c) {
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }

    bool ReadCell(std::string& cell) {
        if (!Take('"')) {
            // A quote inside a cell that does not start with one is a plain character ("5" whip").
            while (at_ < text_.size() && !EndsCell(text_[at_])) cell += text_[at_++];
            return true;
        }
        for (;;) {
            // For the cell "a""b" in quotes, the first quote found is followed by a second, so one
            // quote is kept and the search goes on; the result is a"b.
            const std::size_t quote = text_.find('"', at_);
            if (quote == std::string_view::npos) {
                problem_ = "a quoted cell is not closed";
                return false;
            }
            cell.append(text_.substr(at_, quote - at_));
            at_ = quote + 1;
            if (!Take('"')) break;  // a doubled quote stands for one
            cell += '"';
        }
        // Only a comma or a line end may follow the closing quote, so a cell such as "a"x is
        // refused.
        if (at_ < text_.size() && !EndsCell(text_[at_])) {
            problem_ = "text follows the closing quote of a cell";
            return false;
        }
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::string problem_;
};

}  // namespace

bool CsvRow::Blank() const {
    for (const std::string& cell : cells)
        if (cell.find_first_not_of(' ') != std::string::npos) return false;
    return true;
}

CsvRead ReadCsv(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return CsvReader(text).Read();
}

std::string CsvLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string& cell = cells[i];
        if (i) line += ',';
        // A cell with a blank at either end is quoted too. The cell say "hi" is written as "say
        // ""hi""".
        const bool quoted = cell.find_first_of(",\"\r\n") != std::string::npos ||
                            (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
        if (!quoted) {
            line += cell;
            continue;
        }
        line += '"';
        for (char c : cell) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    return line + "\r\n";
}

}  // namespace exchange
