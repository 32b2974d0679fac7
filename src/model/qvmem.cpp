/*
 * Fills a configuration with factory defaults and snaps entered frequencies to the channel raster
 * within the band edges. SnapFrequency turns kilohertz into whole hertz for SnapHertz and back.
 */
#include "model/qvmem.h"

#include <cmath>

namespace {

// Factory CTCSS deviation trims (wide, narrow) by ranges of standard tone index.
struct DeviationSpan { int first, last, wide, narrow; };
// The spans cover tone indexes 0 to 46 once each, matching the 47-entry arrays.
constexpr DeviationSpan kCtcssDeviationDefaults[] = {
    {0, 11, -1, -2}, {12, 17, -1, -1}, {18, 22, 0, -1}, {23, 26, 0, 0},
    {27, 30, 1, 0},  {31, 31, 1, 1},   {32, 43, 2, 1},  {44, 46, 3, 2},
};

}  // namespace

void TQVmem::SetDefaults() {
    *this = TQVmem{};
    SerialNumber = "00000000";
    IfFrequency = 73350000;
    FrequencyType = 3;
    Destination = 1;
    AdjustedTxPowerHigh = 50;
    AdjustedTxPowerMid = 25;
    AdjustedTxPowerLow = 10;
    RxReferenceFrequency = TxReferenceFrequency = 14400000;
    SquelchHysteresis = 40;
    BandSelect = 3;

    for (const auto& span : kCtcssDeviationDefaults)
        for (int i = span.first; i <= span.last; ++i) {
            CtcssDeviation1[i] = span.wide;
            CtcssDeviation2[i] = span.narrow;
        }

    FanAction = 2;
    PttInterruption = 1;
    KeyToneToSpeaker = 1;
    StatusBackup = 1;
    TxWithSubAudio = 1;
    FanFailTxPower = 1;
    DcPowerSave = 1;
    PowerSaveTxPower = 1;
    BaseTot = RepeatTot = 180;
    BasePenaltyTime = 2;
    RepeatPenaltyTime = 10;
    RepeatHoldTime = 20;
    ReverseBurstTime = 150;
    DcsTurnOffCode = 150;
    HighTempTxPower = 1;
    TestToneFrequency = 300;
    TxAttenuatorDelay = 10;
    VoltageAlertLevel = 128;

    PfKeyShort = {2, 24, 1, 32, 20, 23};

    CwMessageSpeed = 5;
    CwModulationFrequency = 400;

    LookBackTimeA = LookBackTimeB = 5;
    DropOutDelayTime = TxDwellTime = 5;

    TwoToneParameter = 10;
    // The lists (message bank, channels, 2-tone, non-standard tones) already hold
    // their record defaults from construction.
}

long long SnapHertz(const TQVmem& doc, long long h) {
    const long long step = doc.ChannelStep == 1 ? 2500 : 5000;
    // Values on the step or on a 6250 Hz raster are kept; others round to the nearest step. With
    // step 5000, 146013700 becomes 146015000.
    if (h % step != 0 && h % 6250 != 0) h = RoundHalfAway(static_cast<double>(h) / step) * step;
    // The upper edge is applied first, so a lower edge above the upper one wins.
    if (h > doc.BandUpperEdge) h = doc.BandUpperEdge;
    if (h < doc.BandLowerEdge) h = doc.BandLowerEdge;
    return h;
}

double SnapFrequency(const TQVmem& doc, double kilohertz) {
    // Whole hertz; rounding (not truncation) keeps 146013.7 kHz at 146013700 Hz.
    const long long h = std::llround(kilohertz * 1000.0);
    return static_cast<double>(SnapHertz(doc, h)) / 1000.0;
}
