/*
 * Drives GridRows, the per-row cell logic of the channel grid, through each user action:
 * double-click, the space key (QuickChange), Enter, typed keys, editor commits, pick-list choices,
 * text pastes and whole-channel pastes. Each action returns a CellAction that tells the caller
 * whether nothing happened, the row changed, or an editor or pick list must open. Changes go
 * straight into the TChannels working copy that GridRows was built on, which the tests read back.
 * The tests check the rules that tie one row's columns together: simplex forces base, repeat locks
 * compander, encryption and scan, wide bandwidth switches the compander off, and an unset CW ID
 * holds the interval aside.
 */
#include <gtest/gtest.h>

#include "grid_fixture.h"
#include "grid/channel_clipboard.h"
#include "grid/grid_rows.h"

namespace {

using grid::CellAction;

// Members are built in declaration order, so rows is declared last and is built after the document
// and channels it is constructed from.
class GridRowsTest : public ::testing::Test {
protected:
    // The space key is handled as QuickChange, the same one-step change a list column takes on
    // each press.
    void Space(int index, int col) { rows.QuickChange(index, col); }
    const std::string& Cell(int index, int col) const { return rows.Text(index, col); }

    TQVmem doc = GridTestDocument();
    TChannels channels = doc.Channels;
    grid::GridRows rows{channels, doc};
};

// Index 0 is channel 1, which always stays in use. For the other channels a double-click on the
// number flips InUse, while the number text itself never changes.
TEST_F(GridRowsTest, DoubleClickOnNumberTogglesUseButNeverForChannelOne) {
    EXPECT_EQ(rows.DoubleClick(0, 1).kind, CellAction::kNothing);
    EXPECT_EQ(Cell(0, 1), " 1");
    EXPECT_EQ(channels.Items(0).InUse, 1);

    EXPECT_EQ(rows.DoubleClick(8, 1).kind, CellAction::kChanged);
    EXPECT_EQ(Cell(8, 1), " 9");
    EXPECT_EQ(channels.Items(8).InUse, 1);
    rows.DoubleClick(8, 1);
    EXPECT_EQ(Cell(8, 1), " 9");  // the number stays; the row turns grey
    EXPECT_FALSE(rows.InUse(8));
    EXPECT_EQ(channels.Items(8).InUse, 0);
}

// A repeater or file may hold channel 1 with its in-use flag clear: it is in use all the same.
TEST(GridRowsChannelOne, InUseWhateverItsStoredFlagUntilEdited) {
    TQVmem doc = GridTestDocument();
    doc.Channels.Items(0).InUse = 0;
    TChannels channels = doc.Channels;
    grid::GridRows rows{channels, doc};
    EXPECT_TRUE(rows.InUse(0));
    // A double-click on channel 1's number is refused, and the stored flag of 0 stays as it was.
    EXPECT_EQ(rows.DoubleClick(0, grid::Column::Number).kind, CellAction::kNothing);
    EXPECT_EQ(channels, doc.Channels) << "the flag stays as stored while nothing changes";

    grid::ChannelClipboard clipboard;
    // The copied record still carries InUse 0, yet pasting it into index 8 leaves that row in use.
    clipboard.CopyCell(rows, channels, 0, grid::Column::Number);
    ASSERT_TRUE(clipboard.HoldsChannel());
    EXPECT_TRUE(rows.PasteChannel(8, clipboard.Channel(), grid::ItemVisibility{}));
    EXPECT_TRUE(rows.InUse(8)) << "a pasted channel 1 brings its use along";

    EXPECT_EQ(rows.QuickChange(0, grid::Column::Power).kind, CellAction::kChanged);
    EXPECT_EQ(channels.Items(0).InUse, 1) << "an edit of the channel stores it as in use";
}

// Index 2 is channel 3, which the fixture leaves unused. Every entry point refuses it, with
// kNothing or with false from PasteText and CommitEditor, and the records still compare equal
// afterwards.
TEST_F(GridRowsTest, ChannelNotInUseIgnoresEveryAction) {
    const TChannels before = channels;
    EXPECT_EQ(rows.DoubleClick(2, 2).kind, CellAction::kNothing);
    EXPECT_EQ(rows.QuickChange(2, 20).kind, CellAction::kNothing);
    EXPECT_EQ(rows.EnterKey(2, 34).kind, CellAction::kNothing);
    EXPECT_EQ(rows.TypeKey(2, 34, '7').kind, CellAction::kNothing);
    EXPECT_FALSE(rows.PasteText(2, 20, "M"));
    EXPECT_FALSE(rows.CommitEditor(2, 34, "9"));
    EXPECT_EQ(channels, before);
}

TEST_F(GridRowsTest, ListColumnsCycleAndWrap) {
    // The first step gives "L" with TxPower 0, so the row starts at "H" (2) and wraps. The list
    // runs L, M, H, stored as 0, 1 and 2.
    const char* power[] = {"L", "M", "H"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows.QuickChange(0, 20).kind, CellAction::kChanged);
        EXPECT_EQ(Cell(0, 20), power[i]);
        EXPECT_EQ(channels.Items(0).TxPower, i);
    }
    // The scan mark is inverted in storage: "v" (in the scan) is ScanSkip 0.
    rows.DoubleClick(0, 27);  // "-" (left out) -> "v" (in the scan)
    EXPECT_EQ(Cell(0, 27), "v");
    EXPECT_EQ(channels.Items(0).ScanSkip, 0);
}

