/*
 * Tests the printed settings report. BuildReport turns a document and a file path into a fixed
 * number of pages of text items, each with a line, an indentation and a text. PageLines lays one
 * page out as lines that start with five blanks of margin, then the indentation. ReportText joins
 * all pages with form feeds. ReportDocument fills a default document with values that reach each
 * formatting rule, and the tests compare whole lines by page and zero-based line index. TimeText
 * and the paper helpers are checked on their own.
 */
#include <gtest/gtest.h>

#include "model/qvmem.h"
#include "print/paper.h"
#include "print/report_text.h"

namespace {

using report::PageLines;

// A line as printed: five blanks of margin, the indentation, then the text.
std::string At(int indent, const std::string& text) { return std::string(5 + indent, ' ') + text; }

// An index past the page's last line returns marker text instead of reading out of range, so a
// page that is too short fails the comparison.
std::string Line(const report::Report& r, int page, int number) {
    const auto lines = PageLines(r[static_cast<std::size_t>(page)]);
    return number < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(number)] : "<beyond the page>";
}

// A document with values that show each printing rule.
TQVmem ReportDocument() {
    TQVmem doc;
    // SetDefaults comes first so that only the fields set below differ from the defaults the
    // expected lines assume.
    doc.SetDefaults();
    doc.SerialNumber = "12345678";
    // Times are in seconds and print through TimeText's rounding: 90 as 01:30, 45 as 00:50 and 115
    // as 02:00. The reset delay of 15 prints as 1.5 sec.
    doc.BaseTot = 90;
    doc.RepeatTot = 45;
    doc.SubRepeatTot = 115;
    doc.TotResetDelay = 15;
    doc.VoltageAlertLevel = 160;
    doc.MicrophonePtt = 0;
    doc.ToneType = 1;
    doc.StartUpAction[2] = 44;
    doc.PfKeyShort[2] = 129;
    doc.PfKeyLong[5] = 1;
    doc.PioActiveHigh[1] = 1;
    doc.PioFunction[1] = 81;  // "Busy", active high
    doc.MtDecode1On[0] = 1;
    doc.MtDecode1[0] = 12;
    doc.MtOccupation1[0] = 1;
    doc.MtEncode2On[0] = 1;
    doc.MtEncode2[0] = 128;
    doc.MtDecode2On[0] = 2;  // only type 1 shows a tone
    doc.MtDecode2[0] = 5;
    doc.RepeatOccupationTime = 345;
    doc.PriorityChannel = 4;
    // Item 4 is the last of five entries, yet it is printed first as No.1, with its date fields as
    // 24/03/09. Its 50-letter second comment splits into a 40-letter line and a 10-letter one.
    doc.MessageBank.Items(4) = {24, 3, 9, "FIRST", std::string(40, 'A') + std::string(10, 'B')};
    // Eighty-five letters fill two 40-letter lines and leave CCCCC on a third.
    doc.MessageBank.Items(0).Comment2 = std::string(85, 'C');

    TChannel& ch1 = doc.Channels.Items(0);
    // In the channel row, kind 1 prints as a C- tone and kind 2 as a D- code, giving C-100.0 and
    // D-017. A reverse burst of 1 prints as 180, and tone group 2 with select on prints as 3, one
    // more than stored.
    ch1.DecodeToneKind = 1;
    ch1.DecodeToneCode = 12;
    ch1.EncodeToneKind = 2;
    ch1.EncodeToneCode = 0;
    ch1.ReverseBurst = 1;
    ch1.CwIdEnable = 1;
    ch1.CwId = "ID1";
    ch1.TxIntervalTime = 115;
    ch1.TxDelayTime = 5;
    ch1.ToneGroupSelect = 1;
    ch1.ToneGroup = 2;
    // Channel 3 is the only other channel marked in use, so the channel pages list channels 1 and
    // 3 and skip 2.
    doc.Channels.Items(2).InUse = 1;
    return doc;
}

