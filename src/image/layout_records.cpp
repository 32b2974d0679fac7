// The records held as lists in the image; offsets are within one record.
#include "image/layout.h"

namespace layout {
namespace {

using C = TChannel;

// Offsets are relative to a channel record, which starts at 0x0780 + 64 * ch; for channel 2 that
// is 0x0800. The rows end at 0x3B, so bytes 0x3C-0x3F belong to no field, and
// kChannelChecksumOffset puts the checksum at 0x3F.
const FieldRow<C> kChannelRows[] = {
    Field<&C::RxFrequency>("RxFrequency", Bytes(0x00, 0x03)),
    Field<&C::TxFrequency>("TxFrequency", Bytes(0x04, 0x07)),
    Field<&C::DecodeToneKind>("DecodeToneKind", Bit(0x08, 7), Codec::ToneKind, Bit(0x0D, 2)),
    Field<&C::DecodeToneCode>("DecodeToneCode", BitSpan(0x08, 6, 0)),
    Field<&C::EncodeToneKind>("EncodeToneKind", Bit(0x09, 7), Codec::ToneKind, Bit(0x0D, 1)),
    Field<&C::EncodeToneCode>("EncodeToneCode", BitSpan(0x09, 6, 0)),
    Field<&C::Encryption>("Encryption", Bit(0x0A, 7)),
    Field<&C::RepeatBase>("RepeatBase", Bit(0x0A, 6)),
    Field<&C::WideNarrow>("WideNarrow", Bit(0x0A, 5)),
    Field<&C::ClockShift>("ClockShift", Bit(0x0A, 4)),
    Field<&C::Compander>("Compander", Bit(0x0A, 3)),
    Field<&C::RepeatOccupation>("RepeatOccupation", Bit(0x0A, 2)),
    Field<&C::TxPower>("TxPower", BitSpan(0x0A, 1, 0)),
    Field<&C::InUse>("InUse", Bit(0x0B, 7)),
    Field<&C::MultiTone>("MultiTone", Bit(0x0B, 6)),
    Field<&C::ReverseBurst>("ReverseBurst", BitSpan(0x0B, 5, 4)),
    Field<&C::DcsType>("DcsType", Bit(0x0B, 3)),
    Field<&C::DcsDetectType>("DcsDetectType", Bit(0x0B, 2)),
    Field<&C::PttLockOut>("PttLockOut", BitSpan(0x0B, 1, 0)),
    Field<&C::BaseTot>("BaseTot", Bit(0x0C, 7)),
    Field<&C::RepeatTot>("RepeatTot", Bit(0x0C, 6)),
    Field<&C::TotBeepSpeaker>("TotBeepSpeaker", Bit(0x0C, 5)),
    Field<&C::TotBeepRepeat>("TotBeepRepeat", Bit(0x0C, 4)),
    Field<&C::BasePenalty>("BasePenalty", Bit(0x0C, 3)),
    Field<&C::RepeatPenalty>("RepeatPenalty", Bit(0x0C, 2)),
    Field<&C::RepeatHold>("RepeatHold", Bit(0x0C, 1)),
    Field<&C::TxAttenuator>("TxAttenuator", Bit(0x0C, 0)),
    Field<&C::ScanSkip>("ScanSkip", Bit(0x0D, 7)),
    Field<&C::EncodeToneMultiple>("EncodeToneMultiple", Bit(0x0D, 6)),
    Field<&C::SquelchType>("SquelchType", Bit(0x0D, 5)),
    Field<&C::CourtesyBeep>("CourtesyBeep", BitSpan(0x0D, 4, 3)),
    Field<&C::Duplex>("Duplex", Bit(0x0D, 0)),
    Field<&C::SquelchLevel>("SquelchLevel", Byte(0x0E)),
    Field<&C::OffsetA>("OffsetA", BitSpan(0x0F, 3, 2)),
    Field<&C::OffsetB>("OffsetB", BitSpan(0x0F, 1, 0)),
    Field<&C::CwIdEnable>("CwIdEnable", Bit(0x10, 7)),
    Field<&C::TxRequiredInInterval>("TxRequiredInInterval", Bit(0x10, 6)),
    Field<&C::CwIdOverride>("CwIdOverride", Bit(0x10, 5)),
    Field<&C::TxOnChannelChange>("TxOnChannelChange", Bit(0x10, 4)),
    Field<&C::TxWithCtcssDcs>("TxWithCtcssDcs", Bit(0x10, 3)),
    Field<&C::CwId>("CwId", Bytes(0x11, 0x31), Codec::CwText),
    Field<&C::Dsht>("Dsht", BitSpan(0x32, 3, 0)),
    Field<&C::CwIdSpeed>("CwIdSpeed", Byte(0x33)),
    Field<&C::TxIntervalTime>("TxIntervalTime", Bytes(0x34, 0x35)),
    Field<&C::ModulationDelayTime>("ModulationDelayTime", Bytes(0x36, 0x37)),
    Field<&C::ModulationFrequency>("ModulationFrequency", Bytes(0x38, 0x39)),
    Field<&C::TxDelayTime>("TxDelayTime", Byte(0x3A)),
    Field<&C::ToneGroupSelect>("ToneGroupSelect", Bit(0x3B, 7)),
    Field<&C::AcceptAny2ndTone>("AcceptAny2ndTone", Bit(0x3B, 6)),
    Field<&C::GroupCall>("GroupCall", Bit(0x3B, 5)),
    Field<&C::DecodeDependency>("DecodeDependency", Bit(0x3B, 4)),
    Field<&C::ToneGroup>("ToneGroup", BitSpan(0x3B, 3, 0)),
};

// Message-bank records are 128 bytes, and these rows cover all of them: three date bytes, 16 bytes
// of Comment1 and 109 of Comment2.
const FieldRow<TMainte> kMessageBankRows[] = {
    Field<&TMainte::Year>("Year", Byte(0x00)),
    Field<&TMainte::Month>("Month", Byte(0x01)),
    Field<&TMainte::Day>("Day", Byte(0x02)),
    Field<&TMainte::Comment1>("Comment1", Bytes(0x03, 0x12)),
    Field<&TMainte::Comment2>("Comment2", Bytes(0x13, 0x7F)),
};

// Two-tone records are 8 bytes; bits 7-3 of byte 0x00, byte 0x01 and bytes 0x06-0x07 fall in no
// row.
const FieldRow<TTone2> kTwoToneRows[] = {
    Field<&TTone2::Format>("Format", BitSpan(0x00, 2, 0)),
    Field<&TTone2::ToneA>("ToneA", Bytes(0x02, 0x03)),
    Field<&TTone2::ToneB>("ToneB", Bytes(0x04, 0x05)),
};

const FieldRow<TNSTCtcss> kNsCtcssRows[] = {
    Field<&TNSTCtcss::Tone>("Tone", Bytes(0x00, 0x01)),
    Field<&TNSTCtcss::ToneWord>("ToneWord", Bytes(0x02, 0x05)),
};

// The code range runs from bit 7 of byte 0x00 to bit 4 of byte 0x01, which is three nibbles,
// decoded as digits by the DcsDigits codec.
const FieldRow<TNSTDcs> kNsDcsRows[] = {
    Field<&TNSTDcs::Code>("Code", {0x00, 7, 0x01, 4}, Codec::DcsDigits),
    Field<&TNSTDcs::CodeWord>("CodeWord", Bytes(0x02, 0x05)),
};

}  // namespace

// Adds bytes 0x00-0x3E of record ch, 63 bytes in all, and leaves out the checksum byte itself; for
// channel 1 the sum starts at 0x07C0.
uint8_t ChannelRecordSum(const TMap& image, int ch) {
    const int start = kChannels.start + kChannels.stride * ch;
    unsigned sum = 0;
    // Sixty-three bytes of at most 255 each fit easily in unsigned, so the sum cannot wrap before
    // the final cast.
    for (int i = 0; i < kChannelChecksumOffset; ++i) sum += image.Data()[start + i];
    // Keeping only the low 8 bits gives the sum modulo 256.
    return static_cast<uint8_t>(sum);
}

// These spans view static arrays, so they stay valid for the whole program.
std::span<const FieldRow<TChannel>> ChannelRows() { return kChannelRows; }
std::span<const FieldRow<TMainte>> MessageBankRows() { return kMessageBankRows; }
std::span<const FieldRow<TTone2>> TwoToneRows() { return kTwoToneRows; }
std::span<const FieldRow<TNSTCtcss>> NsCtcssRows() { return kNsCtcssRows; }
std::span<const FieldRow<TNSTDcs>> NsDcsRows() { return kNsDcsRows; }

}  // namespace layout
