/*
 * Converts between the COM_PORT text and a port name: a bare number reads as COMn and COMn writes
 * back as that number, while every other text passes through, trimmed on reading and as it is on
 * writing.
 */
#include "session/port_setting.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Trim(const std::string& text) {
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    // base() points just past the last non-blank; for an all-blank text first is end, first < last
    // fails and "" results.
    auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

bool AllDigits(const std::string& text) {
    // At most nine digits, so std::stoi cannot overflow an int.
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::string PortFromSetting(const std::string& value) {
    const std::string text = Trim(value);
    if (text.empty()) return "COM1";
    // stoi drops leading zeros: " 05 " becomes "COM5".
    if (AllDigits(text)) return "COM" + std::to_string(std::stoi(text));
    return text;
}

std::string PortSettingText(const std::string& port) {
    // Only the plain form COMn becomes n: "COM05" read back from "5" would be
    // another name than the one the user gave.
    if (port.size() > 3 && port.compare(0, 3, "COM") == 0 && AllDigits(port.substr(3))) {
        const std::string number = std::to_string(std::stoi(port.substr(3)));
        // "COM5" gives "5"; "COM05" gives "5", which differs from "05", so it is written as
        // "COM05".
        if (port.compare(3, std::string::npos, number) == 0) return number;
    }
    return port;
}
