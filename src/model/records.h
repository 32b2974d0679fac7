#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "model/decimal.h"

// A fixed-length list that owns its records: created whole, never resized.
template <typename Record, std::size_t N>
class TFixedList {
public:
    Record& Items(int index) { return items_.at(static_cast<std::size_t>(index)); }
    const Record& Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    static constexpr int Count() { return static_cast<int>(N); }
    void Assign(const TFixedList& other) { items_ = other.items_; }
    bool operator==(const TFixedList&) const = default;

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::array<Record, N> items_{};
};

// One channel. The defaults are those of channels 2-32; TChannels gives channel 1 its own.
struct TChannel {
    int InUse = 0;
    int WideNarrow = 1;
    int ScanSkip = 0;
    int SquelchType = 1;
    int SquelchLevel = 168;
    int ClockShift = 0;
    int Compander = 0;
    int Encryption = 0;
    int MultiTone = 0;
    int Duplex = 1;
    int RepeatBase = 0;
    TDecimal RxFrequency{1, 465000, 0, 0};
    int DecodeToneKind = 0;
    int DcsDetectType = 0;
    int DecodeToneCode = 0;
    int OffsetA = 0;
    TDecimal TxFrequency{1, 470000, 0, 0};
    int EncodeToneKind = 0;
    int EncodeToneCode = 0;
    int TxPower = 2;
    int OffsetB = 0;
    int ReverseBurst = 0;
    int BaseTot = 0;
    int RepeatTot = 0;
    int BasePenalty = 0;
    int RepeatPenalty = 0;
    int RepeatHold = 0;
    int CourtesyBeep = 0;
    int TxAttenuator = 0;
    int PttLockOut = 0;
    int RepeatOccupation = 0;
    int DcsType = 0;
    int TotBeepSpeaker = 0;
    int TotBeepRepeat = 0;
    int EncodeToneMultiple = 0;
    int Dsht = 0;
    int CwIdEnable = 0;
    int TxRequiredInInterval = 0;
    int CwIdOverride = 0;
    int TxOnChannelChange = 0;
    int TxWithCtcssDcs = 0;
    int CwIdSpeed = 5;
    int TxIntervalTime = 30;
    int ModulationDelayTime = 0;
    int ModulationFrequency = 400;
    int TxDelayTime = 0;
    int ToneGroupSelect = 0;
    int AcceptAny2ndTone = 0;
    int GroupCall = 0;
    int DecodeDependency = 0;
    std::string CwId;
    int ToneGroup = 0;

    void Assign(const TChannel& other) { *this = other; }
    bool operator==(const TChannel&) const = default;
};

// Whether a channel (number 1-32) is in use. Channel 1 always is, whatever its
// stored flag says; the flag itself changes only when the user edits the channel.
inline bool ChannelInUse(const TChannel& channel, int number) { return number == 1 || channel.InUse != 0; }

// The 32 channels, channel 1 at index 0.
class TChannels : public TFixedList<TChannel, 32> {
public:
    TChannels();
    void SetDefaults();
    // Whether the channel at index (0-based) is in use (ChannelInUse).
    bool InUse(int index) const;
};

// One message-bank entry.
struct TMainte {
    int Year = 3;
    int Month = 10;
    int Day = 23;
    std::string Comment1;  // at most 16 characters
    std::string Comment2;  // at most 109 characters
    void Assign(const TMainte& other) { *this = other; }
    bool operator==(const TMainte&) const = default;
};
using TMaintes = TFixedList<TMainte, 5>;

// One point of a five-point alignment table: hertz or a level.
struct TFrequency {
    int Value = 0;
    void Assign(const TFrequency& other) { *this = other; }
    bool operator==(const TFrequency&) const = default;
};
using TFreqs = TFixedList<TFrequency, 5>;

// One 2-tone code.
struct TTone2 {
    int Format = 0;
    int ToneA = 49152;
    int ToneB = 49152;
    void Assign(const TTone2& other) { *this = other; }
    bool operator==(const TTone2&) const = default;
};
using TTone2s = TFixedList<TTone2, 10>;

// One non-standard CTCSS tone, in tenths of a hertz (0 = not set).
struct TNSTCtcss {
    int Tone = 0;
    int ToneWord = 0;
    void Assign(const TNSTCtcss& other) { *this = other; }
    bool operator==(const TNSTCtcss&) const = default;
};
using TNSTCtcsss = TFixedList<TNSTCtcss, 4>;

// The code word of an unset non-standard DCS entry ("999").
inline constexpr int kEmptyDcsCodeWord = 4786226;

// One non-standard DCS code: three octal digits and its code word.
struct TNSTDcs {
    std::string Code = "999";
    int CodeWord = kEmptyDcsCodeWord;
    void Assign(const TNSTDcs& other) { *this = other; }
    bool operator==(const TNSTDcs&) const = default;
};
using TNSTDcss = TFixedList<TNSTDcs, 4>;

// The octal value of a DCS code text; -1 when a character is not 0-7.
int DcsOctalValue(const std::string& code);
// The 24-bit DCS code word (Golay-coded) of a code text.
int DcsCodeWord(const std::string& code);
