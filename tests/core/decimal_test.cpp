/*
 * Checks the model's numeric helpers: TDecimal's split into sign, integer part, fraction value and
 * fraction-digit count, together with its hertz and text conversions. It also checks rounding with
 * halves away from zero, four-digit seconds texts, strict and saturating number parsing, and the
 * snapping of a frequency to the raster and band edges held in a TQVmem. Table-driven cases keep
 * each input beside its expected result, and every failure names its input.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

#include "model/decimal.h"
#include "model/qvmem.h"

namespace {

// fracPart holds the fraction's digits as an integer and fracDigits their count, so 146000.05 is 5
// with two digits; the sign is kept apart so that -0.5 can have integer part 0.
struct DecimalCase { double value; int sign, intPart, fracPart, fracDigits; };
const DecimalCase kDecimals[] = {
    {146012.5, 1, 146012, 5, 1},
    {-0.5, -1, 0, 5, 1},
    {146000.05, 1, 146000, 5, 2},
    {465000, 1, 465000, 0, 0},
    {0, 1, 0, 0, 0},
};

// SetValue splits the shortest decimal text of the double, so 146012.5 gives fraction 5 with one
// digit, and GetValue gives the same double back.
TEST(Decimal, SetValueSplitsTheShortestText) {
    for (const auto& c : kDecimals) {
        TDecimal d;
        d.SetValue(c.value);
        EXPECT_EQ(d, (TDecimal{c.sign, c.intPart, c.fracPart, c.fracDigits})) << c.value;
        EXPECT_DOUBLE_EQ(d.GetValue(), c.value) << c.value;
    }
}

TEST(Decimal, EqualityCountsFractionDigits) {
    // 1.5 and 1.50 hold the same value but have different digit counts, and equality tells them
    // apart.
    EXPECT_NE((TDecimal{1, 1, 5, 1}), (TDecimal{1, 1, 50, 2}));
}

TEST(Decimal, HertzRoundTripIsExact) {
    // Floating point times 1000 turns some of these into one hertz less.
    for (int64_t hz : {131383004LL, 146012500LL, 465000000LL, 0LL, 1LL, 999LL, 4294967295LL, 136000010LL}) {
        EXPECT_EQ(TDecimal::FromHertz(hz).ToHertz(), hz) << hz;
    }
    // TDecimal counts kilohertz: FromHertz(146012500) is 146012.5, with the fraction's trailing
    // zeros dropped.
    EXPECT_EQ(TDecimal::FromHertz(146012500), (TDecimal{1, 146012, 5, 1}));
    EXPECT_EQ(TDecimal::FromHertz(146000050), (TDecimal{1, 146000, 5, 2}));
}

TEST(Decimal, ToHertzTruncatesBelowOneHertz) {
    // 146012.5129 kHz is 146012512.9 Hz, and the tenth of a hertz is cut rather than rounded.
    EXPECT_EQ((TDecimal{1, 146012, 5129, 4}).ToHertz(), 146012512);
    // The sign applies to the whole value, so -1.5 kHz gives -1500 Hz.
    EXPECT_EQ((TDecimal{-1, 1, 5, 1}).ToHertz(), -1500);
}

struct TextCase { const char* text; bool ok; TDecimal value; };
const TextCase kTexts[] = {
    {"146012.5", true, {1, 146012, 5, 1}},
    {"146000.05", true, {1, 146000, 5, 2}},
    {"-0.5", true, {-1, 0, 5, 1}},
    {"465000", true, {1, 465000, 0, 0}},
    {"465,5", false, {}},
    {"", false, {}},
    {"1.", false, {}},
    {"x1", false, {}},
};

TEST(Decimal, TextFormRoundTrips) {
    for (const auto& c : kTexts) {
        TDecimal d;
        EXPECT_EQ(TDecimal::FromText(c.text, d), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(d, c.value) << c.text;
            // Every accepted text must come back unchanged from ToText.
            EXPECT_EQ(d.ToText(), c.text);
        }
    }
}

TEST(Rounding, HalvesGoAwayFromZero) {
    EXPECT_EQ(RoundHalfAway(2.5), 3);
    EXPECT_EQ(RoundHalfAway(-2.5), -3);
    EXPECT_EQ(RoundHalfAway(2.49), 2);
    // RoundToStep goes to the nearest multiple: 12 is 2 above 10 and 13 is 2 below 15, while 15
    // stays as it is.
    EXPECT_EQ(RoundToStep(12, 5), 10);
    EXPECT_EQ(RoundToStep(13, 5), 15);
    EXPECT_EQ(RoundToStep(15, 5), 15);
    // 1.25 rounded to one decimal goes up to 1.3, the half going away from zero.
    EXPECT_DOUBLE_EQ(RoundToDecimals(1, 1.25), 1.3);
}

TEST(Seconds, TextForms) {
    // Seconds print as four digits of minutes and seconds, so 180 becomes 0300, while typed text
    // uses a colon.
    EXPECT_EQ(SecondsToText(180), "0300");
    EXPECT_EQ(SecondsToText(59), "0059");
    EXPECT_EQ(TextToSeconds("3:00"), 180);
    EXPECT_EQ(TextToSeconds("1:30"), 90);
}

struct NumberCase { const char* text; bool ok; double value; };
const NumberCase kIntegerTexts[] = {
    {"12", true, 12}, {"-5", true, -5}, {"+7", true, 7}, {"2147483647", true, 2147483647},
    {"", false, 0}, {"+", false, 0}, {"-", false, 0}, {"+-5", false, 0}, {"--5", false, 0},
    {" 1", false, 0}, {"1 ", false, 0}, {"0x10", false, 0}, {"1.5", false, 0}, {"99999999999", false, 0},
};
const NumberCase kDecimalTexts[] = {
    {"1.5", true, 1.5}, {"-0.25", true, -0.25}, {"+2", true, 2}, {"146.0125", true, 146.0125},
    {"", false, 0}, {"+-1.5", false, 0}, {"1e3", false, 0}, {"inf", false, 0}, {"1,5", false, 0}, {"1.5x", false, 0},
};

// Typed numbers of any length are numbers: beyond the type, its limit of their sign.
TEST(NumberTexts, TypedNumbersOfAnyLengthSaturate) {
    // 400 nines overflow a double, and 400 zeros after the point make the value underflow to 0.
    const std::string pastDouble(400, '9'), belowDouble = "-0." + std::string(400, '0') + "1";
    // Out-of-range values are accepted and clamped to the type's limit for their sign, so
    // 2147483648 read as an int becomes INT_MAX.
    const struct { std::string text; bool ok; double asDouble; int asInt; } cases[] = {
        {"12", true, 12, 12},
        {"2147483648", true, 2147483648.0, INT_MAX},
        {"-99999999999", true, -99999999999.0, INT_MIN},
        {"+" + pastDouble, true, DBL_MAX, INT_MAX},
        {"-" + pastDouble, true, -DBL_MAX, INT_MIN},
        {belowDouble, true, 0, 0},
        {"1" + pastDouble + "x", false, 0, 0},
        {"+-" + pastDouble, false, 0, 0},
    };
    for (const auto& c : cases) {
        // -99 marks an untouched output: a refused text must leave it as it was.
        double d = -99;
        EXPECT_EQ(ParseTypedDouble(c.text, d), c.ok) << c.text.substr(0, 20);
        EXPECT_EQ(d, c.ok ? c.asDouble : -99) << c.text.substr(0, 20);
        // Texts with a point are not whole numbers, so only the double parser sees them.
        if (c.text.find('.') != std::string::npos) continue;  // no whole number
        int i = -99;
        EXPECT_EQ(ParseTypedInt(c.text, i), c.ok) << c.text.substr(0, 20);
        EXPECT_EQ(i, c.ok ? c.asInt : -99) << c.text.substr(0, 20);
    }
}

TEST(NumberTexts, WholeTextWithAtMostOneSign) {
    // The strict parsers refuse what the typed ones clamp: 99999999999 is beyond int and fails
    // here.
    for (const auto& c : kIntegerTexts) {
        int value = -99;
        EXPECT_EQ(ParseInt(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? static_cast<int>(c.value) : -99) << c.text;  // untouched when refused
    }
    for (const auto& c : kDecimalTexts) {
        double value = -99;
        EXPECT_EQ(ParseDouble(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : -99) << c.text;
    }
}

struct SnapCase { int step; long long hzIn; long long hzOut; };
// The band edges come from the document set up below, 136 MHz and 174 MHz.
const SnapCase kSnap[] = {
    {0, 146012500, 146012500},  // a multiple of 6.25 kHz stays
    {0, 146013000, 146015000},
    {1, 146013700, 146012500},
    {0, 146010000, 146010000},
    {0, 200000000, 174000000},  // above the band: the upper edge
    {0, 100000000, 136000000},  // below: the lower edge
};

TEST(Snap, ToRasterAndBand) {
    TQVmem doc;
    doc.BandLowerEdge = 136000000;
    doc.BandUpperEdge = 174000000;
    for (const auto& c : kSnap) {
        doc.ChannelStep = c.step;
        EXPECT_EQ(SnapHertz(doc, c.hzIn), c.hzOut) << c.hzIn;
        // SnapFrequency takes kilohertz and must agree with SnapHertz on the same frequency.
        EXPECT_DOUBLE_EQ(SnapFrequency(doc, c.hzIn / 1000.0), c.hzOut / 1000.0) << c.hzIn;
    }
}

}  // namespace
