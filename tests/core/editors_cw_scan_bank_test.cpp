#include <gtest/gtest.h>

#include <string>

#include "editors/cw_rules.h"
#include "editors/mbank_rules.h"
#include "editors/scan_rules.h"
#include "model/records.h"

TEST(CwMessageRules, TypedKeysAreUpperCaseCwCharacters) {
    EXPECT_EQ(cw::MessageKey('q'), 'Q');
    EXPECT_EQ(cw::MessageKey('Q'), 'Q');
    EXPECT_EQ(cw::MessageKey('#'), '#');
    EXPECT_EQ(cw::MessageKey('?'), '?');
    EXPECT_EQ(cw::MessageKey('\b'), '\b');
    EXPECT_EQ(cw::MessageKey('%'), '\0');
    EXPECT_EQ(cw::MessageKey('!'), '\0');
}

TEST(CwMessageRules, FinishedTextIsNormalised) {
    struct Case { std::string typed, shown; };
    const Case cases[] = {
        {"cq de test", "CQ DE TEST"},
        {"AB##CD###", "AB#CD"},
        {"100% ok!", "100 OK"},
        {"#A#B#C#D#E#F#G#H#I#J", "#A#B#C#D#E#F#G#H"},  // cut before the ninth mark
        {std::string(40, 'x'), std::string(32, 'X')},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(cw::MessageText(c.typed), c.shown) << c.typed;
}

TEST(ScanRules, PriorityChannelIsParsedAndClamped) {
    struct Case { std::string text; int channel; };
    const Case cases[] = {{"7", 7},     {"12 CH", 12}, {"0", 1},    {"40", 32},
                          {"", 1},      {"abc", 1},    {"0032", 32}, {"99999999999999", 32}};
    for (const auto& c : cases) EXPECT_EQ(scan::ParsePriorityChannel(c.text), c.channel) << c.text;
}

TEST(ScanRules, DelayItemsRunInHalfSeconds) {
    const auto items = scan::DelayItems();
    ASSERT_EQ(items.size(), 20u);
    EXPECT_EQ(items.front(), "0.5 sec");
    EXPECT_EQ(items[1], "1.0 sec");
    EXPECT_EQ(items.back(), "10.0 sec");
}

TEST(ScanRules, StoredDelaysSelectTheirItemAndItemsGiveTenths) {
    struct Case { int tenths; int index; };
    const Case cases[] = {{5, 0}, {25, 4}, {100, 19}};
    for (auto c : cases) {
        EXPECT_EQ(scan::DelayItemIndex(c.tenths), c.index) << c.tenths;
        EXPECT_EQ(scan::DelayTenths(scan::DelayItems()[c.index]), c.tenths) << c.index;
    }
    for (int unmatched : {0, 7, 105, -5}) EXPECT_EQ(scan::DelayItemIndex(unmatched), -1) << unmatched;
}

TEST(MessageBankRules, PagesShowTheListBackwards) {
    EXPECT_EQ(mbank::EntryOfPage(1), 4);
    EXPECT_EQ(mbank::EntryOfPage(5), 0);
}

TEST(MessageBankRules, EntryDatesTravelThroughThePicker) {
    TMainte entry;
    mbank::SetEntryDate(entry, {2024, 3, 9});
    EXPECT_EQ(entry.Year, 24);
    EXPECT_EQ(entry.Month, 3);
    EXPECT_EQ(entry.Day, 9);
    EXPECT_EQ(mbank::DateOfEntry(entry), (mbank::Date{2024, 3, 9}));
}

TEST(MessageBankRules, StoredDaysTheCalendarLacksMoveToTheNearestDay) {
    struct Case { int year, month, day; mbank::Date shown; };
    const Case cases[] = {
        {3, 10, 23, {2003, 10, 23}},   // the default entry
        {24, 2, 30, {2024, 2, 29}},    // leap year
        {23, 2, 29, {2023, 2, 28}},
        {5, 0, 0, {2005, 1, 1}},
        {5, 13, 31, {2005, 12, 31}},
        {150, 6, 1, {2099, 12, 31}},   // past the picker's last day
    };
    for (const auto& c : cases) {
        TMainte entry;
        entry.Year = c.year, entry.Month = c.month, entry.Day = c.day;
        EXPECT_EQ(mbank::DateOfEntry(entry), c.shown) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(MessageBankRules, CommentLinesAreJoined) {
    EXPECT_EQ(mbank::JoinLines("replaced PA\r\nfan ok\nend"), "replaced PAfan okend");
    EXPECT_EQ(mbank::JoinLines("one line"), "one line");
}