// Column 23 is repeat/base and column 2 is duplex. Once duplex is off, the cell is forced to "B"
// (RepeatBase 0) and a double-click cannot bring "R" back.
TEST_F(GridRowsTest, SimplexForcesBaseAndKeepsIt) {
    Space(0, 23);
    ASSERT_EQ(Cell(0, 23), "R");
    Space(0, 2);  // duplex off
    EXPECT_EQ(Cell(0, 23), "B");
    EXPECT_EQ(channels.Items(0).RepeatBase, 0);
    rows.DoubleClick(0, 23);
    EXPECT_EQ(Cell(0, 23), "B");
}

// Column 24 (compander) needs narrow bandwidth from column 3. Choosing "R" clears the compander
// and encryption, takes the channel out of the scan (ScanSkip 1), and then refuses both actions on
// those three columns.
TEST_F(GridRowsTest, RepeatLocksCompanderEncryptionAndScan) {
    Space(0, 3);  // narrow, so the compander may change
    Space(0, 24);
    Space(0, 25);
    ASSERT_EQ(Cell(0, 24), "v");
    Space(0, 23);  // "R"
    EXPECT_EQ(Cell(0, 24), "-");
    EXPECT_EQ(Cell(0, 25), "-");
    EXPECT_EQ(Cell(0, 27), "-");
    for (int col : {24, 25, 27}) {
        EXPECT_EQ(rows.DoubleClick(0, col).kind, CellAction::kNothing) << col;
        EXPECT_EQ(rows.QuickChange(0, col).kind, CellAction::kNothing) << col;
    }
    EXPECT_EQ(channels.Items(0).Compander, 0);
    EXPECT_EQ(channels.Items(0).Encryption, 0);
    EXPECT_EQ(channels.Items(0).ScanSkip, 1);
}

TEST_F(GridRowsTest, WideBandwidthSwitchesTheCompanderOff) {
    // Under "W" the compander column refuses a double-click. Once it is set on narrow, going back
    // to wide clears it.
    EXPECT_EQ(rows.DoubleClick(0, 24).kind, CellAction::kNothing);  // "W"
    Space(0, 3);
    Space(0, 24);
    ASSERT_EQ(channels.Items(0).Compander, 1);
    Space(0, 3);  // back to "W"
    EXPECT_EQ(Cell(0, 24), "-");
    EXPECT_EQ(channels.Items(0).Compander, 0);
}

