#pragma once
#include <array>
#include <string>

#include "model/records.h"

class TQVmem;

// The rules of the 2-tone and the non-standard CTCSS and DCS editors that are
// not plain value fields: tone codes, the duplicate check and the DCS text rule.
// Tones travel in tenths of a hertz so that a shown "1234.5" is exact.
namespace editors {

// ---- 2-tone ----
// The repeater counts a 2-tone period in ticks of a 12.288 MHz clock.
inline constexpr long long kTwoToneClockHz = 12288000;

// code = clock / frequency, fraction dropped; 0 Hz (an emptied field) gives code 0.
int TwoToneCode(int tenthsHz);
// The shown frequency of a code: clock / code to two decimals, printed with one
// (halves away from zero); code 0 shows 0.0.
int TwoToneTenths(int code);

// ---- Non-standard CTCSS ----
inline constexpr int kNsCtcssMinTenths = 670;
inline constexpr int kNsCtcssMaxTenths = 2541;
inline constexpr const char* kNsCtcssRepeatedMessage = "Invalid value. Change the input value.";

// The tone word the repeater keeps beside a tone: clock / tone / 12, halves away
// from zero; 0 for an unused entry.
int NsCtcssToneWord(int tenthsHz);
// The index of the field that repeats an earlier non-zero tone (taking the
// fields in order, the first value repeated), or -1 when every set tone differs.
int RepeatedNsCtcss(const std::array<int, 4>& tenthsHz);
// Stores a tone with its tone word.
void StoreNsCtcss(TNSTCtcss& entry, int tenthsHz);

// ---- Non-standard DCS ----
inline constexpr const char* kEmptyNsDcsCode = "999";

// Only the octal digits reach a DCS field: the key, or '\0' to drop it.
char NsDcsKey(char c);
// A field keeps exactly three octal digits; anything else empties it (so an
// unset "999" shows empty).
std::string KeptNsDcsText(const std::string& text);
// Stores a field's code with its code word; an empty field stores the unset code.
void StoreNsDcs(TNSTDcs& entry, const std::string& text);

// After the DCS editor closes: channel tones that point at an unset entry
// (DCS list index 108 + entry) are switched off. True when a channel changed.
bool SwitchOffUnsetNsDcsTones(TChannels& channels, const TNSTDcss& entries);

}  // namespace editors
