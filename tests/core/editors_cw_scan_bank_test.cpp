/*
 * Checks the CW message, scan and message bank rules as free functions, then drives their editors
 * through EditorSession with the Enter and Shown helpers. The rule tests fix character mapping,
 * text normalising, delay item lists and date handling. The editor tests show the same rules as a
 * user types and as Ok writes them into the document. Each editor case builds a fresh TQVmem and
 * session, so cases share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "editors/cw_rules.h"
#include "editors/editor_registry.h"
#include "editors/editor_session.h"
#include "editor_session_support.h"
#include "editors/mbank_rules.h"
#include "editors/scan_rules.h"
#include "model/records.h"

// Lowercase letters map to uppercase, and '#', '?' and backspace pass through. Characters the
// message cannot hold, such as '%' and '!', map to '\0', which rejects the key.
TEST(CwMessageRules, TypedKeysAreUpperCaseCwCharacters) {
    EXPECT_EQ(cw::MessageKey('q'), 'Q');
    EXPECT_EQ(cw::MessageKey('Q'), 'Q');
    EXPECT_EQ(cw::MessageKey('#'), '#');
    EXPECT_EQ(cw::MessageKey('?'), '?');
    EXPECT_EQ(cw::MessageKey('\b'), '\b');
    EXPECT_EQ(cw::MessageKey('%'), '\0');
    EXPECT_EQ(cw::MessageKey('!'), '\0');
}

// MessageText upper-cases, collapses each run of '#' to one and drops refused characters. For
// example, "100% ok!" loses '%' and '!' and keeps the space, giving "100 OK". Text is cut at 32
// characters, so 40 x's give 32 X's.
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

// Twenty items run from 0.5 sec to 10.0 sec in half-second steps.
TEST(ScanRules, DelayItemsRunInHalfSeconds) {
    const auto items = scan::DelayItems();
    ASSERT_EQ(items.size(), 20u);
    EXPECT_EQ(items.front(), "0.5 sec");
    EXPECT_EQ(items[1], "1.0 sec");
    EXPECT_EQ(items.back(), "10.0 sec");
}

// Stored values are tenths of a second, and an item's index is tenths / 5 - 1, so 25 gives 25 / 5
// - 1 = 4. A value off the half-second raster or outside 5 to 100, such as 7, 105, 0 or -5,
// matches no item and gives -1.
TEST(ScanRules, StoredDelaysSelectTheirItemAndItemsGiveTenths) {
    struct Case { int tenths; int index; };
    const Case cases[] = {{5, 0}, {25, 4}, {100, 19}};
    for (auto c : cases) {
        EXPECT_EQ(scan::DelayItemIndex(c.tenths), c.index) << c.tenths;
        EXPECT_EQ(scan::DelayTenths(scan::DelayItems()[c.index]), c.tenths) << c.index;
    }
    for (int unmatched : {0, 7, 105, -5}) EXPECT_EQ(scan::DelayItemIndex(unmatched), -1) << unmatched;
}

// Page p shows entry 5 - p, so page 1 edits the last entry and page 5 the first.
TEST(MessageBankRules, PagesShowTheListBackwards) {
    EXPECT_EQ(mbank::EntryOfPage(1), 4);
    EXPECT_EQ(mbank::EntryOfPage(5), 0);
}

// The year is kept as two digits, 24 for 2024, and DateOfEntry adds the century back on the way
// out.
TEST(MessageBankRules, EntryDatesTravelThroughThePicker) {
    TMainte entry;
    mbank::SetEntryDate(entry, {2024, 3, 9});
    EXPECT_EQ(entry.Year, 24);
    EXPECT_EQ(entry.Month, 3);
    EXPECT_EQ(entry.Day, 9);
    EXPECT_EQ(mbank::DateOfEntry(entry), (mbank::Date{2024, 3, 9}));
}

// Stored years count from 2000, so 3 shows as 2003. A day the calendar lacks moves to the nearest
// real one: February 30 becomes the 29th in a leap year and the 28th otherwise. Month 0 day 0
// becomes January 1, month 13 becomes December 31, and year 150 clamps to 2099-12-31.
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

// CR and LF are removed without a space, so the line ends run straight into the next text.
TEST(MessageBankRules, CommentLinesAreJoined) {
    EXPECT_EQ(mbank::JoinLines("replaced PA\r\nfan ok\nend"), "replaced PAfan okend");
    EXPECT_EQ(mbank::JoinLines("one line"), "one line");
}

// The editors as a user drives them: through their tables and an editor session.
namespace {

using editors::EditorSession;
using editors::EntryResult;


struct TypedCase { const char* control; std::string typed; std::string shown; };

// Each case gets its own default document and session, so an earlier entry cannot change a later
// case's result.
void ExpectShown(const editors::EditorDef& def, std::initializer_list<TypedCase> cases) {
    for (const TypedCase& c : cases) {
        TQVmem doc;
        EditorSession s(def, doc);
        ASSERT_EQ(Enter(s, c.control, c.typed), EntryResult::Taken) << c.control << " " << c.typed;
        EXPECT_EQ(Shown(s, c.control), c.shown) << c.control << " " << c.typed;
    }
}

// Messages normalise as MessageText does. edtCWSpd clamps to 5 to 50 WPM, and empty text gives 5.
// edtMFreq rounds to the nearest 10 Hz, so 1995 gives 2000. edtMDTm clamps at 3000 msec and rounds
// 15 up to 20.
TEST(CwMessageEditor, FieldsShowWhatTheyKeep) {
    ExpectShown(editors::CwMesEditor(), {
        {"edtMes1", "cq de test", "CQ DE TEST"},
        {"edtMes8", "AB##CD###", "AB#CD"},
        {"edtMesBp", "on 100% backup!", "ON 100 BACKUP"},
        {"edtCWSpd", "3", "5 WPM"},
        {"edtCWSpd", "99", "50 WPM"},
        {"edtCWSpd", "", "5 WPM"},
        {"edtMFreq", "1234", "1230 Hz"},
        {"edtMFreq", "1995", "2000 Hz"},
        {"edtMDTm", "3001", "3000 msec"},
        {"edtMDTm", "15", "20 msec"},
    });
}

// Only entered fields are normalised. A stored lowercase message shows and stays as it was, while
// Ok writes the rounded 1230 and 1 for "Enable".
TEST(CwMessageEditor, OkStoresTheShownValuesAndKeepsUntouchedTexts) {
    TQVmem doc;
    doc.CwMessage[1] = "lower case kept";
    doc.CwModulationFrequency = 400;
    EditorSession s(editors::CwMesEditor(), doc);
    EXPECT_EQ(Shown(s, "edtMes2"), "lower case kept");
    ASSERT_EQ(Enter(s, "edtMFreq", "1234"), EntryResult::Taken);
    ASSERT_EQ(Enter(s, "cmbTSA", "Enable"), EntryResult::Taken);
    bool modified = false;
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_TRUE(modified);
    EXPECT_EQ(doc.CwModulationFrequency, 1230);
    EXPECT_EQ(doc.TxWithSubAudio, 1);
    EXPECT_EQ(doc.CwMessage[1], "lower case kept");
}

// The look-back fields clamp to 0.5 to 10.0 sec and take a comma as decimal mark.
TEST(ScanEditor, FieldsShowWhatTheyKeep) {
    ExpectShown(editors::ScanEditor(), {
        {"edtLBTA", "0.2", "0.5 sec"},
        {"edtLBTB", "12", "10.0 sec"},
        {"edtLBTA", "2,5", "2.5 sec"},
    });
}

// The field shows the stored value plus one, clamped to 1 to 32 CH, and empty text gives 1 CH. It
// is enabled only while cmbPri is Fixed. With PriorityMode 1 it takes entries at once; with the
// default it shows 10 CH for stored 9 and refuses entry until Fixed is chosen.
TEST(ScanEditor, PriorityChannelCountsFromOneAndOnlyFixedPriorityEditsIt) {
    struct Case { const char* typed; const char* shown; int stored; };
    const Case cases[] = {{"0", "1 CH", 0}, {"40", "32 CH", 31}, {"7", "7 CH", 6}, {"", "1 CH", 0}};
    for (const Case& c : cases) {
        TQVmem doc;
        doc.PriorityMode = 1;
        EditorSession s(editors::ScanEditor(), doc);
        ASSERT_EQ(Enter(s, "edtPChan", c.typed), EntryResult::Taken);
        EXPECT_EQ(Shown(s, "edtPChan"), c.shown) << c.typed;
        bool modified = false;
        ASSERT_FALSE(s.Ok(modified));
        EXPECT_EQ(doc.PriorityChannel, c.stored) << c.typed;
    }
    TQVmem doc;
    doc.PriorityChannel = 9;
    EditorSession s(editors::ScanEditor(), doc);
    EXPECT_EQ(Shown(s, "edtPChan"), "10 CH");
    EXPECT_EQ(Enter(s, "edtPChan", "3"), EntryResult::Disabled);
    ASSERT_EQ(Enter(s, "cmbPri", "Fixed"), EntryResult::Taken);
    EXPECT_EQ(Enter(s, "edtPChan", "3"), EntryResult::Taken);
    ASSERT_EQ(Enter(s, "cmbPri", "Selected"), EntryResult::Taken);
    bool modified = false;
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_EQ(doc.PriorityChannel, 2) << "a greyed channel is still written as shown";
}

TEST(ScanEditor, DelayBoxesSelectStoredTimesAndKeepOthers) {
    TQVmem doc;
    doc.DropOutDelayTime = 25;
    doc.TxDwellTime = 7;  // no item shows 0.7 sec
    doc.LookBackTimeA = 5;
    doc.LookBackTimeB = 100;
    EditorSession s(editors::ScanEditor(), doc);
    EXPECT_EQ(Shown(s, "cmbDODT"), "2.5 sec");
    EXPECT_EQ(Shown(s, "cmbTDTm"), "");
    bool modified = false;
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_FALSE(modified);
    EXPECT_EQ(doc.TxDwellTime, 7);

    ASSERT_EQ(Enter(s, "cmbDODT", "10.0 sec"), EntryResult::Taken);
    ASSERT_EQ(Enter(s, "edtLBTA", "0.7"), EntryResult::Taken);
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_EQ(doc.DropOutDelayTime, 100);
    EXPECT_EQ(doc.LookBackTimeA, 7);
}

// dtpDate1 (page 1) writes MessageBank item 4, and edtCmn51 (page 5) writes item 0. The default
// entry shows 2003-10-23.
TEST(MessageBankEditor, PagesEditTheListBackwards) {
    TQVmem doc;
    EditorSession s(editors::MBankEditor(), doc);
    EXPECT_EQ(Shown(s, "dtpDate1"), "2003-10-23");
    ASSERT_EQ(Enter(s, "dtpDate1", "2024-03-09"), EntryResult::Taken);
    ASSERT_EQ(Enter(s, "edtCmn51", "first note"), EntryResult::Taken);
    bool modified = false;
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_TRUE(modified);
    const TMainte& last = doc.MessageBank.Items(4);
    EXPECT_EQ(last.Year, 24);
    EXPECT_EQ(last.Month, 3);
    EXPECT_EQ(last.Day, 9);
    EXPECT_EQ(doc.MessageBank.Items(0).Comment1, "first note");
}

// Stored February 30 shows as 2003-02-28, but Ok without a new pick keeps 30 and reports no
// change. Picking a date writes its day.
TEST(MessageBankEditor, StoredDayTheCalendarLacksIsKeptUntilAnotherIsPicked) {
    TQVmem doc;
    doc.MessageBank.Items(3).Month = 2;
    doc.MessageBank.Items(3).Day = 30;
    EditorSession s(editors::MBankEditor(), doc);
    EXPECT_EQ(Shown(s, "dtpDate2"), "2003-02-28");
    bool modified = false;
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_FALSE(modified);
    EXPECT_EQ(doc.MessageBank.Items(3).Day, 30);
    ASSERT_EQ(Enter(s, "dtpDate2", "2003-02-27"), EntryResult::Taken);
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_EQ(doc.MessageBank.Items(3).Day, 27);
}

// 1999-12-31 and 2100-01-01 lie outside the picker's range, while 2099-12-31 is its last taken
// day.
TEST(MessageBankEditor, DatesOutsideThePickerAreRefused) {
    TQVmem doc;
    EditorSession s(editors::MBankEditor(), doc);
    EXPECT_EQ(Enter(s, "dtpDate2", "1999-12-31"), EntryResult::UnknownItem);
    EXPECT_EQ(Enter(s, "dtpDate2", "2100-01-01"), EntryResult::UnknownItem);
    EXPECT_EQ(Enter(s, "dtpDate2", "2099-12-31"), EntryResult::Taken);
}

// Control names end in page then comment number, so memCmn32 writes item 2's Comment2 and memCmn42
// writes item 1's. The memo's line break is joined away. Comment1 is cut to 16 characters and
// Comment2 to 109.
TEST(MessageBankEditor, CommentsAreStoredWithinTheirLengthAndOnOneLine) {
    TQVmem doc;
    EditorSession s(editors::MBankEditor(), doc);
    ASSERT_EQ(Enter(s, "memCmn32", "replaced PA\r\nfan ok"), EntryResult::Taken);
    ASSERT_EQ(Enter(s, "edtCmn31", "a comment of twenty-five"), EntryResult::Taken);
    ASSERT_EQ(Enter(s, "memCmn42", std::string(120, 'x')), EntryResult::Taken);
    bool modified = false;
    ASSERT_FALSE(s.Ok(modified));
    EXPECT_EQ(doc.MessageBank.Items(2).Comment2, "replaced PAfan ok");
    EXPECT_EQ(doc.MessageBank.Items(2).Comment1, "a comment of twe");
    EXPECT_EQ(doc.MessageBank.Items(1).Comment2, std::string(109, 'x'));
}

}  // namespace
