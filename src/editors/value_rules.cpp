/*
 * Builds the parse, display and bare-text functions of each kind of value field: decimal, whole
 * number, mm:ss timer and kHz frequency. Every parser removes the unit, reads the number, clamps
 * it to the rule's range and rounds it to the field's step. As a result, the value kept is the
 * value shown. The rules capture their arguments by value, so a ValueRule can outlive the call
 * that made it. Frequencies also read the document's ChannelStep and snap to the channel raster.
 */
#include "editors/value_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "files/text_rules.h"
#include "model/decimal.h"
#include "model/qvmem.h"

namespace editors {

namespace {

// A hertz value that is a multiple of this raster is never moved by SnapToRaster, whatever the
// channel step.
constexpr long long kRasterHz = 6250;
constexpr const char* kKilohertz = "kHz";
// Indexed by channel step; every channel step other than 1 uses the first entry, 5000 Hz.
constexpr long long kStepHz[] = {5000, 2500};

double Clamp(double v, double min, double max) { return std::min(std::max(v, min), max); }

std::string WithUnit(const std::string& number, const std::string& unit) {
    return unit.empty() ? number : number + " " + unit;
}

double RoundHalfAwayTo(double value, double step) {
    const double q = value / step;
    // With step 5: 7.5 gives q 1.5, which becomes 2 and so 10; -7.5 gives q -1.5, which becomes -2
    // and so -10.
    return (q >= 0 ? std::floor(q + 0.5) : std::ceil(q - 0.5)) * step;
}

// The number a decimal field's text holds before its unit, "," or "." as mark; 0 for no number.
double DecimalBeforeUnit(const std::string& text, const std::string& unit) {
    std::string clean;
    double v = 0;
    return DecimalText(WithoutUnit(text, unit), clean) && ParseTypedDouble(clean, v) ? v : 0.0;
}

}  // namespace

std::string ShortestText(double value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, res.ptr);
    // to_chars gives the shortest text that reads back to the same double. A negative zero would
    // print as "-0", so it is shown as "0".
    return text == "-0" ? "0" : text;
}

std::string WithoutUnit(const std::string& text, const std::string& unit) {
    if (unit.empty()) return text;
    const auto at = text.find(unit);
    // Only the first occurrence of the unit is searched for. "12.5 V" with unit "V" leaves "12.5 "
    // with its space; WholeValue trims it off.
    return at == std::string::npos ? text : text.substr(0, at);
}

std::string Filtered(const std::string& text, CharFilter filter) {
    if (!filter) return text;
    std::string out;
    for (char c : text)
        if (c != 8 && filter(c)) out += filter(c);
    return out;
}

ValueRule DecimalValue(double min, double max, int decimals, const std::string& unit) {
    ValueRule rule;
    rule.min = min;
    rule.max = max;
    rule.unit = unit;
    rule.filter = keys::DecimalKey;
    rule.parse = [=](const std::string& text, const TQVmem&) {
        // An emptied field gives 0 before clamping, so it holds 0 even when min is above 0.
        if (text.empty()) return 0.0;
        // With range 0 to 20 and one decimal, "12.34 V" reads as 12.34 and is stored as 12.3.
        return RoundToDecimals(decimals, Clamp(DecimalBeforeUnit(text, unit), min, max));
    };
    rule.display = [=](double v) { return WithUnit(FormatFixed(v, decimals), unit); };
    rule.bare = [](double v) { return ShortestText(v); };
    return rule;
}

