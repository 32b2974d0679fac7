/*
 * Tests the grid's conversion between a TChannel and the texts its columns show. CellText covers
 * single cells, FillRow and WriteRow a whole row, with helpers for DSHT, megahertz, CTCSS and DCS
 * texts. The document supplies the tone tables. A row is filled from a channel, edited as text,
 * then written back. Writing an unedited row must return every field unchanged, including values
 * held behind a placeholder, and edited texts must land in the right fields.
 */
#include <gtest/gtest.h>

#include "grid_fixture.h"
#include "grid/channel_cells.h"

namespace {

using grid::CellText;
using grid::ChannelRow;

// A grid column number and the text it must show.
struct TextCase { int col; const char* text; };

// Channel 1 of a new document, column by column.
const TextCase kChannelOneTexts[] = {
    {1, " 1"}, {2, "v"}, {3, "W"}, {4, "465.00000"}, {5, "470.00000"}, {6, "-------"}, {7, "-------"},
    {8, "-"}, {9, "A"}, {10, "FIX"}, {11, "-"}, {12, "Def"}, {13, "v"}, {14, "v"}, {15, "v"},
    {16, "v"}, {17, "v"}, {18, "v"}, {19, "v"}, {20, "H"}, {21, "-"}, {22, "-"}, {23, "B"},
    {24, "-"}, {25, "-"}, {26, "BC"}, {27, "-"}, {28, "C"}, {29, "P"}, {30, "-"}, {31, "-"},
    {32, "-"}, {33, ""}, {34, "5"}, {35, "-----"}, {36, "0"}, {37, "0.0"}, {38, "400"}, {39, "-"},
    {40, "-"}, {41, "-"}, {42, "-"}, {43, "-"}, {44, "-"}, {45, "-"}, {46, "-"},
};

TEST(GridCells, NewChannelOneShowsItsDefaults) {
    const TQVmem doc = GridTestDocument();
    // Column 1 shows the channel number right-aligned in two characters, as " 1".
    for (const auto& c : kChannelOneTexts)
        EXPECT_EQ(CellText(doc.Channels.Items(0), 1, c.col, doc), c.text) << "column " << c.col;
}

TEST(GridCells, ValuesShowTheirDisplayForms) {
    const TQVmem doc = GridTestDocument();
    TChannel ch;
    ch.InUse = 1;
    ch.RxFrequency = TDecimal::FromHertz(146012500);
    ch.DecodeToneKind = 1;
    ch.DecodeToneCode = 48;  // non-standard entry 2
    ch.EncodeToneKind = 2;
    ch.EncodeToneCode = 108;
    ch.ScanSkip = 0;
    ch.SquelchType = 0;
    ch.SquelchLevel = 37;
    ch.CwIdEnable = 1;
    ch.TxIntervalTime = 95;
    ch.TxDelayTime = 25;
    ch.ToneGroupSelect = 1;
    ch.ToneGroup = 9;
    ch.DecodeDependency = 1;
    // Code 48 shows a non-standard table entry, and squelch type 0 shows the level 37 itself. 95 s
    // shows as "01:35" and 25 tenths as "2.5". Tone group 9 shows as "10", one above the stored
    // value.
    const TextCase cases[] = {{1, " 7"}, {4, "146.01250"}, {6, "C-234.5"}, {7, "D-777"}, {27, "v"},
                              {29, "37"}, {35, "01:35"}, {37, "2.5"}, {43, "10"}, {46, "v"}};
    for (const auto& c : cases) EXPECT_EQ(CellText(ch, 7, c.col, doc), c.text) << "column " << c.col;
    ch.InUse = 0;
    EXPECT_EQ(CellText(ch, 7, 1, doc), " 7");  // an unused channel keeps its number
}

TEST(GridCells, DshtTextsFollowTheFirmware) {
    // The first argument selects the table: 140 has 8 texts and 141 has 10. Value 8 has a text
    // only under 141, and "0.6" maps to 9 only under 141.
    EXPECT_EQ(grid::DshtText(140, 1), "0.8");
    EXPECT_EQ(grid::DshtText(141, 8), "0.4");
    EXPECT_EQ(grid::DshtText(141, 1), "0.8");
    EXPECT_EQ(grid::DshtText(140, 8), "");
    int value = -1;
    EXPECT_TRUE(grid::DshtValue(141, "0.6", value));
    EXPECT_EQ(value, 9);
    EXPECT_FALSE(grid::DshtValue(140, "0.6", value));
    EXPECT_EQ(grid::DshtTexts(140).size(), 8u);
    EXPECT_EQ(grid::DshtTexts(141).size(), 10u);
}

TEST(GridCells, MegahertzTextsAreExact) {
    // Hertz are shown to 5 decimals, that is 10 Hz, rounding halves away from zero, so 146012505
    // gives 146.01251. Parsing rounds to the hertz, so 131.3830045 gives 131383005, and a trailing
    // point is accepted.
    EXPECT_EQ(grid::HertzToMegahertzText(146012500), "146.01250");
    EXPECT_EQ(grid::HertzToMegahertzText(131383004), "131.38300");
    EXPECT_EQ(grid::HertzToMegahertzText(146012505), "146.01251");  // halves away from zero
    long long hz = 0;
    ASSERT_TRUE(grid::MegahertzTextToHertz("146.0125", hz));
    EXPECT_EQ(hz, 146012500);
    ASSERT_TRUE(grid::MegahertzTextToHertz("131.3830045", hz));
    EXPECT_EQ(hz, 131383005);
    ASSERT_TRUE(grid::MegahertzTextToHertz("146.", hz));
    EXPECT_EQ(hz, 146000000);
    EXPECT_FALSE(grid::MegahertzTextToHertz("14x.5", hz));
    EXPECT_FALSE(grid::MegahertzTextToHertz("", hz));
}

// A channel whose values the grid cannot show exactly must come back unchanged.
TEST(GridCells, FillThenWriteKeepsEveryField) {
    TQVmem doc = GridTestDocument();
    // Two table entries now show the same text, so parsing the text alone could pick the other
    // index. WriteRow must keep 49.
    doc.NsCtcss.Items(2).Tone = 2345;  // the same tone twice: index 49 must stay 49
    TChannel ch = doc.Channels.Items(0);
    // This value holds digits below a hertz that the 5-decimal text cannot show. Since the cell is
    // not edited, WriteRow must keep it.
    ch.RxFrequency = TDecimal{1, 146012, 5129, 4};  // below a hertz
    ch.DecodeToneKind = 1;
    ch.DecodeToneCode = 49;
    ch.EncodeToneKind = 0;
    ch.EncodeToneCode = 17;   // kept while the tone is off
    ch.Dsht = 12;             // no text for it
    ch.SquelchType = 1;
    ch.SquelchLevel = 77;     // held under "P"
    ch.CwIdEnable = 0;
    ch.TxIntervalTime = 95;   // held under "-----"
    ch.ToneGroupSelect = 0;
    ch.ToneGroup = 4;         // held under "-"
    ch.OffsetA = 3;
    ch.CwId = "AB#C";
    ChannelRow row;
    // FillRow keeps hidden values in row.store, so writing the unedited row back must reproduce ch
    // field for field.
    grid::FillRow(ch, 1, doc, row);
    TChannel back = ch;
    grid::WriteRow(row, doc, back);
    EXPECT_EQ(back, ch);
    // The store keeps the interval behind "-----" and the group shown plus one (4 gives "5"). The
    // off encode tone remembers C-67.0, not code 17.
    EXPECT_EQ(row.store.lastInterval, "01:35");
    EXPECT_EQ(row.store.lastGroup, "5");
    EXPECT_EQ(row.store.subAudio[0][1], "C-234.5");
    EXPECT_EQ(row.store.subAudio[1][1], "C-67.0");  // off shows nothing to remember
}

TEST(GridCells, ChangedTextsAreParsedIntoTheRecord) {
    const TQVmem doc = GridTestDocument();
    TChannel ch = doc.Channels.Items(0);
    ChannelRow row;
    grid::FillRow(ch, 1, doc, row);
    row.cells[grid::Column::Receive] = "146.52000";
    row.cells[grid::Column::DecodeTone] = "D-777";
    row.cells[grid::Column::Dsht] = "0.6";
    row.cells[grid::Column::Scan] = "v";
    row.cells[grid::Column::Squelch] = "120";
    row.cells[grid::Column::CwIdEnable] = "v";
    row.cells[grid::Column::CwInterval] = "02:10";
    row.cells[grid::Column::CwTxDelay] = "1.5";
    row.cells[grid::Column::ToneGroup] = "3";
    row.cells[grid::Column::LockOut] = "BT";
    grid::WriteRow(row, doc, ch);
    // "0.6" gives Dsht 9 and a number under Squelch gives type 0. "02:10" gives 130 s and "1.5"
    // gives 15 tenths. Group "3" gives select 1 with group 2.
    EXPECT_EQ(ch.RxFrequency.ToHertz(), 146520000);
    EXPECT_EQ(ch.DecodeToneKind, 2);
    EXPECT_EQ(ch.DecodeToneCode, 108);
    EXPECT_EQ(ch.Dsht, 9);
    EXPECT_EQ(ch.ScanSkip, 0);
    EXPECT_EQ(ch.SquelchType, 0);
    EXPECT_EQ(ch.SquelchLevel, 120);
    EXPECT_EQ(ch.CwIdEnable, 1);
    EXPECT_EQ(ch.TxIntervalTime, 130);
    EXPECT_EQ(ch.TxDelayTime, 15);
    EXPECT_EQ(ch.ToneGroupSelect, 1);
    EXPECT_EQ(ch.ToneGroup, 2);
    EXPECT_EQ(ch.PttLockOut, 2);
}

TEST(GridCells, UnknownTonesAndUnsetEntriesAreRefused) {
    const TQVmem doc = GridTestDocument();
    int index = -1;
    // "100.0" finds the standard tone at 12 first. "0.0" is refused even though unset non-standard
    // entries hold zero.
    EXPECT_TRUE(grid::FindCtcss(doc, "100.0", index));
    EXPECT_EQ(index, 12);  // the standard tone wins
    EXPECT_FALSE(grid::FindCtcss(doc, "0.0", index));  // unset non-standard entries
    EXPECT_FALSE(grid::FindCtcss(doc, "66.6", index));
    EXPECT_TRUE(grid::FindDcs(doc, "777", index));
    EXPECT_EQ(index, 108);
    EXPECT_FALSE(grid::FindDcs(doc, "999", index));
    EXPECT_FALSE(grid::FindDcs(doc, "", index));
}

}  // namespace