TEST(Report, EveryPageStartsWithTheHeader) {
    const auto r = report::BuildReport(ReportDocument(), "/home/op/sites/HILL.Q72");
    for (int page = 0; page < report::kPageCount; ++page) {
        EXPECT_EQ(Line(r, page, 0), At(10, "********** Haldencom HLM-7200 Repeater **********")) << page;
        EXPECT_EQ(Line(r, page, 1), "") << page;
        EXPECT_EQ(Line(r, page, 2), At(0, std::string(45, ' ') + "File Name:  HILL.Q72")) << page;
    }
    const auto unsaved = report::BuildReport(ReportDocument(), "<none>");
    EXPECT_EQ(Line(unsaved, 0, 2), At(0, std::string(45, ' ') + "File Name:  <none>"));
}

TEST(Report, SettingsPagesShowTextsNumbersAndTimes) {
    const auto r = report::BuildReport(ReportDocument(), "<none>");
    // The expected texts copy the report's output character for character, spellings included.
    const struct { int page, line; std::string text; } kLines[] = {
        {0, 4, At(2, "Serial Number:        12345678")},
        {0, 6, At(2, "Common 1")},
        {0, 11, At(4, "Band Select:            UHF-D")},
        {0, 13, At(4, "SQ Hysteresis:          40")},
        {0, 18, ""},
        {0, 20, At(4, "Test Tone Freq:         300  Hz")},
        {0, 21, At(4, "Microphone PTT:         Enable")},
        {0, 30, At(4, "Voltage Alert Lv:       12.5  V")},
        {0, 31, At(4, "Proccess on Fan Malfunction")},
        {0, 32, At(9, "TX Power:               Low")},
        {0, 41, At(9, "Fun Action:             Halt")},
        {0, 47, At(4, "Base TOT:               01:30")},
        {0, 48, At(4, "Repeat TOT:             00:50")},
        {0, 49, At(4, "Sub Repeat TOT:         02:00")},
        {0, 50, At(4, "TOT Reset Delay:        1.5  sec")},
        {0, 54, At(4, "Repeat Hold Time:       2.0  sec")},
        {0, 58, At(4, "TX Attenuator Delay:    100  msec")},
        {0, 60, At(4, "Tone Type:              2Tone")},
        {0, 65, At(4, "Start Up Action 3:      CW Message 1")},
        {0, 78, At(4, "Status Backup:          Backup")},
        {1, 9, At(4, "PFK 3 (Short or Momentary): Test Tone M")},
        {1, 16, At(4, "PFK 6 (Long):               Channel Down")},
        {1, 21, At(4, "Programmable I/O 2: Busy (ON)")},
        {1, 22, At(4, "Programmable I/O 3: None (OFF)")},
        {1, 40, At(4, "CW Message Speed:  5 WPM")},
        {1, 43, At(4, "TX with Sub Audio: Enable")},
        {1, 66, At(4, "Priority:             None")},
        {1, 67, At(4, "Priority Channel:     5 CH")},
        {1, 68, At(4, "Look Back Time A:     0.5 sec")},
        {1, 70, At(4, "Revert Channel:       Last Called")},
    };
    for (const auto& c : kLines) EXPECT_EQ(Line(r, c.page, c.line), c.text) << "page " << c.page + 1 << " line " << c.line;
}

TEST(Report, MultiToneRowsShowTonesOnlyForTypeOne) {
    const auto r = report::BuildReport(ReportDocument(), "<none>");
    EXPECT_EQ(Line(r, 1, 46), At(4, "No.    Dec     Enc   Occ   Enc     Dec   Occ"));
    // Row 1 shows the type-1 decode tone C-100.0, its occupation flag as v, and the second encode
    // as D-017. The type-2 second decode prints as dashes.
    EXPECT_EQ(Line(r, 1, 47), At(4, "  1: C-100.0 ------- v   D-017 ------- -"));
    EXPECT_EQ(Line(r, 1, 61), At(4, " 15: ------- ------- - ------- ------- -"));
    EXPECT_EQ(Line(r, 1, 62), "");
    // Through TimeText, 345 seconds is 5:45, which rounds up to 05:50.
    EXPECT_EQ(Line(r, 1, 63), At(4, "Repeat Occupation Time: 05:50"));
}

