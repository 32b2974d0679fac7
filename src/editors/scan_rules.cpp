#include "editors/scan_rules.h"

#include <algorithm>
#include <cstdio>

#include "files/text_rules.h"

namespace scan {
namespace {

constexpr int kDelayStepTenths = 5;
constexpr int kDelayItemCount = 20;
constexpr int kMaxChannelDigits = 9;  // beyond any int; longer digit runs clamp high

std::string DelayText(int tenths) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d.%d sec", tenths / 10, tenths % 10);
    return buf;
}

}  // namespace

bool PriorityChannelEnabled(int priorityIndex) { return priorityIndex == kFixedPriority; }

int ParsePriorityChannel(const std::string& text) {
    std::string digits = DigitsOnly(text);
    if (digits.empty()) return kFirstChannel;
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > kMaxChannelDigits) return kLastChannel;
    const int channel = digits.empty() ? 0 : std::stoi(digits);
    return std::clamp(channel, kFirstChannel, kLastChannel);
}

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
