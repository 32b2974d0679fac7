// The report's five pages as tables of lines.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "editors/editor_registry.h"
#include "editors/mbank_rules.h"
#include "editors/pfkey_rules.h"
#include "editors/pio_rules.h"
#include "grid/channel_cells.h"
#include "model/code_tables.h"
#include "model/decimal.h"
#include "model/qvmem.h"
#include "print/report_format.h"
#include "print/report_text.h"

namespace report {

namespace {

// Printed in place of the %s in the header's first line.
inline constexpr const char* kModelText = "HLM-7200";

// What a page's values are read from.
struct Subject {
    // A reference: the document must outlive the Subject, which BuildReport keeps only for its own
    // call.
    const TQVmem& doc;
    // Only the name part, as NamePart cuts it from the window's file.
    std::string fileName;
};

// A line of a page, or a run of `count` lines `stride` apart whose value reader
// gets the run index (0 first). A line without a reader prints its format as text.
struct Row {
    // The page's line number, or, for a run, the number of its first line.
    int line;
    // Blanks after the left margin that DrawnText adds.
    int indent;
    // Given to FormatLine with the reader's values; without a reader it gets no values, so any
    // conversion in it prints nothing.
    const char* format;
    // Null for headings; otherwise called once for each run index.
    Args (*value)(const Subject&, int) = nullptr;
    int count = 1;
    int stride = 1;
};

// ---- value readers ----

std::string Pick(std::span<const char* const> table, int index) { return codes::TextAt(table, index); }

// The field's value as stored, as the line's one argument.
template <auto Field>
Args Number(const Subject& s, int) { return {s.doc.*Field}; }

// The stored value times Factor: a TxAttenuatorDelay of 5 prints as 50 msec.
template <auto Field, int Factor>
Args Scaled(const Subject& s, int) { return {s.doc.*Field * Factor}; }

// Divides by 10.0, so a stored 15 prints as 1.5 through a %0.1f conversion.
template <auto Field>
Args Tenths(const Subject& s, int) { return {s.doc.*Field / 10.0}; }

// Seconds shown as mm:ss by TimeText, rounded to ten seconds.
template <auto Field>
Args Time(const Subject& s, int) { return {TimeText(s.doc.*Field)}; }

template <auto Field>
Args Text(const Subject& s, int) { return {s.doc.*Field}; }

// The field's value is an index into the code table that List returns, and the text at that index
// is printed.
template <auto Field, auto List>
Args Listed(const Subject& s, int) { return {Pick(List(), s.doc.*Field)}; }

// A run over an array setting: the entry's number, then its text.
template <auto Field, auto List>
Args ListedAt(const Subject& s, int i) { return {i + 1, Pick(List(), (s.doc.*Field)[static_cast<std::size_t>(i)])}; }

// A setting whose texts only its editor lists: the item of the common editor's box.
std::string CommonItem(const char* control, int index) {
    // Takes the first field named control that has an item at index; if no field has one, the text
    // is empty.
    for (const editors::EditorField& field : editors::CommonEditor().fields)
        if (field.control == control && index >= 0 && index < static_cast<int>(field.items.size()))
            return field.items[static_cast<std::size_t>(index)];
    return "";
}

// The texts come from the common editor's cmbMPtt box, as do ToneType's from cmbTTyp.
Args MicrophonePtt(const Subject& s, int) { return {CommonItem("cmbMPtt", s.doc.MicrophonePtt)}; }
Args ToneType(const Subject& s, int) { return {CommonItem("cmbTTyp", s.doc.ToneType)}; }

Args Model(const Subject&, int) { return {kModelText}; }
Args FileName(const Subject& s, int) { return {s.fileName}; }

// The stored level × 10 / 12.8 is rounded and then divided by 10 for one decimal: 120 gives 93.75,
// then 94, then 9.4 V.
Args Volts(const Subject& s, int) { return {RoundHalfAway(s.doc.VoltageAlertLevel * 10 / 12.8) / 10.0}; }

// Stored from 0, printed from 1: a stored 0 prints as 1 CH.
Args PriorityChannel(const Subject& s, int) { return {s.doc.PriorityChannel + 1}; }

Args ShortKey(const Subject& s, int i) {
    // The stored value is first mapped to its position in the short-press list, and the item text
    // at that position is printed.
    const int choice = pfkey::ShortIndexFromStored(s.doc.PfKeyShort[static_cast<std::size_t>(i)]);
    return {i + 1, pfkey::ShortItems()[static_cast<std::size_t>(choice)]};
}

Args Pio(const Subject& s, int i) {
    const auto n = static_cast<std::size_t>(i);
    // The stored active-high flag and function together decide the line's function index and
    // level.
    const pio::Line line = pio::LineFromStored({s.doc.PioActiveHigh[n], s.doc.PioFunction[n]});
    // Three values for the format's %d, %s and %s: the number, the function text, and the OffOn
    // text for the level (index 1 when high).
    return {i + 1, Pick(codes::IoFunctions(), line.index), Pick(codes::OffOn(), line.high ? 1 : 0)};
}

// The run index numbers the message from 1, then its stored text follows.
Args CwMessage(const Subject& s, int i) { return {i + 1, s.doc.CwMessage[static_cast<std::size_t>(i)]}; }

// A multi-tone entry's tone: type 1 shows the tone, any other type "-------".
std::string MultiTone(const TQVmem& doc, int type, int code) { return codes::MultiToneDisplay(doc, type == 1, code); }

Args MultiToneRow(const Subject& s, int i) {
    const auto n = static_cast<std::size_t>(i);
    const TQVmem& d = s.doc;
    // Seven values in the header's column order: number, first decode, first encode, first
    // occupation, second encode, second decode, second occupation.
    return {i + 1,
            MultiTone(d, d.MtDecode1On[n], d.MtDecode1[n]),
            MultiTone(d, d.MtEncode1On[n], d.MtEncode1[n]),
            codes::GridValueText(0, d.MtOccupation1[n]),
            MultiTone(d, d.MtEncode2On[n], d.MtEncode2[n]),
            MultiTone(d, d.MtDecode2On[n], d.MtDecode2[n]),
            codes::GridValueText(0, d.MtOccupation2[n])};
}

// Message bank entries are listed as the editor's pages run: from the last stored one.
const TMainte& BankEntry(const Subject& s, int i) { return s.doc.MessageBank.Items(mbank::EntryOfPage(i + 1)); }

// Numbers follow the run, 1 first, whatever entry BankEntry maps the run index to.
Args BankNumber(const Subject&, int i) { return {i + 1}; }

Args BankDate(const Subject& s, int i) {
    const TMainte& e = BankEntry(s, i);
    char buf[48];
    // The stored year is an offset from 2000, printed as two digits: year 7, month 3, day 15
    // prints 07/03/15.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", (2000 + e.Year) % 100, e.Month, e.Day);
    return {std::string(buf)};
}

Args BankComment1(const Subject& s, int i) { return {BankEntry(s, i).Comment1}; }

// The second comment is printed 40 characters a line on three lines.
template <int Part>
Args BankComment2(const Subject& s, int i) {
    constexpr std::size_t kWidth = 40;
    const std::string& text = BankEntry(s, i).Comment2;
    // Part 0 takes characters 0–39, part 1 40–79 and part 2 80–119. A 50-character text gives 40
    // characters, then 10, then an empty line; text past 120 characters is not printed.
    const std::size_t from = Part * kWidth;
    return {from < text.size() ? text.substr(from, kWidth) : std::string()};
}

// ---- the pages ----

const Row kPageHeader[] = {
    {0, 10, "********** Haldencom %s Repeater **********", Model},
    {2, 0, "                                             File Name:  %s", FileName},
};

constexpr int kCommon1 = 6, kCommon2 = 25, kCommon3 = 45, kCommon4 = 62;
using T = TQVmem;

// Each row's place on the page comes from its line number, not from where it stands in this table.
const Row kCommonPage[] = {
    {4, 2, "Serial Number:        %s", Text<&T::SerialNumber>},
    {kCommon1, 2, "Common 1"},
    {kCommon1 + 1, 4, "Encryption Unit:        %s", Listed<&T::EncryptionUnit, codes::EncryptionUnits>},
    {kCommon1 + 2, 4, "Line I/F Unit:          %s", Listed<&T::LineIfUnit, codes::UnitFitted>},
    {kCommon1 + 3, 4, "100W PA Unit:           %s", Listed<&T::PaUnit100W, codes::UnitFitted>},
    {kCommon1 + 4, 4, "Duplexer:               %s", Listed<&T::DuplexerInstalled, codes::UnitFitted>},
    {kCommon1 + 5, 4, "Band Select:            %s", Listed<&T::BandSelect, codes::Bands>},
    {kCommon1 + 6, 4, "Channel Step:           %s", Listed<&T::ChannelStep, codes::ChannelSteps>},
    {kCommon1 + 7, 4, "SQ Hysteresis:          %s", Number<&T::SquelchHysteresis>},
    {kCommon1 + 8, 4, "Squelch Detect:         %s", Listed<&T::SquelchDetect, codes::SquelchDetects>},
    {kCommon1 + 9, 4, "KeyTone to Speaker:     %s", Listed<&T::KeyToneToSpeaker, codes::DisableEnable>},
    {kCommon1 + 10, 4, "CW Msg Side Tone:       %s", Listed<&T::CwMsgSideTone, codes::DisableEnable>},
    {kCommon1 + 11, 4, "CW ID Side Tone:        %s", Listed<&T::CwIdSideTone, codes::DisableEnable>},
    {kCommon1 + 13, 4, "Test Tone Speaker:      %s", Listed<&T::TestToneSpeaker, codes::DisableEnable>},
    {kCommon1 + 14, 4, "Test Tone Freq:         %d  Hz", Number<&T::TestToneFrequency>},
    {kCommon1 + 15, 4, "Microphone PTT:         %s", MicrophonePtt},
    {kCommon1 + 16, 4, "Hook SW:                %s", Listed<&T::HookSwitch, codes::DisableEnable>},
    {kCommon1 + 17, 4, "Line I/F SQL:           %s", Listed<&T::LineIfSquelch, codes::LineIfSquelches>},

    {kCommon2, 2, "Common 2"},
    {kCommon2 + 1, 4, "Fan Action:             %s", Listed<&T::FanAction, codes::FanActions>},
    {kCommon2 + 2, 4, "Fan Malfunc. Beep:      %s", Listed<&T::FanMalfunctionBeep, codes::DisableEnable>},
    {kCommon2 + 3, 4, "High Temp. Beep:        %s", Listed<&T::HighTempBeep, codes::DisableEnable>},
    {kCommon2 + 5, 4, "Voltage Alert Lv:       %0.1f  V", Volts},
    {kCommon2 + 6, 4, "Proccess on Fan Malfunction"},
    {kCommon2 + 7, 9, "TX Power:               %s", Listed<&T::FanFailTxPower, codes::ProcessTxPowers>},
    {kCommon2 + 8, 9, "Sub Repeat Penalty:     %s", Listed<&T::FanFailSubRepeatPenalty, codes::OffOn>},
    {kCommon2 + 9, 9, "Sub Repeat TOT:         %s", Listed<&T::FanFailSubRepeatTot, codes::OffOn>},
    {kCommon2 + 10, 4, "Proccess on High Temp."},
    {kCommon2 + 11, 9, "TX Power:               %s", Listed<&T::HighTempTxPower, codes::ProcessTxPowers>},
    {kCommon2 + 12, 9, "Sub Repeat Penalty:     %s", Listed<&T::HighTempSubRepeatPenalty, codes::OffOn>},
    {kCommon2 + 13, 9, "Sub Repeat TOT:         %s", Listed<&T::HighTempSubRepeatTot, codes::OffOn>},
    {kCommon2 + 14, 4, "DC Power Save"},
    {kCommon2 + 15, 9, "TX Power:               %s", Listed<&T::PowerSaveTxPower, codes::ProcessTxPowers>},
    {kCommon2 + 16, 9, "Fun Action:             %s", Listed<&T::PowerSaveFanAction, codes::PowerSaveFanActions>},
    {kCommon2 + 17, 9, "Key Indicator Off:      %s", Listed<&T::PowerSaveKeyIndicatorOff, codes::OffOn>},
    {kCommon2 + 18, 9, "CW Msg on Backup:       %s", Listed<&T::PowerSaveCwMessage, codes::OffOn>},

    {kCommon3, 2, "Common 3"},
    {kCommon3 + 1, 4, "Audio in Hold Time:     %s", Listed<&T::AudioInHoldTime, codes::HoldTimeAudio>},
    {kCommon3 + 2, 4, "Base TOT:               %s", Time<&T::BaseTot>},
    {kCommon3 + 3, 4, "Repeat TOT:             %s", Time<&T::RepeatTot>},
    {kCommon3 + 4, 4, "Sub Repeat TOT:         %s", Time<&T::SubRepeatTot>},
    {kCommon3 + 5, 4, "TOT Reset Delay:        %0.1f  sec", Tenths<&T::TotResetDelay>},
    {kCommon3 + 6, 4, "Base Penalty Time:      %d  sec", Number<&T::BasePenaltyTime>},
    {kCommon3 + 7, 4, "Rpt Penalty Time:       %d  sec", Number<&T::RepeatPenaltyTime>},
    {kCommon3 + 8, 4, "Sub Rpt Penalty Time:   %d  sec", Number<&T::SubRepeatPenaltyTime>},
    {kCommon3 + 9, 4, "Repeat Hold Time:       %0.1f  sec", Tenths<&T::RepeatHoldTime>},
    {kCommon3 + 10, 4, "Reverse Burst Time:     %d  msec", Number<&T::ReverseBurstTime>},
    {kCommon3 + 11, 4, "DCS Turn-off Code:      %d  msec", Number<&T::DcsTurnOffCode>},
    {kCommon3 + 13, 4, "TX Attenuator Delay:    %d  msec", Scaled<&T::TxAttenuatorDelay, 10>},
    {kCommon3 + 14, 4, "PTT Interruption:       %s", Listed<&T::PttInterruption, codes::PttInterruptions>},
    {kCommon3 + 15, 4, "Tone Type:              %s", ToneType},

    {kCommon4, 2, "Common 4"},
    {kCommon4 + 1, 4, "Start Up Action %d:      %s", ListedAt<&T::StartUpAction, codes::PowerFunctions>, 5},
    {kCommon4 + 6, 4, "Main Power Func %d:      %s", ListedAt<&T::MainPowerFunc, codes::PowerFunctions>, 5},
    {kCommon4 + 11, 4, "Backup Pwr Func %d:      %s", ListedAt<&T::BackupPowerFunc, codes::PowerFunctions>, 5},
    {kCommon4 + 16, 4, "Status Backup:          %s", Listed<&T::StatusBackup, codes::StatusBackups>},
};

constexpr int kKeys = 4, kPio = 19, kCw = 30, kMultiTone = 45, kScan = 65;

const Row kSettingsPage[] = {
    {kKeys, 2, "Function Key"},
    {kKeys + 1, 4, "PFK %d (Short or Momentary): %s", ShortKey, 6, 2},
    {kKeys + 2, 4, "PFK %d (Long):               %s", ListedAt<&T::PfKeyLong, codes::KeyFunctions>, 6, 2},

    {kPio, 2, "Programmable I/O"},
    {kPio + 1, 4, "Programmable I/O %d: %s (%s)", Pio, 8},

    {kCw, 2, "CW Message"},
    {kCw + 1, 4, "Message %d: %s", CwMessage, 8},
    {kCw + 9, 4, "Message on Backup: %s", Text<&T::CwMessageOnBackup>},
    {kCw + 10, 4, "CW Message Speed:  %d WPM", Number<&T::CwMessageSpeed>},
    {kCw + 11, 4, "Mod. Delay Time:   %d msec", Number<&T::CwModulationDelay>},
    {kCw + 12, 4, "Mod. Frequency:    %d Hz", Number<&T::CwModulationFrequency>},
    {kCw + 13, 4, "TX with Sub Audio: %s", Listed<&T::TxWithSubAudio, codes::DisableEnable>},

    {kMultiTone, 2, "MultiTone Table"},
    {kMultiTone + 1, 4, "No.    Dec     Enc   Occ   Enc     Dec   Occ"},
    {kMultiTone + 2, 4, " %2d: %7s %7s %s %7s %7s %s", MultiToneRow, 15},
    {kMultiTone + 18, 4, "Repeat Occupation Time: %s", Time<&T::RepeatOccupationTime>},

    {kScan, 2, "Scanning"},
    {kScan + 1, 4, "Priority:             %s", Listed<&T::PriorityMode, codes::PriorityModes>},
    {kScan + 2, 4, "Priority Channel:     %d CH", PriorityChannel},
    {kScan + 3, 4, "Look Back Time A:     %0.1f sec", Tenths<&T::LookBackTimeA>},
    {kScan + 4, 4, "Look Back Time B:     %0.1f sec", Tenths<&T::LookBackTimeB>},
    {kScan + 5, 4, "Revert Channel:       %s", Listed<&T::RevertChannel, codes::RevertChannels>},
    {kScan + 6, 4, "Drop Out Delay Time:  %0.1f sec", Tenths<&T::DropOutDelayTime>},
    {kScan + 7, 4, "TX Dwell Time:        %0.1f sec", Tenths<&T::TxDwellTime>},
    {kScan + 8, 4, "Off Hook Scan:        %s", Listed<&T::OffHookScan, codes::DisableEnable>},
};

constexpr int kBankFirst = 4, kBankStride = 7, kBankEntries = TMaintes::Count();

// Six runs with the same stride interleave, so each entry's block reads heading, date, comment 1
// and three lines of comment 2.
const Row kBankPage[] = {
    {kBankFirst, 2, "Message Bank No.%d", BankNumber, kBankEntries, kBankStride},
    {kBankFirst + 1, 4, "Date:       %s", BankDate, kBankEntries, kBankStride},
    {kBankFirst + 2, 4, "Comment 1:  %s", BankComment1, kBankEntries, kBankStride},
    {kBankFirst + 3, 4, "Comment 2:  %s", BankComment2<0>, kBankEntries, kBankStride},
    {kBankFirst + 4, 4, "            %s", BankComment2<1>, kBankEntries, kBankStride},
    {kBankFirst + 5, 4, "            %s", BankComment2<2>, kBankEntries, kBankStride},
};

// A channel page: a title, five header lines, then one line per channel in use
// made of the grid's cell texts of a run of columns, the channel number first.
struct ChannelTable {
    const char* title;
    // Printed unchanged on lines kChannelHeader to kChannelHeader + 4.
    const char* header[5];
    // The grid columns from firstColumn to lastColumn, both included, give one value each, in
    // column order.
    int firstColumn;
    int lastColumn;
    // The first conversion takes the channel number. Every later one gets cell text, so numeric
    // conversions such as %3.5f or %4d print that text with only their width and flags.
    const char* format;
};

constexpr int kChannelTitle = 4, kChannelHeader = 6, kFirstChannelLine = 11;
constexpr int kDshtWidth = 4;  // padded so the later columns stay under their headings

// BuildReport uses these for report pages 3 and 4.
const ChannelTable kChannelPages[] = {
    {"*** Channel Data ***",
     {"                                               D      M          T B     R TX  C R C E L    E   ",
      "   D W                                         C      T          S R     p P A S p M n o    n   ",
      "   U /    FREQUENCY         Sub AUDIO      Rev S Ddet o      TOT p p P-T t w t f t P c u  S c   ",
      "CH P N Recieve   Transmit  Dec     Enc     Bst T Type n DSHT B R k t B R H r t t B D r t  C T SQL",
      "-------------------------------------------------------------------------------------------------"},
     grid::Column::Duplex, grid::Column::Squelch,
     "%2d %s %s %3.5f %3.5f %-7s %-7s  %s  %s %-4s %s %s %s %s %s %s %s %s %s %s %s %s %s %s %s %s %s %s %s"},
    {"*** Channel Data (CW) ***",
     {"      R                          CWID                                          2-Tone",
      "    C O                                                              R O C    T 2 G D",
      "    B c                                                              E V H S  G n R E",
      "CH  p c Enb             CWID                WPM IntT  MDLY TDLY FREQ Q R C A  S d P P",
      "-------------------------------------------------------------------------------------"},
     grid::Column::CourtesyBeep, grid::Column::DecodeDependency, "%2d  %s %s  %s %-32s %3d %-5s %4d %4.1f %4d %s %s %s %s  %s %s %s %s"},
};

void AddRows(const Subject& s, std::span<const Row> rows, ReportPage& page) {
    for (const Row& row : rows) {
        for (int i = 0; i < row.count; ++i) {
            // The reader is called once for each run index, and the line number grows by stride
            // each time.
            const Args args = row.value ? row.value(s, i) : Args{};
            page.push_back({row.line + i * row.stride, row.indent, FormatLine(row.format, args)});
        }
    }
}

void AddChannelTable(const TQVmem& doc, const ChannelTable& table, ReportPage& page) {
    page.push_back({kChannelTitle, 0, table.title});
    for (int n = 0; n < 5; ++n) page.push_back({kChannelHeader + n, 0, table.header[n]});
    int line = kFirstChannelLine;
    for (int number = 1; number <= doc.Channels.Count(); ++number) {
        const TChannel& ch = doc.Channels.Items(number - 1);
        if (!ch.InUse) continue;
        Args args{number};
        for (int col = table.firstColumn; col <= table.lastColumn; ++col) {
            // Cell text from grid::CellText, which also gets the channel number and the document.
            std::string text = grid::CellText(ch, number, col, doc);
            // A DSHT text shorter than kDshtWidth is padded with blanks to 4 characters; a longer
            // one stays whole.
            if (col == grid::Column::Dsht) text.resize(std::max(text.size(), std::size_t{kDshtWidth}), ' ');
            args.emplace_back(std::move(text));
        }
        page.push_back({line++, 0, FormatLine(table.format, args)});
    }
}

std::string NamePart(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

Report BuildReport(const TQVmem& doc, const std::string& currentFileName) {
    const Subject s{doc, NamePart(currentFileName)};
    Report report;
    for (ReportPage& page : report) AddRows(s, kPageHeader, page);
    // Pages 0 to 2 come from row tables, and pages 3 and 4 from the two channel tables.
    AddRows(s, kCommonPage, report[0]);
    AddRows(s, kSettingsPage, report[1]);
    AddRows(s, kBankPage, report[2]);
    AddChannelTable(doc, kChannelPages[0], report[3]);
    AddChannelTable(doc, kChannelPages[1], report[4]);
    return report;
}

}  // namespace report