TEST(Report, MessageBankRunsFromTheLastEntryAndSplitsTheSecondComment) {
    const auto r = report::BuildReport(ReportDocument(), "<none>");
    EXPECT_EQ(Line(r, 2, 4), At(2, "Message Bank No.1"));
    EXPECT_EQ(Line(r, 2, 5), At(4, "Date:       24/03/09"));
    EXPECT_EQ(Line(r, 2, 6), At(4, "Comment 1:  FIRST"));
    EXPECT_EQ(Line(r, 2, 7), At(4, "Comment 2:  " + std::string(40, 'A')));
    EXPECT_EQ(Line(r, 2, 8), At(4, "            BBBBBBBBBB"));
    EXPECT_EQ(Line(r, 2, 9), At(4, "            "));  // the third line keeps its blanks
    EXPECT_EQ(Line(r, 2, 11), At(2, "Message Bank No.2"));
    EXPECT_EQ(Line(r, 2, 12), At(4, "Date:       03/10/23"));
    // Entry 5 is the first stored one; its comment runs into the third line.
    EXPECT_EQ(Line(r, 2, 32), At(2, "Message Bank No.5"));
    EXPECT_EQ(Line(r, 2, 37), At(4, "            CCCCC"));
    // Page 3 ends right after the last line of the fifth entry's second comment.
    EXPECT_EQ(PageLines(r[2]).size(), 38u);
}

TEST(Report, ChannelPagesListTheChannelsInUseWithTheirCellTexts) {
    const auto r = report::BuildReport(ReportDocument(), "<none>");
    EXPECT_EQ(Line(r, 3, 4), At(0, "*** Channel Data ***"));
    // The channel table uses fixed columns under a one-line heading and a rule as wide as the
    // heading.
    EXPECT_EQ(Line(r, 3, 9), At(0, "CH P N Recieve   Transmit  Dec     Enc     Bst T Type n DSHT B R k t B R H r t t B D r t  C T SQL"));
    EXPECT_EQ(Line(r, 3, 10), At(0, std::string(97, '-')));
    EXPECT_EQ(Line(r, 3, 11),
              At(0, " 1 v W 465.00000 470.00000 C-100.0 D-017   180 A FIX  - Def  v v v v v v v H - - B - - BC - C P"));
    EXPECT_EQ(Line(r, 3, 12),
              At(0, " 3 v W 465.00000 470.00000 ------- -------  -  A AUTO - Def  - - - - - - - H - - B - - -- v C P"));
    // The header, title, heading, rule and two listed channels make 13 lines.
    EXPECT_EQ(PageLines(r[3]).size(), 13u);

    EXPECT_EQ(Line(r, 4, 4), At(0, "*** Channel Data (CW) ***"));
    EXPECT_EQ(Line(r, 4, 10), At(0, std::string(85, '-')));
    EXPECT_EQ(Line(r, 4, 11),
              At(0, " 1  - -  v ID1" + std::string(29, ' ') + "   5 02:00    0  0.5  400 - - - -  3 - - -"));
    EXPECT_EQ(Line(r, 4, 12),
              At(0, " 3  - -  - " + std::string(32, ' ') + "   5 -----    0  0.0  400 - - - -  - - - -"));
}

TEST(Report, ChannelOneIsListedWhateverItsStoredFlag) {
    TQVmem doc = ReportDocument();
    // Channel 1's stored flag is cleared, yet both channel pages still start with channel 1 and
    // then list channel 3.
    doc.Channels.Items(0).InUse = 0;
    const auto r = report::BuildReport(doc, "<none>");
    for (int page : {3, 4}) {
        EXPECT_EQ(Line(r, page, 11).substr(5, 2), " 1") << "page " << page + 1;
        EXPECT_EQ(Line(r, page, 12).substr(5, 2), " 3") << "page " << page + 1;
    }
}

