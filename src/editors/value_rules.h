#pragma once
#include <functional>
#include <string>

class TQVmem;

// How a value field (an edit box holding a number) reads what was typed and
// shows what it holds. A value is kept in the unit the user sees (volts,
// seconds, hertz); the field's load/store functions convert to the stored form.
namespace editors {

using CharFilter = char (*)(char);  // the character to accept, or '\0' to drop it

struct ValueRule {
    double min = 0;
    double max = 0;
    std::string unit;             // "V", "sec", "Hz"; dropped from typed text before parsing
    CharFilter filter = nullptr;  // keys a user may type
    // Typed (or shown) text to the value: clamped, rounded to the field's step.
    std::function<double(const std::string& text, const TQVmem& doc)> parse;
    std::function<std::string(double value)> display;  // display mode: "12.5 V"
    std::function<std::string(double value)> bare;     // edit mode: "12.5"
};

// Decimal field: empty text gives 0 (no clamping); "," and "." are both the
// decimal mark; other text gives 0; then clamped to [min, max] and rounded to
// the shown decimals, halves away from zero, so the value is what is shown.
ValueRule DecimalValue(double min, double max, int decimals, const std::string& unit);

// What a whole-number field does with text that is not a whole number.
enum class WholeInvalid { Minimum, Zero };

struct WholeOptions {
    int step = 0;                 // 0: none; else rounded to a multiple, halves away from zero
    bool dropNonDigits = true;    // every character that is not a digit is dropped first
    WholeInvalid invalid = WholeInvalid::Minimum;
};

// Whole-number field shown "%d %s" (no unit: the bare number).
ValueRule WholeValue(int min, int max, const std::string& unit, WholeOptions options = {});

// Minutes-and-seconds timer shown "mm:ss", held in seconds. The digits are read as
// minutes followed by two digits of seconds (0545 is 5:45); a number of 60 or less
// is seconds alone. The number is clamped to [0, maxDigits] and rounded to a
// multiple of stepSeconds first; seconds of 60 or more carry into the minutes,
// and the time stops at maxDigits read as mm:ss (6000 is 60:00).
ValueRule MinutesValue(int maxDigits, int stepSeconds);

// Frequency in kHz, shown with `decimals` decimals and "kHz". Snapped in hertz to
// the channel raster of the document (see SnapToRaster) after clamping.
ValueRule FrequencyValue(double minKhz, double maxKhz, int decimals);

// A hertz value that is a multiple of the channel step or of 6250 Hz stays; any
// other moves to the nearest multiple of the channel step (5000 Hz for channel
// step 0, 2500 Hz for 1), halves away from zero.
long long SnapToRaster(long long hertz, int channelStep);

// The shortest decimal text of a number ("12.5", "160", "0.05").
std::string ShortestText(double value);

// Text with the unit and everything after it removed.
std::string WithoutUnit(const std::string& text, const std::string& unit);

// The typed characters the filter lets through (Backspace never reaches text).
std::string Filtered(const std::string& text, CharFilter filter);

}  // namespace editors
