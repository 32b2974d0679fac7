// The constant text tables. Stored settings index them; combo boxes list them in this order.
#include "model/code_tables.h"

#include <iterator>

namespace codes {

namespace {

// There are 47 tones in rising order, matching kStandardCtcssCount. CtcssText and CtcssIndex take
// index 47 as the first non-standard tone, so adding or removing an entry moves every stored tone
// above it.
constexpr const char* kStandardCtcss[] = {
    "67.0", "69.3", "71.9", "74.4", "77.0", "79.7", "82.5", "85.4", "88.5", "91.5", "94.8", "97.4",
    "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8", "136.5",
    "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "167.9", "173.8", "179.9", "183.5",
    "186.2", "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7", "218.1", "225.7",
    "229.1", "233.6", "241.8", "250.3", "254.1",
};
// There are 108 codes, matching kStandardDcsCount. A stored DCS index of 108 and up goes to the
// document's non-standard codes. A multi-tone byte of 128 and up is read from this table after 128
// is subtracted.
constexpr const char* kStandardDcs[] = {
    "017", "023", "025", "026", "031", "032", "036", "043", "047", "050", "051", "053", "054",
    "065", "071", "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134",
    "143", "145", "152", "155", "156", "162", "165", "172", "174", "205", "212", "223", "225",
    "226", "243", "244", "245", "246", "250", "251", "252", "255", "261", "263", "265", "266",
    "271", "274", "306", "311", "315", "325", "331", "332", "343", "346", "351", "356", "364",
    "365", "371", "411", "412", "413", "423", "431", "432", "435", "445", "446", "452", "454",
    "455", "462", "464", "465", "466", "503", "506", "516", "523", "526", "532", "546", "565",
    "606", "612", "624", "627", "631", "632", "654", "662", "664", "703", "712", "723", "731",
    "732", "734", "743", "754",
};
// Order matters: BandsForDestination returns positions in this table, such as 5 for UHF-CS.
constexpr const char* kBands[] = {
    "VHF-A", "VHF-C", "UHF-A", "UHF-D", "UHF-F", "UHF-CS", "UHF-I",
};
// Positions 2 and 4, CE and CHN, are the destinations that BandsForDestination gives their own
// band lists.
constexpr const char* kDestinations[] = {
    "General Export", "FCC", "CE", "JP", "CHN",
};
// A stored power type of 0 is 50W and 1 is 25W.
constexpr const char* kTxPowerTypes[] = {
    "50W", "25W",
};
// IndexOf compares texts exactly, so a stored setting maps back only to a text spelled exactly as
// it is here.
constexpr const char* kTwoToneFormats[] = {
    "Motorola Quick Call2", "Reach Two Ton(Fast)", "Reach Two Ton(Slow)", "Plectron(Fast)",
    "Plectron(Slow)", "General Electric",
};
constexpr const char* kSelectiveCallFormats[] = {
    "ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI", "EEA", "CCIR", "EIA", "USER",
};
// None sits at 0, so Channel 01 to Channel 32 are at indexes 1 to 32, equal to the channel number.
constexpr const char* kPowerFunctions[] = {
    "None", "Channel 01", "Channel 02", "Channel 03", "Channel 04", "Channel 05", "Channel 06",
    "Channel 07", "Channel 08", "Channel 09", "Channel 10", "Channel 11", "Channel 12",
    "Channel 13", "Channel 14", "Channel 15", "Channel 16", "Channel 17", "Channel 18",
    "Channel 19", "Channel 20", "Channel 21", "Channel 22", "Channel 23", "Channel 24",
    "Channel 25", "Channel 26", "Channel 27", "Channel 28", "Channel 29", "Channel 30",
    "Channel 31", "Channel 32", "Channel Down", "Channel Up", "Compander On", "Compander Off",
    "CTCSS/DCS Enc On", "CTCSS/DCS Enc Off", "CTCSS/DCS Dec On", "CTCSS/DCS Dec Off", "CW ID On",
    "CW ID Off", "CW ID Single", "CW Message 1", "CW Message 2", "CW Message 3", "CW Message 4",
    "CW Message 5", "CW Message 6", "CW Message 7", "CW Message 8", "DC Power Save On",
    "DC Power Save Off", "Encryption On", "Encryption Off", "Local PTT On", "Local PTT Off",
    "Monitor On", "Monitor Off", "Multi Tone Main", "Multi Tone Sub", "Panel Indicator On",
    "Panel Indicator Off", "Remote On", "Remote Off", "Repeat On", "Repeat Off", "Scan On",
    "Scan Off", "Squelch On", "Squelch Off", "Test Tone On", "Test Tone Off", "TOT On", "TOT Off",
    "Transmit On", "Transmit Off", "TX Power Mid On", "TX Power Mid Off", "TX Power Low On",
    "TX Power Low Off", "2Tone On", "2Tone Off",
};
// Mostly Toggle forms, with Key Lock, Reset and Encryption Code added. As in every table here, a
// stored value is a position, so inserting an entry shifts every stored value after it.
constexpr const char* kKeyFunctions[] = {
    "None", "Channel Down", "Channel Up", "Compander Toggle", "CTCSS/DCS Enc Toggle",
    "CTCSS/DCS Dec Toggle", "CW ID Toggle", "CW ID Single", "CW Message 1", "CW Message 2",
    "CW Message 3", "CW Message 4", "CW Message 5", "CW Message 6", "CW Message 7", "CW Message 8",
    "DC Power Save Toggle", "Encryption Toggle", "Key Lock Toggle", "Local PTT Toggle",
    "Monitor Toggle", "Multi Tone Toggle", "Panel Indicator Toggle", "Remote Toggle",
    "Repeat Toggle", "Reset", "Scan Toggle", "Squeich Toggle", "Test Tone Toggle", "TOT Toggle",
    "Transmit Toggle", "TX Power Mid Toggle", "TX Power Low Toggle", "2Tone Toggle",
    "Encryption Code",
};
// Holds On, Off and Toggle forms side by side, plus the Bin Ch entries and entries such as Busy
// and Fan Alarm that the other function lists lack. Its "Monitor M" and "Test Tone M" are the
// names that MomentaryKeys pairs with codes.
constexpr const char* kIoFunctions[] = {
    "None", "Bin Ch 0", "Bin Ch 1", "Bin Ch 2", "Bin Ch 3", "Bin Ch 4", "Channel Down",
    "Channel Up", "Compander On", "Compander Off", "Compander Toggle", "CTCSS/DCS Enc On",
    "CTCSS/DCS Enc Off", "CTCSS/DCS Enc Toggle", "CTCSS/DCS Dec On", "CTCSS/DCS Dec Off",
    "CTCSS/DCS Dec Toggle", "CW ID On", "CW ID Off", "CW ID Toggle", "CW ID Single",
    "CW Message 1", "CW Message 2", "CW Message 3", "CW Message 4", "CW Message 5", "CW Message 6",
    "CW Message 7", "CW Message 8", "CW Message Bin 0", "CW Message Bin 1", "CW Message Bin 2",
    "CW Message Bin Trig", "DC Power Save On", "DC Power Save Off", "DC Power Save Toggle",
    "Encryption On", "Encryption Off", "Encryption Toggle", "Local PTT On", "Local PTT Off",
    "Local PTT Toggle", "Monitor On", "Monitor Off", "Monitor Toggle", "Multi Tone Main",
    "Multi Tone Sub", "Multi Tone Toggle", "Panel Indicator On", "Panel Indicator Off",
    "Panel Indicator Toggle", "Repeat On", "Repeat Off", "Repeat Toggle", "Reset", "Scan On",
    "Scan Off", "Scan Toggle", "Squeich On", "Squeich Off", "Squeich Toggle", "Test Tone On",
    "Test Tone Off", "Test Tone Toggle", "TOT On", "TOT Off", "TOT Toggle", "Transmit On",
    "Transmit Off", "Transmit Toggle", "TX Power Mid On", "TX Power Mid Off",
    "TX Power Mid Toggle", "TX Power Low On", "TX Power Low Off", "TX Power Low Toggle",
    "2Tone On", "2Tone Off", "2Tone Toggle", "Encryption Code", "Monitor M", "Test Tone M",
    "Remote Enb", "Busy", "CTCSS Correspond", "DCS Correspond", "CTCSS/DCS Correspond",
    "RX Unlock", "TX Unlock", "PLL Unlock", "Power Supply Backup", "Power Supply Voltage",
    "Transmit", "Fan Alarm", "Fan Status", "High Temperature", "Answer Back", "TX PD Det",
};
// Index 0 is the default step in all four step lists. "0.8" is index 1 in the plain lists but
// index 3 in the fine lists, because "0.4" and "0.6" come first there, so the same index means a
// different step in each kind of list.
constexpr const char* kStepListDef12[] = {
    "Def(1.2)", "0.8", "1.6", "2.0", "4.0", "6.0", "8.0", "10.0",
};
constexpr const char* kStepListDef[] = {
    "Def", "0.8", "1.6", "2.0", "4.0", "6.0", "8.0", "10.0",
};
constexpr const char* kStepListFineDef12[] = {
    "Def(1.2)", "0.4", "0.6", "0.8", "1.6", "2.0", "4.0", "6.0", "8.0", "10.0",
};
constexpr const char* kStepListFineDef[] = {
    "Def", "0.4", "0.6", "0.8", "1.6", "2.0", "4.0", "6.0", "8.0", "10.0",
};
// Index 0 is "1", so a stored index n shows n + 1.
constexpr const char* kStepListOneToTen[] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
};
constexpr const char* kEncryptionUnits[] = {
    "None", "SEU-41", "SEU-43",
};
constexpr const char* kUnitFitted[] = {
    "Not Installed", "Installed",
};
constexpr const char* kChannelSteps[] = {
    "5KHz/6.25KHz", "2.5KHz/6.25KHz",
};
constexpr const char* kSquelchDetects[] = {
    "Noise", "Noise + RSSI",
};
// In these two-entry lists index 0 is the off or disabled state, so a stored 0 or 1 flag maps
// straight onto the text.
constexpr const char* kDisableEnable[] = {
    "Disable", "Enable",
};
constexpr const char* kLineIfSquelches[] = {
    "BUSY", "CTCSS_Corr", "DCS_Corr", "CTCSS/DCS_Corr",
};
constexpr const char* kFanActions[] = {
    "Off", "Continuous", "High Temperature",
};
// None comes last here, at index 2, unlike the tables that start with None.
constexpr const char* kProcessTxPowers[] = {
    "Mid", "Low", "None",
};
constexpr const char* kOffOn[] = {
    "OFF", "ON",
};
constexpr const char* kPowerSaveFanActions[] = {
    "Halt", "High Temp",
};
constexpr const char* kHoldTimeAudio[] = {
    "Quiet", "Noise",
};
constexpr const char* kPttInterruptions[] = {
    "PTT Disable", "Repeat Override", "Mix with Rpt Voice",
};
constexpr const char* kStatusBackups[] = {
    "No Backup", "Backup", "Start Up",
};
// The six revert choices are stored as 0 to 5 in this order.
constexpr const char* kRevertChannels[] = {
    "Last Called", "Last Used", "Selected", "Selected+Talkback", "Primary Channel",
    "Priority+Talkback",
};
constexpr const char* kPriorityModes[] = {
    "None", "Fixed", "Selected",
};
constexpr const char* kTemperatureSensors[] = {
    "TMP_MAIN_1", "TMP_MAIN_2",
};

// Each row has four slots, and the slots after a row's last text are null; kind 22 is all null.
// Reading a slot past a row's count would compare with or return a null pointer, so every access
// is bounded by kGridValueCounts.
constexpr const char* kGridValues[][4] = {
    {"-", "v"},
    {"N", "W"},
    {"-", "180", "120"},
    {"L", "M", "H"},
    {"--", "BC", "BT"},
    {"B", "R"},
    {"A", "B"},
    {"AUTO", "FIX"},
    {"C", "P"},
    {"-", "A", "B"},
    {"VHF-A", "VHF-C"},
    {"Lower", "Upper"},
    {"High/Low", "Acc"},
    {"Noise", "Quiet"},
    {"5/6.25kHz", "2.5/6.25kHz"},
    {"25 W", "50 W"},
    {"Disable", "Enable"},
    {"High/Low Pwr", "Acc"},
    {"Noize", "Quiet"},
    {"off", "RX Enable", "TX Enable", "RX/TX Enable"},
    {"None", "TX Off", "TX On", "TX On/Off"},
    {"Not installed", "Installed"},
    {},
};
// Holds one count per row of kGridValues, in the same order: 23 entries for kinds 0 to 22, each
// equal to the number of texts in its row.
constexpr int kGridValueCounts[] = {2, 2, 3, 3, 3, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4, 2, 0};

}  // namespace

