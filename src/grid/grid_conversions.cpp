/*
 * Turns text typed or pasted into a grid cell into the text the cell keeps, and filters single
 * keys by the column's edit kind. ConvertTyped picks the converter by column, and each converter
 * clamps or rounds input instead of rejecting it. EditorPasteText runs pasted text through
 * AcceptKey. PresetSquelchLevel reads a squelch level for a frequency from the document's
 * adjustment tables.
 */
#include "grid/grid_conversions.h"

#include <algorithm>
#include <cstdio>

#include "files/text_rules.h"
#include "grid/channel_cells.h"
#include "model/decimal.h"
#include "grid/grid_columns.h"
#include "model/qvmem.h"

namespace grid {

namespace {

// Digits beyond what an int holds still mean "very large", not "unreadable".
constexpr int kLargeEntry = 1000000000;
// Keeps raster arithmetic within an int whatever is pasted.
constexpr long long kHighestEnteredHertz = 9999999999LL;

// When no digits remain, value stays 0 and ends at low (5 for CW speed). Digits too long to parse
// become kLargeEntry and end at high, so squelch "300" or a very long number gives 255.
int IntegerEntry(const std::string& text, int low, int high, int step) {
    const std::string digits = DigitsOnly(text);
    int value = 0;
    if (!digits.empty() && !ParseInt(digits, value)) value = kLargeEntry;
    value = std::min(value, kLargeEntry);
    if (step) value = RoundToStep(value, step);
    return std::clamp(value, low, high);
}

// Unreadable text becomes 0.0. The value is clamped to 0-10 and kept to one decimal, so "12" gives
// "10.0".
std::string DecimalEntry(const std::string& text) {
    std::string cleaned;
    double value = 0;
    if (!DecimalText(text, cleaned) || !ParseTypedDouble(cleaned, value)) value = 0;
    value = RoundToDecimals(1, std::clamp(value, 0.0, 10.0));
    return FormatFixed(value, 1);
}

}  // namespace

long long EnteredFrequencyHertz(const std::string& text, const TQVmem& doc) {
    std::string cleaned;
    long long hertz = 0;
    if (!DecimalText(text, cleaned) || !MegahertzTextToHertz(cleaned, hertz)) hertz = 0;
    hertz = std::min(hertz, kHighestEnteredHertz);
    // A document whose band edges were never set (both 0) must not squeeze every entry to 0 Hz.
    if (doc.BandLowerEdge != 0 || doc.BandUpperEdge != 0) return SnapHertz(doc, hertz);
    // Without band edges, the raster is 2500 Hz when ChannelStep is 1 and 5000 Hz otherwise. A
    // value on that raster, or on a multiple of 6250 Hz, is kept. For example, 146013000 at 5000
    // Hz leaves a remainder of 3000 and is not a multiple of 6250, so 29202.6 steps round to
    // 29203, giving 146015000.
    const long long step = doc.ChannelStep == 1 ? 2500 : 5000;
    if (hertz % step != 0 && hertz % 6250 != 0) hertz = RoundHalfAway(static_cast<double>(hertz) / step) * step;
    return hertz;
}

std::string IntervalEntry(const std::string& text) {
    const std::string time = TimeText(text);
    const auto colon = time.find(':');
    int minutes = 0, seconds = 0;
    ParseInt(time.substr(0, colon), minutes);
    ParseInt(time.substr(colon + 1, 2), seconds);
    // Worked example: 25 s gives 30 and 24 s gives 20; 55 s gives 60, which the carry below turns
    // into a whole minute.
    seconds = (seconds + 5) / 10 * 10;  // halves up
    if (seconds >= 60) {
        minutes += seconds / 60;
        seconds %= 60;
    }
    if (minutes >= 90) {
        minutes = 90;
        seconds = 0;
    }
    // The result always lies between 00:30 and 90:00. For example, "0:12" rounds to 10 s and is
    // then raised to 30 s.
    if (minutes == 0 && seconds < 30) seconds = 30;
    return IntervalText(minutes * 60 + seconds);
}

std::string ConvertTyped(int col, const std::string& text, const TQVmem& doc) {
    switch (col) {
        case Column::Receive:
        case Column::Transmit: return HertzToMegahertzText(EnteredFrequencyHertz(text, doc));
        case Column::Squelch: return std::to_string(IntegerEntry(text, 0, 255, 0));
        case Column::CwId: return CwText(text);
        case Column::CwSpeed: return std::to_string(IntegerEntry(text, 5, 50, 0));
        case Column::CwInterval: return IntervalEntry(text);
        case Column::CwModDelay: return std::to_string(IntegerEntry(text, 0, 3000, 10));
        case Column::CwTxDelay: return DecimalEntry(text);
        case Column::CwModFrequency: return std::to_string(IntegerEntry(text, 400, 2000, 10));
        // Columns without typed entry pass the text through unchanged.
        default: return text;
    }
}

char AcceptKey(int col, char c) {
    const auto code = static_cast<unsigned char>(c);
    // Control characters and DEL are refused for every column. A '\0' result means the key is
    // dropped, which EditorPasteText relies on when it skips such keys.
    if (code < 32 || code == 127) return '\0';
    switch (ColumnAt(col).kind) {
        case kInteger: return keys::DigitKey(c);
        case kTime: return keys::TimeKey(c);
        case kDecimal: return keys::DecimalKey(c);
        case kFrequency: return keys::ListKey(c);
        case kCwText: {
            const char accepted = keys::CwKey(c);
            // CW text is kept in upper case, so an accepted lower-case letter is shifted to its
            // capital.
            return accepted >= 'a' && accepted <= 'z' ? static_cast<char>(accepted - 'a' + 'A') : accepted;
        }
        default: return '\0';
    }
}

std::string EditorPasteText(int col, const std::string& text) {
    std::string accepted;
    for (char c : text)
        if (const char k = AcceptKey(col, c)) accepted += k;
    return accepted;
}

// Reads the level from the wide or narrow table at the points of AdjustFreqs1. An exact point
// match takes that point's level; otherwise the first segment whose upper point lies above f is
// interpolated linearly, truncated toward zero. For example, points at 400 and 410 MHz with levels
// 100 and 120 give 110 at 405 MHz. When no later point exceeds f, the last level stands.
int PresetSquelchLevel(const TQVmem& doc, long long f, bool wide) {
    const TFreqs& points = doc.AdjustFreqs1;
    const TFreqs& levels = wide ? doc.SquelchLevelWide : doc.SquelchLevelNarrow;
    const int last = TFreqs::Count() - 1;
    int level = levels.Items(last).Value;
    for (int k = 0; k <= last; ++k) {
        const long long at = points.Items(k).Value;
        if (at == f) {
            level = levels.Items(k).Value;
            break;
        }
        if (k == last || points.Items(k + 1).Value <= f) continue;
        const long long span = points.Items(k + 1).Value - at;
        const int rise = levels.Items(k + 1).Value - levels.Items(k).Value;
        // Two equal points (an unadjusted table) give no slope to follow.
        level = levels.Items(k).Value;
        if (span != 0) level += static_cast<int>(static_cast<double>(f - at) / static_cast<double>(span) * rise);
        break;
    }
    return std::clamp(level, 0, 255);  // an 8-bit level, also when extrapolated below the first point
}

}  // namespace grid
