#include <gtest/gtest.h>

#include "grid_fixture.h"
#include "grid/grid_conversions.h"

namespace {

using grid::ConvertTyped;

struct ConvertCase { int col; const char* typed; const char* shown; };

const ConvertCase kConversions[] = {
    // Frequencies: raster of 5 kHz or 6.25 kHz, band 136-174 MHz.
    {4, "146.5213", "146.52000"},
    {4, "146.50625", "146.50625"},
    {4, "146,0125", "146.01250"},
    {5, "146.0130", "146.01500"},
    {4, "146.0175", "146.02000"},  // 29203.5 steps: halves away from zero
    {4, "100", "136.00000"},
    {4, "200", "174.00000"},
    {4, "abc", "136.00000"},       // unreadable counts as 0
    {4, "14 6", "136.00000"},
    {4, "0000000146.0125", "146.01250"},  // leading zeros are no reason to refuse
    {4, "1000000000", "174.00000"},       // more whole digits than a frequency: the upper edge
    {5, "000000000000000000000000000000146.02", "146.02000"},
    {5, "123456789012345678901234567890", "174.00000"},
    // Integers
    {34, "3", "5"},
    {34, "51", "50"},
    {36, "1234", "1230"},
    {36, "1235", "1240"},
    {36, "9999", "3000"},
    {38, "100", "400"},
    {38, "1995", "2000"},
    {29, "300", "255"},
    {29, "", "0"},
    {29, "99999999999999", "255"},  // too long for an int is still large
    // Interval
    {35, "1:05", "01:10"},
    {35, "0:10", "00:30"},
    {35, "95:00", "90:00"},
    {35, "1:58", "02:00"},
    {35, "89:58", "90:00"},
    {35, "130", "01:30"},
    {35, "2:75", "03:20"},
    {35, "x", "00:30"},
    // Decimal
    {37, "12", "10.0"},
    {37, "0.25", "0.3"},
    {37, "2,5", "2.5"},
    {37, "-1", "0.0"},
    // CW text
    {33, "AB##C#", "AB#C"},
};

TEST(GridConversions, TypedValuesAreCorrectedNotRefused) {
    const TQVmem doc = GridTestDocument();
    for (const auto& c : kConversions) EXPECT_EQ(ConvertTyped(c.col, c.typed, doc), c.shown) << c.col << " " << c.typed;
}

TEST(GridConversions, NarrowRasterWithTwoAndAHalfKilohertz) {
    TQVmem doc = GridTestDocument();
    doc.ChannelStep = 1;
    EXPECT_EQ(ConvertTyped(4, "146.0137", doc), "146.01250");
    EXPECT_EQ(ConvertTyped(4, "146.0138", doc), "146.01500");
}

TEST(GridConversions, BandEdgesClampUnlessBothAreUnset) {
    struct EdgeCase { int lower; int upper; const char* typed; const char* shown; };
    const EdgeCase kEdges[] = {
        {0, 0, "146.5213", "146.52000"},                 // never set: the entry stays
        {0, 174000000, "200", "174.00000"},              // only the upper edge set
        {0, 174000000, "146.5213", "146.52000"},
        {136000000, 0, "146.5", "136.00000"},            // only the lower edge set
        {400000000, 136000000, "146.5", "400.00000"},    // edges crossed: the lower edge wins
        {146000000, 146000000, "150", "146.00000"},      // a one-frequency band
    };
    for (const auto& c : kEdges) {
        TQVmem doc;
        doc.SetDefaults();
        doc.BandLowerEdge = c.lower;
        doc.BandUpperEdge = c.upper;
        EXPECT_EQ(ConvertTyped(4, c.typed, doc), c.shown) << c.lower << "-" << c.upper << " " << c.typed;
    }
}

struct KeyCase { int col; char typed; char accepted; };
const KeyCase kKeys[] = {
    {29, '7', '7'}, {29, 'a', '\0'}, {29, '.', '\0'},
    {35, ':', ':'}, {35, '.', '\0'},
    {37, ',', ','}, {37, ':', '\0'},
    {4, ' ', ' '}, {4, '.', '.'}, {4, 'e', '\0'},
    {33, 'a', 'A'}, {33, '#', '#'}, {33, '!', '\0'},
    {2, 'v', '\0'},   // list columns take no typing
    {33, '\b', '\0'}, // backspace is no typed character
};

TEST(GridConversions, KeysPassTheFilterOfTheirColumn) {
    for (const auto& c : kKeys) EXPECT_EQ(grid::AcceptKey(c.col, c.typed), c.accepted) << c.col << " " << c.typed;
    EXPECT_EQ(grid::EditorPasteText(4, "146.5 MHz"), "146.5 ");
    EXPECT_EQ(grid::EditorPasteText(33, "cq-de"), "CQ-DE");
}

struct PresetCase { long long hertz; bool wide; int level; };
const PresetCase kPresets[] = {
    {146000000, true, 120},   // on a point
    {150500000, true, 130},   // half way 146-155
    {150000000, true, 128},   // 120 + 4/9 * 20 = 128.9, truncated
    {150000000, false, 104},  // 100 + 4/9 * 10
    {131000000, true, 90},    // below the first point: the first segment extended
    {180000000, true, 180},   // above the last point: the last value
    {174000000, false, 130},
};

TEST(GridConversions, PresetSquelchFollowsTheAlignmentTable) {
    const TQVmem doc = GridTestDocument();
    for (const auto& c : kPresets)
        EXPECT_EQ(grid::PresetSquelchLevel(doc, c.hertz, c.wide), c.level) << c.hertz << " " << c.wide;
}

TEST(GridConversions, PresetSquelchOfAnUnadjustedTable) {
    TQVmem doc = GridTestDocument();
    for (int k = 0; k < 5; ++k) doc.AdjustFreqs1.Items(k).Value = 150000000;  // no slope anywhere
    EXPECT_EQ(grid::PresetSquelchLevel(doc, 140000000, true), 100);
    doc = GridTestDocument();
    EXPECT_EQ(grid::PresetSquelchLevel(doc, 1000000, true), 0);  // extrapolation stays an 8-bit level
}

}  // namespace
