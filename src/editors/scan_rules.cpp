/*
 * Builds the delay lists as 20 items in half-second steps and converts between their texts and
 * stored tenths. DelayItemIndex finds a stored time by formatting it the same way as the items, so
 * only multiples of 5 from 5 to 100 match; DelayTenths parses an item's text back to tenths.
 */
#include "editors/scan_rules.h"

#include <algorithm>
#include <cstdio>

#include "files/text_rules.h"

namespace scan {
namespace {

constexpr int kDelayStepTenths = 5;
constexpr int kDelayItemCount = 20;

std::string DelayText(int tenths) {
    char buf[32];
    // Splits tenths into whole seconds and one digit: 25 gives "2.5 sec" and 100 gives "10.0 sec".
    std::snprintf(buf, sizeof buf, "%d.%d sec", tenths / 10, tenths % 10);
    return buf;
}

}  // namespace

bool PriorityChannelEnabled(int priorityIndex) { return priorityIndex == kFixedPriority; }

std::vector<std::string> DelayItems() {
    std::vector<std::string> items;
    for (int n = 1; n <= kDelayItemCount; ++n) items.push_back(DelayText(n * kDelayStepTenths));
    return items;
}

int DelayItemIndex(int tenths) {
    if (tenths < 0) return -1;
    const auto items = DelayItems();
    const auto it = std::find(items.begin(), items.end(), DelayText(tenths));
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

int DelayTenths(const std::string& itemText) {
    const std::string number = Trim(itemText.substr(0, itemText.find("sec")));
    const auto mark = number.find('.');
    const std::string whole = DigitsOnly(number.substr(0, mark));
    const std::string fraction = mark == std::string::npos ? "" : DigitsOnly(number.substr(mark + 1));
    const int tenths = fraction.empty() ? 0 : fraction[0] - '0';  // further digits are dropped
    return (whole.empty() ? 0 : std::stoi(whole)) * 10 + tenths;
}

}  // namespace scan
