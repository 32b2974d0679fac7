#pragma once
#include <string>
#include <vector>

// The six front-panel keys: a short (or momentary) and a long press each.
// Short presses may also take the momentary functions, stored as their codes.
namespace pfkey {

inline constexpr int kKeyCount = 6;

// The 35 key functions (long press); the short press adds "Monitor M" and "Test Tone M".
std::vector<std::string> LongItems();
std::vector<std::string> ShortItems();

// Stored short-press value <-> list index. A value the repeater does not know
// opens as the last key function, "Encryption Code".
int ShortIndexFromStored(int stored);
int ShortStoredFromIndex(int index);

// A momentary short press holds the key down, so it leaves no long press.
bool LongPressLocked(int shortIndex);

}  // namespace pfkey
