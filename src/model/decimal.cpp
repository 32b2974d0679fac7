/*
 * Holds exact decimal numbers as a sign, an integer part and a fraction kept as digits plus a
 * digit count, and converts them to and from doubles, whole hertz and text. It also provides
 * rounding helpers, minute and second conversion, and locale-independent number parsing. ToText is
 * the common form: GetValue reads it back as a double and FromText accepts it. The four Parse
 * functions share two readers that differ only in whether an out-of-range number is refused or
 * clamped.
 */
#include "model/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

void TDecimal::SetValue(double value) {
    *this = TDecimal{};
    if (value == 0.0 || std::isnan(value)) return;
    if (value < 0) Sign = -1;

    // Shortest text with up to 15 significant digits, never in exponent form.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::general, 15);
    std::string text(buf, res.ptr);
    // General format switches to exponent form for very small or large magnitudes. Fixed form with
    // nine decimals is used instead, with trailing zeros and a bare dot trimmed, so 1e-05 becomes
    // 0.00001 (IntPart 0, FracPart 1, FracDigits 5).
    if (text.find('e') != std::string::npos) {
        res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, 9);
        text.assign(buf, res.ptr);
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    const auto dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    std::from_chars(whole.data(), whole.data() + whole.size(), IntPart);
    if (dot != std::string::npos) {
        // The digit count keeps the fraction's leading zeros: 146012.05 gives FracPart 5 with
        // FracDigits 2.
        std::string frac = text.substr(dot + 1);
        if (frac.size() > 9) frac.resize(9);  // an int32 holds nine digits
        FracDigits = static_cast<int32_t>(frac.size());
        std::from_chars(frac.data(), frac.data() + frac.size(), FracPart);
    }
    if (IntPart < 0) IntPart = -IntPart;
}

double TDecimal::GetValue() const {
    // Read back through the decimal text, so the nearest double is returned.
    const std::string t = ToText();
    double v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

TDecimal TDecimal::FromHertz(int64_t hertz) {
    TDecimal d;
    if (hertz < 0) {
        d.Sign = -1;
        hertz = -hertz;
    }
    // Whole thousands become kilohertz and the remaining hertz become the fraction, with trailing
    // zeros stripped. For example, 146012500 gives frac 500, then 50 and 5, so IntPart 146012,
    // FracPart 5, FracDigits 1.
    d.IntPart = static_cast<int32_t>(hertz / 1000);
    int32_t frac = static_cast<int32_t>(hertz % 1000);
    int32_t digits = 3;
    while (digits > 0 && frac % 10 == 0) {
        frac /= 10;
        --digits;
    }
    if (frac == 0) digits = 0;
    d.FracPart = frac;
    d.FracDigits = digits;
    if (d.IntPart == 0 && frac == 0) d.Sign = 1;
    return d;
}

int64_t TDecimal::ToHertz() const {
    int64_t frac = FracPart;
    int digits = FracDigits;
    // Scale the fraction to exactly three digits, dropping anything below a hertz.
    for (; digits > 3; --digits) frac /= 10;
    for (; digits < 3; ++digits) frac *= 10;
    // 146012 kHz with FracPart 5 and FracDigits 1 gives 146012500. FracDigits 5 with FracPart
    // 12345 scales down to 123. The sign is applied last, so negatives also truncate toward zero.
    const int64_t hertz = static_cast<int64_t>(IntPart) * 1000 + frac;
    return Sign < 0 ? -hertz : hertz;
}

std::string TDecimal::ToText() const {
    std::string t = Sign < 0 ? "-" : "";
    t += std::to_string(IntPart);
    if (FracDigits > 0) {
        std::string frac = std::to_string(FracPart);
        // Padding to FracDigits restores leading zeros that FracPart cannot hold: FracPart 5 with
        // FracDigits 3 prints .005.
        if (static_cast<int>(frac.size()) < FracDigits) frac.insert(0, FracDigits - frac.size(), '0');
        t += "." + frac;
    }
    return t;
}

// Accepts an optional '-', at least one digit, then optionally a dot and one to nine digits; '+',
// spaces, .5 and 1. are refused. An integer part beyond int32 fails in from_chars. out is written
// only on success.
bool TDecimal::FromText(const std::string& text, TDecimal& out) {
    TDecimal d;
    std::string_view s = text;
    if (!s.empty() && s.front() == '-') {
        d.Sign = -1;
        s.remove_prefix(1);
    }
    const auto dot = s.find('.');
    const std::string_view whole = s.substr(0, dot);
    if (whole.empty()) return false;
    for (char c : whole)
        if (c < '0' || c > '9') return false;
    if (std::from_chars(whole.data(), whole.data() + whole.size(), d.IntPart).ec != std::errc{}) return false;
    if (dot != std::string_view::npos) {
        const std::string_view frac = s.substr(dot + 1);
        if (frac.empty() || frac.size() > 9) return false;
        for (char c : frac)
            if (c < '0' || c > '9') return false;
        std::from_chars(frac.data(), frac.data() + frac.size(), d.FracPart);
        d.FracDigits = static_cast<int32_t>(frac.size());
    }
    out = d;
    return true;
}

int RoundHalfAway(double x) {
    // Truncating after adding or subtracting one half rounds halves away from zero: 2.5 gives 3,
    // -2.5 gives -3.
    return x >= 0 ? static_cast<int>(x + 0.5) : static_cast<int>(x - 0.5);
}

int RoundToStep(int value, int step) {
    // A zero step returns value unchanged rather than dividing by zero. With step 5, value 7 gives
    // 1.4, so 5, and value 8 gives 1.6, so 10.
    if (step == 0 || value % step == 0) return value;
    return RoundHalfAway(static_cast<double>(value) / step) * step;
}

double RoundToDecimals(int digits, double x) {
    const double scale = std::pow(10.0, digits);
    // digits 2 with 3.14159 gives 314.159, rounded to 314, then divided back to 3.14.
    return RoundHalfAway(x * scale) / scale;
}

std::string SecondsToText(int seconds) {
    char buf[32];
    // 125 seconds gives 0205: two-digit minutes and seconds, no separator.
    std::snprintf(buf, sizeof buf, "%02d%02d", seconds / 60, seconds % 60);
    return buf;
}

int TextToSeconds(const std::string& text) {
    const auto colon = text.find(':');
    int minutes = 0, seconds = 0;
    // Without a colon the whole text is minutes; a part that fails to parse stays 0. So 2:05 gives
    // 125 and 3 gives 180.
    ParseInt(text.substr(0, colon), minutes);
    if (colon != std::string::npos) ParseInt(text.substr(colon + 1), seconds);
    return minutes * 60 + seconds;
}

std::string FormatFixed(double value, int decimals) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return std::string(buf, res.ptr);
}

