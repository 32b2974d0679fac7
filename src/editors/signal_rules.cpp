/*
 * Converts between tone frequencies and the codes the repeater stores, checks the four
 * non-standard CTCSS tones for repeats, and filters and stores non-standard DCS codes. Frequencies
 * are in tenths of a hertz and are divided into the 2-tone clock. After the DCS entries change,
 * SwitchOffUnsetNsDcsTones clears every channel tone that still points at an entry now holding the
 * unset code.
 */
#include "editors/signal_rules.h"

#include "model/code_tables.h"

namespace editors {

namespace {

// a / b for positive b, halves away from zero.
long long DivideRounded(long long a, long long b) { return (a + b / 2) / b; }

// The channel tone kind that SwitchOffUnsetNsDcsTones compares against; only tones of this kind
// can point at a DCS list index.
constexpr int kDcsToneKind = 2;

}  // namespace

int TwoToneCode(int tenthsHz) {
    if (tenthsHz <= 0) return 0;
    // Integer division truncates: 1000.0 Hz (10000 tenths) gives 12288000 * 10 / 10000 = 12288.
    return static_cast<int>(kTwoToneClockHz * 10 / tenthsHz);
}

int TwoToneTenths(int code) {
    if (code <= 0) return 0;
    // The code is turned back into hundredths of a hertz first, then rounded to tenths. For code
    // 12288: 1228800000 / 12288 = 100000 hundredths, then (100000 + 5) / 10 = 10000 tenths, which
    // is 1000.0 Hz.
    const long long hundredths = DivideRounded(kTwoToneClockHz * 100, code);
    return static_cast<int>(DivideRounded(hundredths, 10));
}

int NsCtcssToneWord(int tenthsHz) {
    if (tenthsHz <= 0) return 0;
    // For 88.5 Hz (885 tenths): 122880000 / 10620 is about 11570.6, which rounds to 11571.
    return static_cast<int>(DivideRounded(kTwoToneClockHz * 10, 12LL * tenthsHz));
}

int RepeatedNsCtcss(const std::array<int, 4>& tenthsHz) {
    for (std::size_t i = 0; i < tenthsHz.size(); ++i) {
        // A zero is an unused field, so several empty fields never count as a repeat.
        if (tenthsHz[i] == 0) continue;
        for (std::size_t j = i + 1; j < tenthsHz.size(); ++j)
            if (tenthsHz[j] == tenthsHz[i]) return static_cast<int>(j);
    }
    return -1;
}

void StoreNsCtcss(TNSTCtcss& entry, int tenthsHz) {
    entry.Tone = tenthsHz;
    entry.ToneWord = NsCtcssToneWord(tenthsHz);
}

// Backspace passes through so the field can still be edited; every other key except 0-7 is
// dropped.
char NsDcsKey(char c) {
    constexpr char kBackspace = 8;
    return c == kBackspace || (c >= '0' && c <= '7') ? c : '\0';
}

std::string KeptNsDcsText(const std::string& text) {
    constexpr std::size_t kDigits = 3;
    return text.size() == kDigits && DcsOctalValue(text) >= 0 ? text : std::string();
}

void StoreNsDcs(TNSTDcs& entry, const std::string& text) {
    const std::string code = KeptNsDcsText(text);
    // An empty or rejected field stores the unset code and the empty code word, not an empty
    // string.
    entry.Code = code.empty() ? kEmptyNsDcsCode : code;
    entry.CodeWord = code.empty() ? kEmptyDcsCodeWord : DcsCodeWord(code);
}

bool SwitchOffUnsetNsDcsTones(TChannels& channels, const TNSTDcss& entries) {
    bool changed = false;
    auto switchOff = [&changed](int& kind, int& code, int unsetIndex) {
        if (kind != kDcsToneKind || code != unsetIndex) return;
        kind = 0;
        code = 0;
        changed = true;
    };
    for (int n = 0; n < TNSTDcss::Count(); ++n) {
        // Only entries that hold the unset code are looked for; channels that point at a set entry
        // stay as they are.
        if (entries.Items(n).Code != kEmptyNsDcsCode) continue;
        const int index = codes::kStandardDcsCount + n;
        for (TChannel& ch : channels) {
            switchOff(ch.DecodeToneKind, ch.DecodeToneCode, index);
            switchOff(ch.EncodeToneKind, ch.EncodeToneCode, index);
        }
    }
    return changed;
}

}  // namespace editors