TEST_F(GridRowsTest, SpaceStepsSubAudioThroughTheRowStores) {
    // Columns 6 and 7 are decode and encode sub audio. Space steps each one through CTCSS (kind
    // 1), DCS (kind 2) and none (kind 0), showing the code that this column stored last for that
    // kind.
    const char* steps[] = {"C-67.0", "D-017", "-------"};
    const int kinds[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        Space(0, 6);
        EXPECT_EQ(Cell(0, 6), steps[i]);
        EXPECT_EQ(channels.Items(0).DecodeToneKind, kinds[i]);
    }
    Space(0, 7);
    // With CTCSS selected, a double-click opens the CTCSS list, preset to the current tone.
    const CellAction pick = rows.DoubleClick(0, 7);
    ASSERT_EQ(pick.kind, CellAction::kOpenPickList);
    EXPECT_EQ(pick.pick, grid::PickKind::Ctcss);
    EXPECT_EQ(pick.text, "67.0");
    EXPECT_TRUE(rows.ApplyPicked(0, 7, "234.5"));
    EXPECT_EQ(Cell(0, 7), "C-234.5");
    // Code 48 comes right after the 47 standard codes 0 to 46, which matches the second
    // non-standard entry, the one the fixture set to 234.5.
    EXPECT_EQ(channels.Items(0).EncodeToneCode, 48);
    // These three presses go DCS, none and back to CTCSS.
    Space(0, 7);
    Space(0, 7);
    Space(0, 7);
    EXPECT_EQ(Cell(0, 7), "C-234.5");  // the picked tone is the row's last CTCSS
    EXPECT_EQ(Cell(0, 6), "-------");  // the other column keeps its own stores
    // With no sub audio selected there is nothing to pick, so a double-click does nothing.
    EXPECT_EQ(rows.DoubleClick(0, 6).kind, CellAction::kNothing);
}

TEST_F(GridRowsTest, SquelchSpaceSwitchesBetweenPresetAndItsLevel) {
    // Column 4 is receive. The preset squelch level is worked out again from the alignment table:
    // 120 + (150 − 146) / (155 − 146) × 20 = 128.9, truncated to 128.
    EXPECT_TRUE(rows.CommitEditor(0, 4, "150"));
    EXPECT_EQ(channels.Items(0).SquelchLevel, 128);  // preset follows the new receive frequency
    // Column 29 switches between the preset "P" (SquelchType 1) and its numeric level (type 0);
    // the level is kept both ways.
    Space(0, 29);
    EXPECT_EQ(Cell(0, 29), "128");
    EXPECT_EQ(channels.Items(0).SquelchType, 0);
    Space(0, 29);
    EXPECT_EQ(Cell(0, 29), "P");
    EXPECT_EQ(channels.Items(0).SquelchType, 1);
    EXPECT_EQ(channels.Items(0).SquelchLevel, 128);
}

TEST_F(GridRowsTest, ReceiveFrequencyOfSimplexChannelIsAlsoTransmitted) {
    // Channel 1 in the fixture is duplex with transmit at 470 MHz, so an edit of receive leaves
    // transmit alone. Once duplex is off, transmit takes the receive value.
    rows.CommitEditor(0, 4, "146.5213");
    EXPECT_EQ(Cell(0, 5), "470.00000");  // duplex: transmit stays
    Space(0, 2);
    rows.CommitEditor(0, 4, "146.53");
    EXPECT_EQ(Cell(0, 5), "146.53000");
    EXPECT_EQ(channels.Items(0).TxFrequency.ToHertz(), 146530000);
}

TEST_F(GridRowsTest, IntervalIsHeldAsideWhileCwIdIsOff) {
    // Column 32 switches CW ID and column 35 is its interval. While CW ID is off, the interval
    // shows dashes and refuses Enter and typing, but keeps its stored value: 1:05 goes to the step
    // 01:10 and is kept as 70 seconds.
    EXPECT_EQ(Cell(0, 35), "-----");
    EXPECT_EQ(rows.EnterKey(0, 35).kind, CellAction::kNothing);
    EXPECT_EQ(rows.TypeKey(0, 35, '1').kind, CellAction::kNothing);
    Space(0, 32);
    EXPECT_EQ(Cell(0, 35), "00:30");
    EXPECT_TRUE(rows.CommitEditor(0, 35, "1:05"));
    EXPECT_EQ(Cell(0, 35), "01:10");
    Space(0, 32);
    EXPECT_EQ(Cell(0, 35), "-----");
    EXPECT_EQ(channels.Items(0).TxIntervalTime, 70);
    Space(0, 32);
    EXPECT_EQ(Cell(0, 35), "01:10");
}

