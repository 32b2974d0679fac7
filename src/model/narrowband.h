#pragma once
#include <functional>
#include <string>
#include <vector>

class TQVmem;

// The FCC narrowbanding rule: from 2011 the program cautions about wide
// channels in the 150-174 MHz and 421-470 MHz bands before a write, and from
// 2013 on it narrows them itself.

// 0 before 2011-01-01, 1 up to 2012-12-31, 2 from 2013-01-01 on.
int NarrowbandPhase(int year, int month, int day);

// Indexes (0-based) of the channels the rule covers: only in an FCC document,
// wide channels whose receive or transmit frequency lies in a caution range,
// both range ends included.
std::vector<int> AffectedChannels(const TQVmem& doc);

// Sets the given channels to narrow.
void NarrowChannels(TQVmem& doc, const std::vector<int>& channels);

inline constexpr const char* kNarrowbandCautionTitle = "Download";

// Phase 1: the question whether to narrow before writing.
inline constexpr const char* kNarrowbandAskText =
    "FCC Rule Caution!\r\n"
    "Your Data includes some Wide Bandwidth CHs in 150 - 174 or 421 - 470 MHz band.\r\n"
    "After Jan.1,2013, you must change their CHs to Narrow Bandwidth.\r\n"
    "Do you change their CHs to Narrow bandwidth automatically, and start Do you start downloading them?\r\n"
    "Yes : It will be change the bandwidth into Narrow and start downloading.\r\n"
    "No : It will start downloading (w/o changing the bandwidth)\r\n";

// Phase 2: the channels were already narrowed; the question whether to write.
inline constexpr const char* kNarrowbandNarrowedText =
    "FCC Rule Caution!\r\n"
    "Your Data includes some Wide Bandwidth CHs in 150 - 174 or 421 - 470 MHz band.\r\n"
    "After Jan.1,2013, you must change their CHs to Narrow Bandwidth.\r\n"
    "So, the Wide bandwidth CHs in your data was changed to Narrow bandwidth automatically.\r\n"
    "Do you start downloading them?\r\n";

// What the caution decided: whether the write goes ahead, and whether it
// narrowed channels of the document (the window then marks it modified and
// reloads its grid, even when the write does not go ahead).
struct NarrowbandOutcome {
    bool write = true;
    bool narrowed = false;
};

// The whole caution before a write. ask shows a Yes/No question (title
// kNarrowbandCautionTitle, warning icon) and returns true for Yes; it is called
// at most once.
NarrowbandOutcome NarrowbandCaution(TQVmem& doc, int phase, const std::function<bool(const char* text)>& ask);
