/*
 * Checks the editor rules for the multi-tone grid. These rules turn the document's per-row
 * on-flags, tone values and occupation flags into cell texts, cycle them with the space key, offer
 * pick lists, map texts back to stored values and write them into the document. Columns 1 to 6 are
 * decode, encode and occupation for table 1 and then for table 2, and row r is array index r - 1.
 * Stored tone values put the standard CTCSS tones at 0 to 46 and non-standard ones from 47,
 * standard DCS codes at 128 to 235 and non-standard ones from 236. The repeat-occupation rule at
 * the end converts typed digits into seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "editors/multitone_rules.h"
#include "grid_fixture.h"

namespace {

using namespace editors;

// The fixture holds non-standard CTCSS 2 = 234.5 Hz and non-standard DCS 1 = "777".
TQVmem MultiToneDocument() {
    // Row 1 (index 0) gets a decode and an encode tone on table 1, and row 15 (index 14) gets both
    // tones and occupation on table 2. That gives every column kind a set cell to read.
    TQVmem doc = GridTestDocument();
    doc.MtDecode1On[0] = 1;
    doc.MtDecode1[0] = 12;  // standard CTCSS 100.0
    doc.MtEncode1On[0] = 1;
    doc.MtEncode1[0] = 48;  // non-standard CTCSS 2
    doc.MtDecode2On[14] = 1;
    doc.MtDecode2[14] = 236;  // non-standard DCS 1
    doc.MtEncode2On[14] = 1;
    doc.MtEncode2[14] = 128;  // DCS 017
    doc.MtEncode2[1] = 9;     // a value behind a cleared flag
    doc.MtOccupation2[14] = 1;
    return doc;
}

TEST(MultiTone, CellTextsFromTheDocument) {
    const TQVmem doc = MultiToneDocument();
    struct Case { int row, column; const char* text; };
    const Case cases[] = {
        {1, 1, "C-100.0"}, {1, 2, "C-234.5"}, {1, 3, "-"}, {15, 4, "D-777"},
        {15, 5, "D-017"},  {15, 6, "v"},      {2, 5, "-------"},
    };
    // Cell {2, 5} shows dashes even though MtEncode2[1] holds 9, because its on-flag is clear.
    for (const auto& c : cases) EXPECT_EQ(MultiToneCellText(doc, c.row, c.column), c.text) << c.row << "/" << c.column;
}

TEST(MultiTone, SpaceCyclesToneAndTogglesOccupation) {
    struct Case { int column; const char* from; const char* to; };
    const Case cases[] = {
        {1, "-------", "C-67.0"}, {2, "C-100.0", "D-017"}, {4, "D-754", "-------"},
        {3, "-", "v"},            {6, "v", "-"},
    };
    // Space moves a tone cell from off to the first CTCSS tone, from any CTCSS tone to the first
    // DCS code, and from the last DCS code back to off. The occupation columns only toggle between
    // "-" and "v".
    for (const auto& c : cases) EXPECT_EQ(CycledMultiToneCell(c.column, c.from), c.to) << c.column << " " << c.from;
}

TEST(MultiTone, PickListOnlyForUsedToneCells) {
    const auto ctcss = MultiTonePickFor(2, "C-100.0");
    ASSERT_TRUE(ctcss);
    EXPECT_EQ(ctcss->kind, grid::PickKind::Ctcss);
    EXPECT_EQ(ctcss->code, "100.0");
    const auto dcs = MultiTonePickFor(5, "D-023");
    ASSERT_TRUE(dcs);
    EXPECT_EQ(dcs->kind, grid::PickKind::Dcs);
    EXPECT_EQ(dcs->code, "023");
    // Off tone cells and occupation cells have no pick list. A picked code replaces the code but
    // keeps the cell's C- or D- prefix.
    EXPECT_FALSE(MultiTonePickFor(1, "-------"));
    EXPECT_FALSE(MultiTonePickFor(3, "v"));
    EXPECT_EQ(PickedMultiToneCell("D-023", "777"), "D-777");
}

TEST(MultiTone, StoredValueOfACellText) {
    TQVmem doc = MultiToneDocument();
    struct Case { const char* cell; int value; };
    const Case cases[] = {
        {"C-67.0", 0},   {"C-254.1", 46}, {"C-234.5", 48},  // non-standard CTCSS 2
        {"D-017", 128},  {"D-754", 235},  {"D-777", 236},   // non-standard DCS 1
        {"D-999", 0},    {"C-999.9", 0},  // found nowhere
    };
    // Even with non-standard DCS item 2 holding "999", the text "D-999" is expected to store 0,
    // the same as text found nowhere.
    doc.NsDcs.Items(2).Code = "999";
    for (const auto& c : cases) EXPECT_EQ(MultiToneValue(doc, c.cell), c.value) << c.cell;
}

TEST(MultiTone, UntouchedTableWritesBackUnchanged) {
    TQVmem before = MultiToneDocument();
    before.MtDecode1On[3] = 1;
    // Two unset non-standard CTCSS entries both show "C-0.0", so a byte-for-byte round trip also
    // proves that writing such a text keeps the stored value 49 and does not turn it into 47.
    before.MtDecode1[3] = 49;  // unset non-standard CTCSS 3 shows "C-0.0", as unset 1 does
    TQVmem doc = before;
    for (int row = 1; row <= kMultiToneRows; ++row)
        for (int col = 1; col <= kMultiToneColumns; ++col)
            WriteMultiToneCell(doc, row, col, MultiToneCellText(before, row, col));
    // The cleared cell at row 2, column 5 is written back as dashes here and its hidden value 9
    // must survive. Writing dashes over a tone that is switched on stores 0, as the next test
    // shows.
    EXPECT_TRUE(doc == before);
}

TEST(MultiTone, WritingCellsSetsFlagsAndValues) {
    TQVmem doc = MultiToneDocument();
    WriteMultiToneCell(doc, 1, 1, "-------");
    // "D-023" is DCS index 1, so the stored value becomes 128 + 1 = 129 and the on-flag is set.
    WriteMultiToneCell(doc, 2, 5, "D-023");
    WriteMultiToneCell(doc, 15, 6, "-");
    WriteMultiToneCell(doc, 7, 3, "v");
    EXPECT_EQ(doc.MtDecode1On[0], 0);
    EXPECT_EQ(doc.MtDecode1[0], 0) << "a tone switched off stores 0";
    EXPECT_EQ(doc.MtEncode2On[1], 1);
    EXPECT_EQ(doc.MtEncode2[1], 129);
    EXPECT_EQ(doc.MtOccupation2[14], 0);
    EXPECT_EQ(doc.MtOccupation1[6], 1);
}

TEST(MultiTone, CellTextsOfAColumn) {
    const TQVmem doc = MultiToneDocument();
    const auto tones = MultiToneCellTexts(doc, 1);
    auto has = [&tones](const char* text) { return std::find(tones.begin(), tones.end(), text) != tones.end(); };
    for (const char* text : {"-------", "C-67.0", "C-254.1", "C-234.5", "D-017", "D-754", "D-777"})
        EXPECT_TRUE(has(text)) << text;
    for (const char* text : {"C-100.1", "C-0.0", "C-", "D-999", "D-", "v", "-"}) EXPECT_FALSE(has(text)) << text;
    // The list holds only usable choices: unset non-standard entries ("C-0.0", "D-999") and bare
    // prefixes are left out. With one non-standard CTCSS and one non-standard DCS set, that gives
    // 1 + 48 + 109 texts.
    EXPECT_EQ(tones.size(), 1u + 48 + 109);  // unused, 47 + 1 CTCSS tones, 108 + 1 DCS codes
    EXPECT_EQ(MultiToneCellTexts(doc, 6), (std::vector<std::string>{"-", "v"}));
}

TEST(MultiTone, HintsAndHelpTopicsPerColumn) {
    EXPECT_STREQ(MultiToneHint(0), "Multi Tone Table");
    EXPECT_STREQ(MultiToneHint(3), "Main Table Repeat Occupation(Disable/Enable)");
    EXPECT_STREQ(MultiToneHint(5), "Sub Table for Multi Tone Encode");
    const int topics[] = {351, 352, 353, 355, 356, 357};
    for (int col = 1; col <= kMultiToneColumns; ++col) EXPECT_EQ(MultiToneColumnAt(col).helpTopic, topics[col - 1]);
}

TEST(RepeatOccupation, TypedDigitsAreMinutesAndSeconds) {
    const TQVmem doc;
    const ValueRule rule = OccupationTimeRule();
    struct Case { const char* typed; const char* shown; int seconds; };
    const Case cases[] = {
        {"0545", "05:45", 345},
        {"3100", "30:00", 1800},
        {"2959", "29:59", 1799},
        {"2960", "30:00", 1800},  // 29:60 carries
        {"2999", "30:00", 1800},  // 29:99 would pass 30:00
        {"45", "00:45", 45},      // up to 60 the digits are seconds
        {"75", "01:15", 75},      // 0:75 carries
        {"05:45", "05:45", 345},  // the shown text reads back as itself
        {"", "00:00", 0},
    };
    // Typed digits are filtered and parsed into seconds, then shown as mm:ss, capped at 30:00.
    // Four digits are minutes and seconds with carry, so 29:60 and 29:99 reach the cap. Up to two
    // digits are seconds, so 75 becomes 01:15.
    for (const auto& c : cases) {
        const double seconds = rule.parse(Filtered(c.typed, rule.filter), doc);
        EXPECT_EQ(seconds, c.seconds) << c.typed;
        EXPECT_EQ(rule.display(seconds), c.shown) << c.typed;
    }
}

}  // namespace
