#pragma once
#include <span>
#include <string>

// The eight programmable I/O lines. Each is stored as a pair (flag, function
// number) that folds the momentary inputs and the output polarity into the list.
namespace pio {

inline constexpr int kLineCount = 8;

// Indexes in the I/O function list.
inline constexpr int kBin0 = 29;          // "CW Message Bin 0"
inline constexpr int kBin2 = 31;          // "CW Message Bin 2"
inline constexpr int kBinTrig = 32;       // "CW Message Bin Trig"
inline constexpr int kMonitorM = 80;      // stored as function 0, flag 1
inline constexpr int kTestToneM = 81;     // stored as function 1, flag 1
inline constexpr int kFirstOutput = 82;   // "Remote Enb": outputs carry "Active H"

inline constexpr const char* kBinTrigMessage =
    "Please choose \"CW Message Bin Trig\",\r\nwhen you choose \"CW Message Bin (0-2)\"";

struct Line {
    int index = 0;      // in the I/O function list; -1 when the stored pair names none
    bool high = false;  // "Active H"
    bool operator==(const Line&) const = default;
};

struct StoredLine {
    int flag = 0;
    int function = 0;
    bool operator==(const StoredLine&) const = default;
};

Line LineFromStored(StoredLine stored);
StoredLine StoredFromLine(Line line);

// Only output functions have a polarity.
bool HighEnabled(int index);

// The binary CW message lines need a trigger line: the warning text, or "" when fine.
std::string CheckBinaryRule(std::span<const int> indexes);

}  // namespace pio
