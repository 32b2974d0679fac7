/*
 * Checks the grid's clipboard helpers, the commit of the grid's working channel copy and the pick
 * lists built from the document. A cell copy decides whether the clipboard holds a whole channel
 * record, and that record is what a channel paste later offers. CommitGridChannels writes the
 * working copy back only when it differs from the document. MakePickList lays the CTCSS, DCS and
 * DSHT choices out in columns, with the document's non-standard entries after the standard ones.
 * Each test builds its own document from GridTestDocument, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include "grid_fixture.h"
#include "grid/channel_clipboard.h"
#include "grid/grid_pick_lists.h"
#include "grid/grid_rows.h"

namespace {

// Both channel numbers are right-aligned in a two-character field: 5 becomes " 5" and 12 stays
// "12", so the question has one width for every channel from 1 to 32.
TEST(GridClipboard, QuestionPadsBothChannelNumbers) {
    EXPECT_EQ(grid::ChannelPasteQuestion(5, 9), "Do you copy Ch  5 data to Ch  9 ?\r\n(Only visible columns)");
    EXPECT_EQ(grid::ChannelPasteQuestion(12, 32), "Do you copy Ch 12 data to Ch 32 ?\r\n(Only visible columns)");
}

// The grid works on a copy of the document's channels, as here; index 4 is channel 5, and column 1
// is the channel number column.
TEST(GridClipboard, OnlyTheNumberCellOfAChannelInUseHoldsTheChannel) {
    TQVmem doc = GridTestDocument();
    TChannels channels = doc.Channels;
    channels.Items(4).InUse = 1;
    channels.Items(4).CwId = "AB";
    grid::GridRows rows(channels, doc);
    grid::ChannelClipboard clipboard;
    EXPECT_FALSE(clipboard.HoldsChannel());

    // Copying the number cell of an in-use channel returns the cell text and also captures the
    // whole record, so the CwId set above comes back through Channel().
    EXPECT_EQ(clipboard.CopyCell(rows, channels, 4, 1), " 5");
    ASSERT_TRUE(clipboard.HoldsChannel());
    EXPECT_EQ(clipboard.SourceChannel(), 5);
    EXPECT_EQ(clipboard.Channel().CwId, "AB");
    // The argument is the column where a paste is tried; only the number column offers a
    // whole-channel paste.
    EXPECT_TRUE(clipboard.OffersChannelPaste(1));
    EXPECT_FALSE(clipboard.OffersChannelPaste(2));

    // Column 20 of this row reads "H".
    EXPECT_EQ(clipboard.CopyCell(rows, channels, 4, 20), "H");  // any other copy lets go of it
    EXPECT_FALSE(clipboard.HoldsChannel());
    // Index 6 is channel 7, which the fixture leaves unused, so its number cell copies as plain
    // text.
    EXPECT_EQ(clipboard.CopyCell(rows, channels, 6, 1), " 7");  // an unused channel: its number only
    EXPECT_FALSE(clipboard.HoldsChannel());
}

TEST(GridClipboard, FirstLineOfClipboardText) {
    EXPECT_EQ(grid::FirstClipboardLine("146.52\r\n"), "146.52");
    EXPECT_EQ(grid::FirstClipboardLine("v\nH"), "v");
    EXPECT_EQ(grid::FirstClipboardLine("P"), "P");
}

// After a commit the document equals the working copy again, so a second commit finds nothing to
// copy and returns false.
TEST(GridCommit, CopiesGridChannelsOnlyWhenTheyDiffer) {
    TQVmem doc = GridTestDocument();
    TChannels grid = doc.Channels;
    EXPECT_FALSE(CommitGridChannels(grid, doc));
    grid.Items(31).CwId = "x";
    EXPECT_TRUE(CommitGridChannels(grid, doc));
    EXPECT_EQ(doc.Channels.Items(31).CwId, "x");
    EXPECT_FALSE(CommitGridChannels(grid, doc));
}

// Tone 1234 shows as "123.4", so tones are held in tenths of a hertz; setting entry 4 beside the
// fixture's entry 2 shows that set entries keep their stored order and unset ones are skipped.
TEST(GridPickLists, CtcssListEndsWithTheSetNonStandardTones) {
    TQVmem doc = GridTestDocument();
    doc.NsCtcss.Items(3).Tone = 1234;
    const grid::PickList list = grid::MakePickList(grid::PickKind::Ctcss, doc);
    EXPECT_EQ(list.caption, "CTCSS Frequency");
    EXPECT_EQ(list.At(0, 0), "67.0");
    // Columns hold 18 rows, so the 47 standard tones fill column 0, column 1 and rows 0 to 10 of
    // column 2, ending with 254.1 at (2, 10); the non-standard tones follow at rows 11 and 12.
    EXPECT_EQ(list.At(1, 0), "123.0");   // the 19th tone tops the second column
    EXPECT_EQ(list.At(2, 10), "254.1");
    EXPECT_EQ(list.At(2, 11), "234.5");  // entries 2 and 4; 1 and 3 are not set
    EXPECT_EQ(list.At(2, 12), "123.4");
    EXPECT_FALSE(list.Selectable(2, 13));
    // LastEntryCell finds the last filled cell, (2, 12), and FirstRowCell moves to row 0 of that
    // same column.
    const grid::PickCell last = grid::LastEntryCell(list);
    EXPECT_EQ(last.column, 2);
    EXPECT_EQ(last.row, 12);
    EXPECT_EQ(grid::FirstRowCell(list, last).row, 0);
}

TEST(GridPickLists, DcsListPutsNonStandardCodesInTheSeventhColumn) {
    const TQVmem doc = GridTestDocument();
    // Six columns hold the standard codes, ending with "754" at (5, 17); the fixture sets only
    // non-standard entry 1, to "777".
    const grid::PickList list = grid::MakePickList(grid::PickKind::Dcs, doc);
    EXPECT_EQ(list.columns, 7);
    EXPECT_EQ(list.At(5, 17), "754");
    EXPECT_EQ(list.At(6, 0), "777");
    EXPECT_FALSE(list.Selectable(6, 1));  // "999" entries are not set
    const grid::PickCell found = grid::FindPickCell(list, "777");
    EXPECT_EQ(found.column, 6);
    EXPECT_EQ(found.row, 0);
}

TEST(GridPickLists, DshtListAndWhatAChoiceReturns) {
    TQVmem doc = GridTestDocument();
    // With firmware number 140 the list has eight entries, so row 8 is empty; from 141 "0.4" comes
    // in at row 1 and the list runs to "10.0" at row 9.
    doc.FirmwareVersionNumber = 140;
    grid::PickList list = grid::MakePickList(grid::PickKind::Dsht, doc);
    EXPECT_EQ(list.At(0, 0), "Def(1.2)");
    EXPECT_EQ(list.At(0, 1), "0.8");
    EXPECT_FALSE(list.Selectable(0, 8));
    // The bare "Def" finds the "Def(1.2)" entry, and "0.4" is not found in the list for firmware
    // 140.
    EXPECT_EQ(grid::FindPickCell(list, "Def").row, 0);
    EXPECT_FALSE(grid::FindPickCell(list, "0.4").Valid());
    doc.FirmwareVersionNumber = 141;
    list = grid::MakePickList(grid::PickKind::Dsht, doc);
    EXPECT_EQ(list.At(0, 1), "0.4");
    EXPECT_EQ(list.At(0, 9), "10.0");

    // A chosen entry yields the text before "(", the trimmed part before " : ", or the whole text
    // when it has neither.
    EXPECT_EQ(grid::PickedText("Def(1.2)"), "Def");
    EXPECT_EQ(grid::PickedText(" 3 : Motorola"), "3");
    EXPECT_EQ(grid::PickedText("10"), "10");
}

}  // namespace
