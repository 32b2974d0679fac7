#include "model/records.h"

TChannels::TChannels() { SetDefaults(); }

bool TChannels::InUse(int index) const { return ChannelInUse(Items(index), index + 1); }

void TChannels::SetDefaults() {
    for (TChannel& ch : *this) ch = TChannel{};
    // Channel 1 is the one channel in use in a new document, with its timers and lock-out on.
    TChannel& first = Items(0);
    first.InUse = 1;
    first.ScanSkip = 1;
    first.DcsDetectType = 1;
    first.BaseTot = first.RepeatTot = 1;
    first.BasePenalty = first.RepeatPenalty = 1;
    first.RepeatHold = 1;
    first.PttLockOut = 1;
    first.TotBeepSpeaker = first.TotBeepRepeat = 1;
}

int DcsOctalValue(const std::string& code) {
    int value = 0;
    for (char c : code) {
        if (c < '0' || c > '7') return -1;
        value = value * 8 + (c - '0');
    }
    return value;
}

int DcsCodeWord(const std::string& code) {
    const int value = DcsOctalValue(code);
    if (value < 0) return -1;
    // Data word: the nine code bits in reverse order, then 001.
    int data = 0;
    for (int bit = 0; bit < 9; ++bit) data = (data << 1) | ((value >> bit) & 1);
    data = (data << 3) | 0b001;
    // Eleven check bits of the (23,12) Golay code, generator 0xAE3.
    int r = data;
    if (r >= 2048) r ^= 0xAE3;
    for (int i = 0; i < 11; ++i) {
        r <<= 1;
        if (r >= 2048) r ^= 0xAE3;
    }
    return (data << 11) | (r & 0x7FF);
}