TEST_F(GridRowsTest, TypedColumnsOpenTheEditor) {
    // An accepted key opens the editor with that character and the caret after it (selectAll
    // false). A rejected key, a list column, or a squelch showing "P" opens nothing, and CW
    // letters are uppercased.
    CellAction typed = rows.TypeKey(0, 34, '7');
    ASSERT_EQ(typed.kind, CellAction::kOpenEditor);
    EXPECT_EQ(typed.text, "7");
    EXPECT_FALSE(typed.selectAll);
    EXPECT_EQ(rows.TypeKey(0, 34, 'x').kind, CellAction::kNothing);
    EXPECT_EQ(rows.TypeKey(0, 20, 'H').kind, CellAction::kNothing);
    EXPECT_EQ(rows.TypeKey(0, 33, 'k').text, "K");
    EXPECT_EQ(rows.TypeKey(0, 29, '9').kind, CellAction::kNothing);  // "P"
    EXPECT_EQ(rows.EnterKey(0, 29).kind, CellAction::kNothing);

    // Enter opens the editor on the current text, here "5", with all of it selected. For column
    // 38, space opens the editor as well.
    const CellAction enter = rows.EnterKey(0, 34);
    ASSERT_EQ(enter.kind, CellAction::kOpenEditor);
    EXPECT_EQ(enter.text, "5");
    EXPECT_TRUE(enter.selectAll);
    EXPECT_EQ(rows.QuickChange(0, 38).kind, CellAction::kOpenEditor);
    EXPECT_EQ(rows.EnterKey(0, 2).kind, CellAction::kNothing);
    EXPECT_EQ(rows.EnterKey(0, 6).kind, CellAction::kNothing);  // "-------"

    // Column 36 rounds to tens, so 1234 is stored as 1230. Committing the same value reports no
    // change.
    EXPECT_TRUE(rows.CommitEditor(0, 36, "1234"));
    EXPECT_EQ(channels.Items(0).ModulationDelayTime, 1230);
    EXPECT_FALSE(rows.CommitEditor(0, 36, "1230"));  // no change
}

TEST_F(GridRowsTest, TwoToneGroupAndDshtCells) {
    // Column 43 is the 2-tone group. Space switches between off "-" and a group shown one-based
    // while stored zero-based: a pick of "7" stores 6. Off keeps the group, so the next press
    // shows "7" again.
    Space(0, 43);
    EXPECT_EQ(Cell(0, 43), "1");
    EXPECT_EQ(channels.Items(0).ToneGroupSelect, 1);
    const CellAction pick = rows.DoubleClick(0, 43);
    ASSERT_EQ(pick.kind, CellAction::kOpenPickList);
    EXPECT_EQ(pick.pick, grid::PickKind::TwoTone);
    EXPECT_TRUE(rows.ApplyPicked(0, 43, "7"));
    EXPECT_EQ(channels.Items(0).ToneGroup, 6);
    Space(0, 43);
    EXPECT_EQ(Cell(0, 43), "-");
    EXPECT_EQ(rows.DoubleClick(0, 43).kind, CellAction::kNothing);
    Space(0, 43);
    EXPECT_EQ(Cell(0, 43), "7");

    // Ten presses bring the cell back to "Def", so firmware 1.41 gives a cycle of ten; the
    // eleventh press gives "0.4", stored as 8. A pick of "0.5" is refused because it is not in the
    // list.
    for (int i = 0; i < 10; ++i) Space(0, 12);  // ten DSHT texts from firmware 1.41
    EXPECT_EQ(Cell(0, 12), "Def");
    Space(0, 12);
    EXPECT_EQ(Cell(0, 12), "0.4");
    EXPECT_EQ(channels.Items(0).Dsht, 8);
    EXPECT_EQ(rows.DoubleClick(0, 12).pick, grid::PickKind::Dsht);
    EXPECT_FALSE(rows.ApplyPicked(0, 12, "0.5"));
}

