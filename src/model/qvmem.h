#pragma once
// model/: the repeater's whole configuration (TQVmem) with its records,
// exact decimal frequencies and the code tables that turn stored numbers into texts.
#include <array>
#include <string>

#include "model/records.h"

// One repeater's whole configuration. Plain fields start at zero; SetDefaults
// gives the factory defaults. Copying a TQVmem copies every list and text.
class TQVmem {
public:
    // Identity, management and PLL
    std::string ModelName;
    std::string SerialNumber;
    std::string FirmwareVersion;
    int FirmwareVersionNumber = 0;
    int MaintenanceYear = 0;
    int MaintenanceMonth = 0;
    int MaintenanceDay = 0;
    int BandLowerEdge = 0;
    int BandUpperEdge = 0;
    int DuplexerInstalled = 0;
    int IfFrequency = 0;
    int FrequencyType = 0;
    int Destination = 0;
    int TxPowerType = 0;
    int ManageNibble = 0;
    int AdjustedTxPowerHigh = 0;
    int AdjustedTxPowerMid = 0;
    int AdjustedTxPowerLow = 0;
    int ManageByte = 0;
    int RxReferenceFrequency = 0;
    int TxReferenceFrequency = 0;
    int StandbyTxOffset = 0;
    int PllByte1 = 0;
    int SquelchHysteresis = 0;
    int BandSelect = 0;
    int ChannelStep = 0;
    std::string FileName;
    int RepeatSensitivity = 0;

    // Alignment and compensation
    TFreqs AdjustFreqs1, AdjustFreqs2, AdjustFreqs3, AdjustFreqs4, AdjustFreqs5, AdjustFreqs6;
    TFreqs MaxDevAudioWide, MaxDevAudioNarrow, MaxDevCtcssWide, MaxDevCtcssNarrow;
    TFreqs MaxDevDcsWide, MaxDevDcsNarrow, RxBpfAdjust;
    int TxFrequencyAdjust = 0;
    TFreqs TxPowerHigh, TxPowerMid, TxPowerLow;
    TFreqs TxPower100High, TxPower100Mid, TxPower100Low;
    TFreqs SquelchLevelWide, SquelchLevelNarrow;
    std::array<int, 14> CompTable1{}, CompTable2{}, CompTable3{}, CompTable4{}, CompTable5{};
    std::array<int, 14> CompTable6{}, CompTable7{}, CompTable8{}, CompTable9{}, CompTable10{};
    std::array<int, 47> CtcssDeviation1{}, CtcssDeviation2{};
    int BandSelectCopy = 0;
    int SensorRepeatSensitivity = 0;
    int SensorModulationBalance = 0;
    int SensorMaxDevAudio = 0;
    int SensorMaxDevCtcssDcs = 0;
    int SensorTxFrequency = 0;
    int SensorSquelchLevel = 0;
    int BandFlag7 = 0;
    int RxVcoBoundary = 0;
    TFreqs AdjustFreqs7;
    TFreqs TxPowerDownDetect;
    int HighTempThreshold1 = 0;
    int HighTempThreshold2 = 0;
    TFreqs ModulationBalance;

    // Lists
    TMaintes MessageBank;
    TChannels Channels;

    // Common settings
    int EncryptionUnit = 0;
    int FanAction = 0;
    int SquelchDetect = 0;
    int PttInterruption = 0;
    int LineIfUnit = 0;
    int KeyToneToSpeaker = 0;
    int StatusBackup = 0;
    int CwIdSideTone = 0;
    int CwMsgSideTone = 0;
    int TestToneSpeaker = 0;
    int CommonBit4 = 0;
    int FanMalfunctionBeep = 0;
    int HighTempBeep = 0;
    int AudioInHoldTime = 0;
    int MicrophonePtt = 0;
    int HookSwitch = 0;
    int TxWithSubAudio = 0;
    int FanFailTxPower = 0;
    int FanFailSubRepeatPenalty = 0;
    int FanFailSubRepeatTot = 0;
    int DcPowerSave = 0;
    int PowerSaveTxPower = 0;
    int PowerSaveFanAction = 0;
    int PowerSaveKeyIndicatorOff = 0;
    int PowerSaveCwMessage = 0;
    int PaUnit100W = 0;
    int LineIfSquelch = 0;
    int ToneType = 0;
    int BaseTot = 0;
    int RepeatTot = 0;
    int SubRepeatTot = 0;
    int BasePenaltyTime = 0;
    int RepeatPenaltyTime = 0;
    int SubRepeatPenaltyTime = 0;
    int RepeatHoldTime = 0;
    int TotResetDelay = 0;
    int ReverseBurstTime = 0;
    int DcsTurnOffCode = 0;
    int HighTempTxPower = 0;
    int HighTempSubRepeatPenalty = 0;
    int HighTempSubRepeatTot = 0;
    int CommonWord = 0;
    int RepeatOccupationTime = 0;
    int TestToneFrequency = 0;
    int TxAttenuatorDelay = 0;
    int VoltageAlertLevel = 0;

    // Keys, I/O, start-up and power functions
    std::array<int, 6> PfKeyShort{}, PfKeyLong{};
    std::array<int, 8> PioActiveHigh{}, PioFunction{};
    std::array<int, 5> StartUpAction{}, MainPowerFunc{}, BackupPowerFunc{};

    // CW messages
    std::array<std::string, 8> CwMessage;
    std::string CwMessageOnBackup;
    int CwMessageSpeed = 0;
    int CwModulationDelay = 0;
    int CwModulationFrequency = 0;

    // Multi-tone table, 15 rows each
    std::array<int, 15> MtDecode1{}, MtEncode1{}, MtEncode2{}, MtDecode2{};
    std::array<int, 15> MtDecode1On{}, MtEncode2On{}, MtOccupation1{}, MtOccupation2{};

    // Scanning
    int OffHookScan = 0;
    int RevertChannel = 0;
    int PriorityMode = 0;
    int PriorityChannel = 0;
    int LookBackTimeA = 0;
    int LookBackTimeB = 0;
    int DropOutDelayTime = 0;
    int TxDwellTime = 0;

    std::array<int, 15> MtEncode1On{}, MtDecode2On{};

    // 2-tone and non-standard tones
    int TwoToneParameter = 0;
    TTone2s TwoTones;
    TNSTCtcsss NsCtcss;
    TNSTDcss NsDcs;

    // Dealer/factory bytes. The Unheld values have no place in the image and
    // decoding sets them to zero.
    int FactoryByte = 0;
    std::array<int, 10> FactoryUnheld1{};
    int FactoryFlag1 = 0;
    int FactoryFlag2 = 0;
    int FactoryValue1 = 0;
    int FactoryFlag3 = 0, FactoryFlag4 = 0, FactoryFlag5 = 0, FactoryFlag6 = 0;
    int FactoryFlag7 = 0, FactoryFlag8 = 0, FactoryFlag9 = 0, FactoryFlag10 = 0;
    std::array<int, 3> FactoryUnheld2{};
    int FactoryValue2 = 0;
    std::array<int, 26> FactoryBytes{};

    void SetDefaults();
    void Assign(const TQVmem& source) { *this = source; }
    bool operator==(const TQVmem&) const = default;
};

// Snaps an entered frequency to the channel raster and clamps it to the band edges.
long long SnapHertz(const TQVmem& doc, long long hertz);
double SnapFrequency(const TQVmem& doc, double kilohertz);
