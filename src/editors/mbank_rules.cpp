/*
 * Maps message-bank pages to entries in reverse order, converts between stored entry dates (years
 * counted from 2000) and calendar dates, and strips line breaks from comment text.
 */
#include "editors/mbank_rules.h"

#include <algorithm>
#include <iterator>

#include "editors/editor_session.h"
#include "model/records.h"

namespace mbank {

// Page 1 gives entry 4, page 5 entry 0.
int EntryOfPage(int page) { return kPageCount - page; }

Date DateOfEntry(const TMainte& entry) {
    Date date;
    date.year = kFirstYear + entry.Year;
    // An out-of-range year snaps to the whole first or last day, e.g. a stored year of 120 gives
    // 2099-12-31.
    if (date.year > kLastYear) return {kLastYear, 12, 31};
    if (date.year < kFirstYear) return {kFirstYear, 1, 1};
    date.month = std::clamp(entry.Month, 1, 12);
    // The day clamps to the month's length, e.g. 2023-02-31 shows as 2023-02-28.
    date.day = std::clamp(entry.Day, 1, editors::DaysInMonth(date.year, date.month));
    return date;
}

void SetEntryDate(TMainte& entry, Date date) {
    entry.Year = date.year - kFirstYear;
    entry.Month = date.month;
    entry.Day = date.day;
}

std::string JoinLines(const std::string& text) {
    std::string joined;
    std::copy_if(text.begin(), text.end(), std::back_inserter(joined),
                 [](char c) { return c != '\r' && c != '\n'; });
    return joined;
}

}  // namespace mbank
