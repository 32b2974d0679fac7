#pragma once
#include <span>

#include "image/field_row.h"
#include "model/qvmem.h"

// The HLM-7200 image layout: one table per record kind. Decoding, encoding,
// the JSON form and the viewers all walk these rows.
namespace layout {

std::span<const FieldRow<TQVmem>> DocumentRows();
std::span<const FieldRow<TChannel>> ChannelRows();
std::span<const FieldRow<TMainte>> MessageBankRows();
std::span<const FieldRow<TTone2>> TwoToneRows();
std::span<const FieldRow<TNSTCtcss>> NsCtcssRows();
std::span<const FieldRow<TNSTDcs>> NsDcsRows();

inline constexpr ListPlace kChannels{0x0780, 64, "Channels"};
inline constexpr ListPlace kMessageBank{0x0200, 128, "MessageBank"};
inline constexpr ListPlace kTwoTones{0x0670, 8, "TwoTones"};
inline constexpr ListPlace kNsCtcss{0x0750, 6, "NsCtcss"};
inline constexpr ListPlace kNsDcs{0x0768, 6, "NsDcs"};

// Channel record bytes outside the layout; the last carries the record's checksum
// when the image goes to the repeater.
inline constexpr int kChannelChecksumOffset = 0x3F;
// The sum of the bytes before the checksum of channel record ch (0-31), modulo 256.
uint8_t ChannelRecordSum(const TMap& image, int ch);

}  // namespace layout