namespace {

// "+-5" carries two signs: no number.
bool SignAfterPlus(const std::string& text) { return text.size() >= 2 && text[0] == '+' && text[1] == '-'; }

// What to make of a well-formed number that its type cannot hold.
enum class OutOfRange { Refuse, Saturate };

bool ReadDouble(const std::string& text, double& out, OutOfRange beyond) {
    // Needed because once the '+' is skipped, the '-' stands at begin and would pass the character
    // check.
    if (SignAfterPlus(text)) return false;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+') ++begin;
    // Plain decimal notation only: no exponent, no "inf" or "nan".
    for (const char* p = begin; p != end; ++p)
        if (!((*p >= '0' && *p <= '9') || *p == '.' || (*p == '-' && p == begin))) return false;
    double v = 0;
    auto res = std::from_chars(begin, end, v, std::chars_format::fixed);
    if (begin == end || res.ptr != end) return false;
    if (res.ec == std::errc::result_out_of_range && beyond == OutOfRange::Saturate) {
        // Too large when a whole digit is not 0; otherwise too small to be told from 0.
        const bool negative = *begin == '-';
        const char* dot = std::find(begin, end, '.');
        // Any nonzero digit before the dot means overflow, giving the largest double; otherwise
        // the value underflowed and becomes 0, carrying the text's sign.
        const bool large = std::any_of(begin, dot, [](char c) { return c >= '1' && c <= '9'; });
        const double limit = large ? std::numeric_limits<double>::max() : 0.0;
        out = negative ? -limit : limit;
        return true;
    }
    if (res.ec != std::errc{}) return false;
    out = v;
    return true;
}

bool ReadInt(const std::string& text, int& out, OutOfRange beyond) {
    if (SignAfterPlus(text)) return false;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars accepts '-' but not '+', so one '+' is skipped here. SignAfterPlus keeps that
    // skip from turning +-5 into -5.
    if (begin != end && *begin == '+') ++begin;
    int v = 0;
    auto res = std::from_chars(begin, end, v);
    if (begin == end || res.ptr != end) return false;
    if (res.ec == std::errc::result_out_of_range && beyond == OutOfRange::Saturate) {
        // 99999999999 becomes INT_MAX, and -99999999999 becomes INT_MIN.
        out = *begin == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        return true;
    }
    if (res.ec != std::errc{}) return false;
    out = v;
    return true;
}

}  // namespace

bool ParseDouble(const std::string& text, double& out) { return ReadDouble(text, out, OutOfRange::Refuse); }

bool ParseInt(const std::string& text, int& out) { return ReadInt(text, out, OutOfRange::Refuse); }

bool ParseTypedDouble(const std::string& text, double& out) { return ReadDouble(text, out, OutOfRange::Saturate); }

bool ParseTypedInt(const std::string& text, int& out) { return ReadInt(text, out, OutOfRange::Saturate); }