// Every case starts from a fresh document. Squelch takes only digits and clamps them to 255; a
// tone must match a list entry once spaces are dropped; the CW ID is cut to 32 characters; the
// number column and an empty duplex text are refused.
struct PasteCase { int col; const char* text; const char* cell; };  // cell nullptr: refused
const PasteCase kPastes[] = {
    {29, "300", "255"}, {29, "120", "120"}, {29, "0120", "120"}, {29, "000", "0"}, {29, "word", nullptr},
    {29, "12.5", nullptr}, {29, "   ", nullptr},
    {6, "C-88.5", "C-88.5"}, {6, "C- 234.5 ", "C-234.5"}, {6, "X-88.5", nullptr}, {6, "C-88.6", nullptr},
    {7, "D-777", "D-777"}, {7, "D-999", nullptr}, {7, "-------", nullptr},
    {12, "0.6", "0.6"}, {12, "Def(1.2)", nullptr},
    {43, "10", "10"}, {43, "11", nullptr},
    {20, "M", "M"}, {20, "X", nullptr}, {26, " BT ", "BT"},
    {4, "146.5213", "146.52000"}, {37, "12", "10.0"}, {34, "60", "50"},
    {33, "cq cq de ab1cd ab1cd ab1cd ab1cd ab1cd", "CQ CQ DE AB1CD AB1CD AB1CD AB1CD"},
    {1, "5", nullptr}, {2, "", nullptr},
};

TEST(GridRowsPaste, ClipboardTextMustFitTheColumn) {
    for (const auto& c : kPastes) {
        TQVmem doc = GridTestDocument();
        TChannels channels = doc.Channels;
        grid::GridRows rows(channels, doc);
        const std::string before = rows.Text(0, c.col);
        const TChannels recordsBefore = channels;
        const bool changed = rows.PasteText(0, c.col, c.text);
        EXPECT_EQ(changed, c.cell != nullptr) << c.col << " " << c.text;
        // A refused paste must leave both the shown text and every record as they were.
        EXPECT_EQ(rows.Text(0, c.col), c.cell ? c.cell : before) << c.col << " " << c.text;
        if (!c.cell) {
            EXPECT_EQ(channels, recordsBefore) << c.col << " " << c.text;
        }
    }
}

// Pastes pass the same row guards as clicks. After "N" and "R", the compander, encryption and scan
// columns refuse "v", and pasting "-" into duplex forces "B", after which "R" is refused.
TEST_F(GridRowsTest, PasteRespectsTheRowGuards) {
    EXPECT_TRUE(rows.PasteText(0, 3, "N"));
    EXPECT_TRUE(rows.PasteText(0, 23, "R"));
    EXPECT_FALSE(rows.PasteText(0, 24, "v"));
    EXPECT_FALSE(rows.PasteText(0, 25, "v"));
    EXPECT_FALSE(rows.PasteText(0, 27, "v"));
    EXPECT_FALSE(rows.PasteText(0, 35, "1:00"));  // CW ID off
    EXPECT_TRUE(rows.PasteText(0, 2, "-"));
    EXPECT_EQ(Cell(0, 23), "B");
    EXPECT_FALSE(rows.PasteText(0, 23, "R"));  // no repeating on a simplex channel
}

TEST_F(GridRowsTest, WholeChannelPasteCopiesOnlyVisibleColumns) {
    // The source differs from the target in receive, sub audio, CW ID and OffsetA. With item 4
    // (sub audio) hidden, the target keeps its own tone kind, and OffsetA has no column at all.
    // The pasted row is set in use, and its number cell still shows its own number.
    TChannel source = channels.Items(0);
    source.RxFrequency = TDecimal::FromHertz(150000000);
    source.DecodeToneKind = 1;
    source.DecodeToneCode = 5;
    source.CwId = "DE AB1CD";
    source.OffsetA = 2;
    grid::ItemVisibility visibility;
    visibility.SetItem(4, false);  // sub audio hidden
    const TChannel target = channels.Items(8);

    EXPECT_TRUE(rows.PasteChannel(8, source, visibility));
    const TChannel& pasted = channels.Items(8);
    EXPECT_EQ(pasted.InUse, 1);
    EXPECT_EQ(pasted.RxFrequency, source.RxFrequency);
    EXPECT_EQ(pasted.CwId, source.CwId);
    EXPECT_EQ(pasted.DcsDetectType, source.DcsDetectType);
    EXPECT_EQ(pasted.DecodeToneKind, target.DecodeToneKind);
    EXPECT_EQ(pasted.OffsetA, target.OffsetA);  // no column shows it
    EXPECT_EQ(Cell(8, 1), " 9");
    EXPECT_EQ(Cell(8, 4), "150.00000");
}

}  // namespace
