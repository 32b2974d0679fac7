#pragma once
#include <span>
#include <string>
#include <vector>

class TQVmem;

// The shared vocabulary: stored settings are indexes into these tables.
namespace codes {

inline constexpr int kStandardCtcssCount = 47;
inline constexpr int kStandardDcsCount = 108;
inline constexpr int kNonStandardCount = 4;

std::span<const char* const> StandardCtcss();  // 47 tones, "67.0" .. "254.1"
std::span<const char* const> StandardDcs();    // 108 codes, "017" .. "754"
std::span<const char* const> Bands();          // "VHF-A" .. "UHF-I"
std::span<const char* const> Destinations();   // "General Export" .. "CHN"
std::span<const char* const> TxPowerTypes();
std::span<const char* const> TwoToneFormats();
std::span<const char* const> SelectiveCallFormats();
std::span<const char* const> PowerFunctions();  // 84 entries
std::span<const char* const> KeyFunctions();    // 35 entries
std::span<const char* const> IoFunctions();     // 98 entries

// Momentary key functions and their codes ("Monitor M" = "80", "Test Tone M" = "81").
struct MomentaryKey { const char* name; const char* code; };
std::span<const MomentaryKey> MomentaryKeys();

// Editor step lists, in the order the editors use them.
std::span<const char* const> StepListDef12();       // "Def(1.2)", "0.8" .. "10.0"
std::span<const char* const> StepListDef();         // "Def", "0.8" .. "10.0"
std::span<const char* const> StepListFineDef12();   // "Def(1.2)", "0.4" .. "10.0"
std::span<const char* const> StepListFineDef();     // "Def", "0.4" .. "10.0"
std::span<const char* const> StepListOneToTen();    // "1" .. "10"

// Common-setting texts.
std::span<const char* const> EncryptionUnits();
std::span<const char* const> UnitFitted();
std::span<const char* const> ChannelSteps();
std::span<const char* const> SquelchDetects();
std::span<const char* const> DisableEnable();
std::span<const char* const> LineIfSquelches();
std::span<const char* const> FanActions();
std::span<const char* const> ProcessTxPowers();  // "Mid", "Low", "None"
std::span<const char* const> OffOn();
std::span<const char* const> PowerSaveFanActions();
std::span<const char* const> HoldTimeAudio();
std::span<const char* const> PttInterruptions();
std::span<const char* const> StatusBackups();
std::span<const char* const> RevertChannels();
std::span<const char* const> PriorityModes();
std::span<const char* const> TemperatureSensors();  // "TMP_MAIN_1", "TMP_MAIN_2"

// The text at index, or "" outside the table.
std::string TextAt(std::span<const char* const> table, int index);
// The index of text, or fallback when absent.
int IndexOf(std::span<const char* const> table, const std::string& text, int fallback = 0);

// Tone code indexes: 0-46 standard CTCSS, 47-50 the document's non-standard tones;
// 0-107 standard DCS, 108-111 the non-standard codes. Other indexes give "".
std::string CtcssText(const TQVmem& doc, int index);
std::string DcsText(const TQVmem& doc, int index);
int CtcssIndex(const TQVmem& doc, const std::string& text);
int DcsIndex(const TQVmem& doc, const std::string& text);

// "-------", "C-" + CTCSS text or "D-" + DCS text, by tone kind 0, 1, 2.
std::string ToneDisplay(const TQVmem& doc, int kind, int code);
// A multi-tone entry: present bit plus a one-byte code (128 and up are DCS).
std::string MultiToneDisplay(const TQVmem& doc, bool present, int code);

std::string BandText(int index);
int BandIndex(const std::string& text);
std::vector<int> BandsForDestination(int destination);

// Channel grid value lists, kinds 0-22.
std::string GridValueText(int kind, int value);
int GridValueIndex(int kind, const std::string& text);

}  // namespace codes
