#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "grid/grid_columns.h"

namespace {

using grid::ItemVisibility;

TEST(GridColumns, EveryDataColumnBelongsToAnItemThatShowsIt) {
    const ItemVisibility all;
    for (int col = grid::kFirstDataColumn; col <= grid::kLastColumn; ++col) {
        EXPECT_TRUE(all.ColumnVisible(col)) << col;
        EXPECT_EQ(all.ColumnWidth(col), grid::ColumnAt(col).width) << col;
    }
    EXPECT_FALSE(all.ColumnVisible(0));  // the fixed blank column is no channel field
}

// Visibility reads a column's owner from the column table, captions and borders
// read the item table: both must tell the same story.
TEST(GridColumns, ColumnTableAndItemTableAgree) {
    for (int col = grid::kFirstDataColumn; col <= grid::kLastColumn; ++col) {
        const auto& owned = grid::ItemAt(grid::ColumnAt(col).item).columns;
        EXPECT_NE(std::find(owned.begin(), owned.end(), col), owned.end()) << col;
    }
    for (int item = 0; item < grid::kItemCount; ++item)
        for (int col : grid::ItemAt(item).columns) {
            if (col == grid::Column::Attenuator) continue;  // shared by items 14 and 15
            EXPECT_EQ(grid::ColumnAt(col).item, item) << col;
        }
}

// A heading names its column wherever the user reads or writes one, so it is the
// path the grid shows (group caption over the lower line) and no two are alike.
struct HeadingCase { int col; const char* heading; };
const HeadingCase kHeadings[] = {
    {grid::Column::Number, "Chn"},
    {grid::Column::Receive, "Frequency Receive"},
    {grid::Column::DecodeTone, "SUB AUDIO Dec"},
    {grid::Column::DcsType, "DCS Type"},
    {grid::Column::DcsDetectType, "DDet Type"},
    {grid::Column::TotBase, "TOT Base"},
    {grid::Column::TotBeepSpeaker, "TOT BEEP Spk"},
    {grid::Column::PenaltyBase, "P-Time Base"},
    {grid::Column::Attenuator, "TX Att"},  // under the TX caption, though its own item ticks it
    {grid::Column::RepeatBase, "Rpt/Base"},
    {grid::Column::Encryption, "Encrypt"},
    {grid::Column::CwInterval, "CW ID IntT"},
    {grid::Column::DecodeDependency, "2 Tone Dep"},
};

TEST(GridColumns, HeadingsAreTheGridsPathsAndUnique) {
    for (const HeadingCase& c : kHeadings) EXPECT_EQ(grid::ColumnHeading(c.col), c.heading) << c.col;
    std::set<std::string> seen;
    for (int col = grid::kFirstDataColumn; col <= grid::kLastColumn; ++col)
        EXPECT_TRUE(seen.insert(grid::ColumnHeading(col)).second) << grid::ColumnHeading(col);
}

struct SharedColumnCase { bool power, attenuator; bool col20, col21; };
const SharedColumnCase kShared[] = {
    {true, true, true, true},
    {true, false, true, false},   // unticking "TX Attenuator" hides 21 even with "Power" shown
    {false, true, false, true},   // unticking only "Power" leaves 21 shown
    {false, false, false, false},
};

TEST(GridColumns, TxAttenuatorColumnFollowsItsOwnItem) {
    for (const auto& c : kShared) {
        ItemVisibility v;
        v.SetItem(14, c.power);
        v.SetItem(15, c.attenuator);
        EXPECT_EQ(v.ColumnVisible(20), c.col20) << c.power << c.attenuator;
        EXPECT_EQ(v.ColumnVisible(21), c.col21) << c.power << c.attenuator;
        EXPECT_EQ(v.ColumnWidth(21), c.col21 ? 35 : -1);
    }
}

TEST(GridColumns, ChannelNumberCannotBeHidden) {
    ItemVisibility v;
    v.SetItem(0, false);
    EXPECT_TRUE(v.ItemShown(0));
    EXPECT_TRUE(v.ColumnVisible(1));
}

TEST(GridColumns, LeftAndRightSkipHiddenColumns) {
    ItemVisibility v;
    v.SetItem(2, false);  // W/N
    EXPECT_EQ(grid::NextVisibleColumn(v, 2, +1), 4);  // DUP -> Receive
    EXPECT_EQ(grid::NextVisibleColumn(v, 4, -1), 2);
    v.SetItem(27, false);  // 2 Tone: the last visible column is now 42
    EXPECT_EQ(grid::NextVisibleColumn(v, 42, +1), -1);
    EXPECT_EQ(grid::NextVisibleColumn(v, 1, -1), -1);
}

TEST(GridColumns, ItemBordersCloseItemsOnly) {
    for (int col : {4, 6, 13, 15, 17, 20, 32, 37, 41, 43, 45}) EXPECT_FALSE(grid::EndsItem(col)) << col;
    for (int col : {1, 2, 3, 5, 7, 14, 16, 18, 21, 31, 42, 46}) EXPECT_TRUE(grid::EndsItem(col)) << col;
}

TEST(GridColumns, GroupCaptionsSpanTheVisibleColumnsOfTheirItem) {
    EXPECT_EQ(grid::GroupItems(), (std::vector<int>{3, 4, 10, 11, 12, 14, 26, 27}));
    ItemVisibility v;
    EXPECT_EQ(grid::VisibleGroupColumns(v, 14), (std::vector<int>{20, 21}));
    v.SetItem(15, false);
    EXPECT_EQ(grid::VisibleGroupColumns(v, 14), (std::vector<int>{20}));
    v.SetItem(26, false);
    EXPECT_TRUE(grid::VisibleGroupColumns(v, 26).empty());
    EXPECT_STREQ(grid::ItemAt(12).groupCaption, "P-Time");
    EXPECT_STREQ(grid::ItemAt(12).dialogCaption, "Penalty time");
    EXPECT_STREQ(grid::ItemAt(6).dialogCaption, "DCS Type");
}

}  // namespace