// Whatever width a cell's text has, every column stays under its heading: a
// reverse burst of "180" or "120" and 2-tone group "10" take the room of "-" and "1".
TEST(Report, WideCellTextsKeepTheLaterColumnsUnderTheirHeadings) {
    const struct { int reverseBurst; int toneGroupSelect; int toneGroup; } kChannels[] = {
        {0, 0, 0}, {1, 1, 9}, {2, 1, 0}, {0, 1, 9},
    };
    TQVmem doc;
    doc.SetDefaults();
    for (std::size_t i = 0; i < std::size(kChannels); ++i) {  // channels 2 to 5, after channel 1
        TChannel& ch = doc.Channels.Items(static_cast<int>(i) + 1);
        ch.InUse = 1;
        ch.ReverseBurst = kChannels[i].reverseBurst;
        ch.ToneGroupSelect = kChannels[i].toneGroupSelect;
        ch.ToneGroup = kChannels[i].toneGroup;
    }
    const auto r = report::BuildReport(doc, "<none>");
    const std::string burstHeading = Line(r, 3, 9), groupHeading = Line(r, 4, 9);
    // Column positions are read from the heading rows rather than fixed. The burst cell starts at
    // Bst, the DCS type one after the blank before T, and the group cell two after the double
    // blank before S.
    const std::size_t burst = burstHeading.find("Bst"), dcsType = burstHeading.find(" T ") + 1;
    const std::size_t group = groupHeading.find("  S d") + 2;
    const char* const kBursts[] = {" - ", "180", "120", " - "};
    const char* const kGroups[] = {" -", "10", " 1", "10"};
    for (int n = 0; n < static_cast<int>(std::size(kChannels)); ++n) {
        const std::string data = Line(r, 3, 12 + n), cw = Line(r, 4, 12 + n);
        EXPECT_EQ(data.substr(burst, 3), kBursts[n]) << data;
        // Channel 2's row, which prints dashes for both cells, is the reference. Matching it from
        // the next column on shows that 180, 120 and 10 take the same width as the narrow texts.
        EXPECT_EQ(data.substr(dcsType), Line(r, 3, 12).substr(dcsType)) << data;  // the rest as for "-"
        EXPECT_EQ(cw.substr(group - 1, 2), kGroups[n]) << cw;
        EXPECT_EQ(cw.substr(group + 1), Line(r, 4, 12).substr(group + 1)) << cw;
    }
}

TEST(Report, TimeRuleRoundsTheMinuteSecondDigits) {
    const struct { int seconds; const char* text; } kTimes[] = {
        {0, "00:00"}, {44, "00:40"}, {45, "00:50"}, {55, "01:00"}, {90, "01:30"},
        {115, "02:00"}, {180, "03:00"}, {3599, "60:00"}, {3600, "60:00"},
    };
    // Seconds round to the nearest ten, half up, before being split into minutes and seconds. So
    // 44 gives 00:40, 45 gives 00:50 and 55 gives 01:00. Both 3599 and 3600 give 60:00, so minutes
    // never carry into hours.
    for (const auto& c : kTimes) EXPECT_EQ(report::TimeText(c.seconds), c.text) << c.seconds;
}

TEST(Report, TextFormLeavesUnusedLinesEmptyAndSeparatesPagesWithFormFeeds) {
    report::Report r;
    // Items need not be in line order. A line with no item prints empty, and an empty page adds
    // only the form feed that separates it.
    r[0] = {{2, 1, "two"}, {0, 0, "zero"}};
    r[1] = {{0, 3, "x"}};
    EXPECT_EQ(report::ReportText(r), "     zero\n\n      two\n\f\n        x\n\f\n\f\n\f\n");
}

TEST(Paper, PrinterCodesAndLineHeights) {
    EXPECT_EQ(report::PaperFromCode(report::kLetterCode), report::Paper::Letter);
    EXPECT_EQ(report::PaperFromCode(report::kA4Code), report::Paper::A4);
    // A code other than the letter code, such as 5, or no code at all, gives A4.
    EXPECT_EQ(report::PaperFromCode(5), report::Paper::A4);  // legal paper
    EXPECT_EQ(report::PaperFromCode(std::nullopt), report::Paper::A4);
    // The heights match dpi / 8 rounded half up: 72 gives 9, 100 gives 12.5 → 13, 300 gives 37.5 →
    // 38, and 600 gives 75.
    const struct { int dpi, height; } kHeights[] = {{72, 9}, {100, 13}, {300, 38}, {600, 75}, {1200, 150}};
    for (const auto& c : kHeights) EXPECT_EQ(report::LineHeight(c.dpi), c.height) << c.dpi;
}

}  // namespace
