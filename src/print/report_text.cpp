/*
 * Turns report pages into text. Each line is placed by its number with margin and indentation,
 * gaps stay blank, and pages are joined with form feeds.
 */
#include "print/report_text.h"

#include <algorithm>
#include <cstdio>

#include "model/decimal.h"

namespace report {

std::string DrawnText(const ReportLine& line) {
    // An indent of 4 gives 9 blanks before the text; a negative indent counts as 0.
    return std::string(static_cast<std::size_t>(kLeftMargin + std::max(line.indent, 0)), ' ') + line.text;
}

std::vector<std::string> PageLines(const ReportPage& page) {
    int last = -1;
    for (const ReportLine& line : page) last = std::max(last, line.number);
    // An empty page gives no lines. Lines with a negative number are dropped, and for a repeated
    // number the later line wins.
    std::vector<std::string> lines(static_cast<std::size_t>(last + 1));
    for (const ReportLine& line : page)
        if (line.number >= 0) lines[static_cast<std::size_t>(line.number)] = DrawnText(line);
    return lines;
}

std::string ReportText(const Report& report) {
    std::string out;
    for (std::size_t p = 0; p < report.size(); ++p) {
        if (p > 0) out += "\f\n";
        for (const std::string& line : PageLines(report[p])) out += line + '\n';
    }
    return out;
}

std::string TimeText(int seconds) {
    // The time is read as the four digits mmss and rounded to tens there, so
    // 1:55 (0155) becomes 160, which reads as 02:00.
    const int mmss = (seconds / 60) * 100 + seconds % 60;
    // 67 seconds reads as 0107, rounds to 110 and prints 01:10; 58 seconds reads as 0058, rounds
    // to 60 and prints 01:00.
    const int x = RoundHalfAway(mmss / 10.0) * 10;
    int minutes = 0, secs = x;
    if (x >= 60) {
        minutes = x / 100 + (x % 100) / 60;
        secs = (x % 100) % 60;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, secs);
    return buf;
}

}  // namespace report
