#pragma once
// print/: the five-page report as text, its formats and paper, and the
// preview's rules; drawing, preview and print setup are in widgets/.
#include <array>
#include <string>
#include <vector>

class TQVmem;

// The printed report of a document: five pages of numbered lines in a fixed-pitch
// font. Printing, the preview and the command line all draw these lines.
namespace report {

inline constexpr int kPageCount = 5;
inline constexpr int kLeftMargin = 5;  // blanks before every line's indentation

// A line is drawn at line number × line height, after the margin and its indentation.
struct ReportLine {
    int number = 0;
    int indent = 0;
    std::string text;
    bool operator==(const ReportLine&) const = default;
};
using ReportPage = std::vector<ReportLine>;
using Report = std::array<ReportPage, kPageCount>;

// currentFileName is the window's file: a full path or "<none>"; the header shows its name part.
Report BuildReport(const TQVmem& doc, const std::string& currentFileName);

// The characters drawn for a line: margin, indentation, text.
std::string DrawnText(const ReportLine& line);
// Every line number from 0 to the page's last, one text line each ("" where none is placed).
std::vector<std::string> PageLines(const ReportPage& page);
// The pages as plain text: each page's lines, a form-feed line between pages.
std::string ReportText(const Report& report);

// A time in seconds as the report's "mm:ss": rounded to ten seconds on its mmss digits.
std::string TimeText(int seconds);

}  // namespace report