ValueRule WholeValue(int min, int max, const std::string& unit, WholeOptions options) {
    ValueRule rule;
    rule.min = min;
    rule.max = max;
    rule.unit = unit;
    rule.filter = keys::DigitKey;
    rule.parse = [=](const std::string& typed, const TQVmem&) {
        std::string text = Trim(WithoutUnit(typed, unit));
        if (options.dropNonDigits) text = DigitsOnly(text);
        int n = 0;
        // Text that is not a number falls back to min or 0 before clamping. With min 10 and
        // dropNonDigits set, "abc" becomes "" and so 10.
        double v = ParseTypedInt(text, n) ? n : (options.invalid == WholeInvalid::Minimum ? min : 0);
        v = Clamp(v, min, max);
        // Rounding comes after clamping: with step 5, 47 gives q 9.4 and is stored as 45.
        if (options.step > 0) v = RoundHalfAwayTo(v, options.step);
        return v;
    };
    rule.display = [=](double v) { return WithUnit(std::to_string(RoundHalfAway(v)), unit); };
    rule.bare = [](double v) { return std::to_string(RoundHalfAway(v)); };
    return rule;
}

ValueRule MinutesValue(int maxDigits, int stepSeconds) {
    constexpr int kSecondsOnly = 60;  // up to this the digits are seconds alone
    ValueRule rule;
    rule.min = 0;
    // The digit limit read as mm:ss and turned into seconds: 6000 gives 60 * 60 + 0 = 3600.
    rule.max = maxDigits / 100 * 60 + maxDigits % 100;  // seconds
    rule.filter = keys::DigitKey;
    rule.parse = [=, max = rule.max](const std::string& text, const TQVmem&) {
        int n = 0;
        if (!ParseTypedInt(DigitsOnly(text), n)) n = 0;
        n = std::clamp(n, 0, maxDigits);
        // The digit number itself is rounded before it is read as minutes and seconds. With step
        // 5, "547" becomes 545, which is 5:45.
        n = static_cast<int>(RoundHalfAwayTo(n, stepSeconds));
        // "45" is 45 seconds; "90" is over 60, so it becomes 0 * 60 + 90 = 90 seconds, which is
        // 01:30.
        if (n <= kSecondsOnly) return static_cast<double>(n);
        // Seconds of 60 and more carry; past the last minute they stop at its end (59:75 is 60:00).
        return std::min(static_cast<double>(n / 100 * 60 + n % 100), max);
    };
    rule.display = [](double v) {
        const int s = RoundHalfAway(v);
        char buf[32];
        // 345 seconds shows as "05:45".
        std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60, s % 60);
        return std::string(buf);
    };
    rule.bare = [](double v) {
        const int s = RoundHalfAway(v);
        // Back to the typed digit form, so parsing the bare text gives the same seconds again: 345
        // gives 545, and 90 gives 130.
        return std::to_string(s / 60 * 100 + s % 60);
    };
    return rule;
}

long long SnapToRaster(long long hertz, int channelStep) {
    const long long step = kStepHz[channelStep == 1 ? 1 : 0];
    // With channel step 0, 145006250 Hz is not a multiple of 5000 but is a multiple of 6250, so it
    // stays.
    if (hertz % step == 0 || hertz % kRasterHz == 0) return hertz;
    // 145003000 Hz with step 5000 gives q 29000.6, which moves it to 145005000.
    return static_cast<long long>(RoundHalfAwayTo(static_cast<double>(hertz), static_cast<double>(step)));
}

ValueRule FrequencyValue(double minKhz, double maxKhz, int decimals) {
    ValueRule rule = DecimalValue(minKhz, maxKhz, decimals, kKilohertz);
    // This parser replaces the one DecimalValue made. It clamps in kHz, converts to whole hertz
    // with llround, snaps with the document's channel step, and returns kHz. For example, "145003
    // kHz" becomes 145005.
    rule.parse = [=](const std::string& text, const TQVmem& doc) {
        if (text.empty()) return 0.0;
        const long long hz = std::llround(Clamp(DecimalBeforeUnit(text, kKilohertz), minKhz, maxKhz) * 1000.0);
        // The snapped value is not rounded to the shown decimals here; display formats it with
        // them.
        return static_cast<double>(SnapToRaster(hz, doc.ChannelStep)) / 1000.0;
    };
    return rule;
}

}  // namespace editors
