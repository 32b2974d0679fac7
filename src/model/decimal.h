#pragma once
#include <cstdint>
#include <string>

// An exact decimal number. Channel frequencies are held in kilohertz in it,
// so 146.0125 MHz is IntPart 146012, FracPart 5, FracDigits 1.
class TDecimal {
public:
    int32_t Sign = 1;
    int32_t IntPart = 0;
    int32_t FracPart = 0;
    int32_t FracDigits = 0;

    void SetValue(double value);
    double GetValue() const;
    void Assign(const TDecimal& other) { *this = other; }
    bool operator==(const TDecimal&) const = default;

    // Exact conversions to and from the whole hertz the repeater stores.
    static TDecimal FromHertz(int64_t hertz);
    int64_t ToHertz() const;  // truncated toward zero below one hertz

    // "-", the integer part, and "." plus FracDigits zero-padded digits when there are any.
    std::string ToText() const;
    // Reads the ToText form back; false when the text is not such a number.
    static bool FromText(const std::string& text, TDecimal& out);
};

int RoundHalfAway(double x);
int RoundToStep(int value, int step);
double RoundToDecimals(int digits, double x);
std::string SecondsToText(int seconds);
int TextToSeconds(const std::string& text);

// Locale-independent number texts: "." is always the decimal mark.
std::string FormatFixed(double value, int decimals);  // like "%.*f"
bool ParseDouble(const std::string& text, double& out);
bool ParseInt(const std::string& text, int& out);     // whole text, optional sign
// The same for a number a user typed, however many digits it has: a number
// beyond what the type holds is the largest (or lowest) it holds, one too small
// to tell from 0 is 0. Still false for text that is no number.
bool ParseTypedDouble(const std::string& text, double& out);
bool ParseTypedInt(const std::string& text, int& out);
