#pragma once
#include <string>

struct TMainte;

// The message bank: five dated service notes, shown newest page first.
namespace mbank {

inline constexpr int kPageCount = 5;
inline constexpr int kComment1Length = 16;
inline constexpr int kComment2Length = 109;
inline constexpr int kFirstYear = 2000;  // entries keep the year as two digits
inline constexpr int kLastYear = 2099;

// Page "No. 1" shows the last entry of the list, page "No. 5" the first.
int EntryOfPage(int page);

struct Date {
    int year = kFirstYear, month = 1, day = 1;
    bool operator==(const Date&) const = default;
};

// The entry's date for the picker: a stored day the calendar does not have is
// moved to the nearest day it has, within 2000-01-01 .. 2099-12-31.
Date DateOfEntry(const TMainte& entry);
void SetEntryDate(TMainte& entry, Date date);

// Comment 2 is one line in the repeater: line breaks are dropped, the lines joined.
std::string JoinLines(const std::string& text);

}  // namespace mbank