// Each span covers the whole array, so its size follows the table; only the two standard tone
// tables also have their size in a constant.
std::span<const char* const> StandardCtcss() { return kStandardCtcss; }
std::span<const char* const> StandardDcs() { return kStandardDcs; }
std::span<const char* const> Bands() { return kBands; }
std::span<const char* const> Destinations() { return kDestinations; }
std::span<const char* const> TxPowerTypes() { return kTxPowerTypes; }
std::span<const char* const> TwoToneFormats() { return kTwoToneFormats; }
std::span<const char* const> SelectiveCallFormats() { return kSelectiveCallFormats; }
std::span<const char* const> PowerFunctions() { return kPowerFunctions; }
std::span<const char* const> KeyFunctions() { return kKeyFunctions; }
std::span<const char* const> IoFunctions() { return kIoFunctions; }
std::span<const char* const> StepListDef12() { return kStepListDef12; }
std::span<const char* const> StepListDef() { return kStepListDef; }
std::span<const char* const> StepListFineDef12() { return kStepListFineDef12; }
std::span<const char* const> StepListFineDef() { return kStepListFineDef; }
std::span<const char* const> StepListOneToTen() { return kStepListOneToTen; }
std::span<const char* const> EncryptionUnits() { return kEncryptionUnits; }
std::span<const char* const> UnitFitted() { return kUnitFitted; }
std::span<const char* const> ChannelSteps() { return kChannelSteps; }
std::span<const char* const> SquelchDetects() { return kSquelchDetects; }
std::span<const char* const> DisableEnable() { return kDisableEnable; }
std::span<const char* const> LineIfSquelches() { return kLineIfSquelches; }
std::span<const char* const> FanActions() { return kFanActions; }
std::span<const char* const> ProcessTxPowers() { return kProcessTxPowers; }
std::span<const char* const> OffOn() { return kOffOn; }
std::span<const char* const> PowerSaveFanActions() { return kPowerSaveFanActions; }
std::span<const char* const> HoldTimeAudio() { return kHoldTimeAudio; }
std::span<const char* const> PttInterruptions() { return kPttInterruptions; }
std::span<const char* const> StatusBackups() { return kStatusBackups; }
std::span<const char* const> RevertChannels() { return kRevertChannels; }
std::span<const char* const> PriorityModes() { return kPriorityModes; }
std::span<const char* const> TemperatureSensors() { return kTemperatureSensors; }

// The names are spelled as in kIoFunctions; the codes are kept as text.
constexpr MomentaryKey kMomentaryKeys[] = {{"Monitor M", "80"}, {"Test Tone M", "81"}};
std::span<const MomentaryKey> MomentaryKeys() { return kMomentaryKeys; }

std::string GridValueText(int kind, int value) {
    // The kind range comes from kGridValueCounts, so it needs a count for every row of
    // kGridValues.
    if (kind < 0 || kind >= static_cast<int>(std::size(kGridValueCounts))) return "";
    // Kind 3, value 2 gives "H". A value at or past the row's count, and any value of kind 22,
    // gives "".
    if (value < 0 || value >= kGridValueCounts[kind]) return "";
    return kGridValues[kind][value];
}

int GridValueIndex(int kind, const std::string& text) {
    // An unknown kind gives 0, as does text not found in the row, so anything unmatched maps to
    // the first value.
    if (kind < 0 || kind >= static_cast<int>(std::size(kGridValueCounts))) return 0;
    // The loop stops at the row's count rather than at 4, which keeps the null slots out of the
    // comparison.
    for (int v = 0; v < kGridValueCounts[kind]; ++v)
        if (text == kGridValues[kind][v]) return v;
    return 0;
}

}  // namespace codes
