#pragma once
#include <string>
#include <vector>

// Scanning: the priority channel and the half-second delay lists.
namespace scan {

inline constexpr int kFixedPriority = 1;  // "Fixed": the only type with its own channel
inline constexpr int kFirstChannel = 1;
inline constexpr int kLastChannel = 32;

// The channel field counts only for a fixed priority channel.
bool PriorityChannelEnabled(int priorityIndex);

// "0.5 sec" .. "10.0 sec", the items of the drop-out delay and TX dwell boxes.
std::vector<std::string> DelayItems();

// The item showing a stored time in tenths of a second, or -1 when none does.
int DelayItemIndex(int tenths);

// Tenths of a second from an item's text up to "sec" ("2.5 sec" gives 25);
// the mark is always ".", whatever the locale.
int DelayTenths(const std::string& itemText);

}  // namespace scan
