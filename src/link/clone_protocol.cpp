/*
 * Computes the clone link's block checksums, picks the address range a write covers in each access
 * mode, keeps the per-channel checksum byte of an image, and predicts what the repeater will hold
 * after a write. ImageAfterWrite chains the other pieces. It first applies a dealer write's kept
 * bytes, then sets the channel checksums, then lays only the range chosen by WritePlanFor over the
 * held image.
 */
#include "link/clone_protocol.h"

#include <algorithm>

#include "image/layout.h"

namespace clone_protocol {

uint8_t BlockChecksum(uint8_t header, uint8_t length, std::span<const uint8_t> data) {
    // Summing in unsigned and truncating at the end gives the modulo-256 result. For example,
    // header 0x20, length 2 and data 0xF0 0x10 sum to 0x122, which returns 0x22.
    unsigned sum = header + length;
    for (uint8_t b : data) sum += b;
    return static_cast<uint8_t>(sum);
}

WritePlan WritePlanFor(int accessMode) {
    // Mode 0 starts at 0x0280 and sends (0x1000 - 0x0280) / 128 = 27 full blocks. Every other mode
    // sends 0x1000 / 128 = 32 blocks from address 0.
    if (accessMode == 0) return {BLOCK_HDR, 0x0280, (kWriteEnd - 0x0280) / kBlockData};
    return {BLOCK_HDR_ALL, 0x0000, kWriteEnd / kBlockData};
}

int FirstAddressForHeader(uint8_t header) {
    // The address is read from WritePlanFor, so the header and its start address are stated in one
    // place only.
    if (header == BLOCK_HDR) return WritePlanFor(0).firstAddress;
    if (header == BLOCK_HDR_ALL) return WritePlanFor(1).firstAddress;
    return -1;
}

void SetChannelChecksums(TMap& image) {
    for (int ch = 0; ch < 32; ++ch) {
        const int start = layout::kChannels.start + ch * layout::kChannels.stride;
        // Each record's checksum byte is overwritten with what layout::ChannelRecordSum reports
        // for that record.
        image.Data()[start + layout::kChannelChecksumOffset] = layout::ChannelRecordSum(image, ch);
    }
}

bool ChannelChecksumsValid(const TMap& image) {
    for (int ch = 0; ch < 32; ++ch) {
        const int start = layout::kChannels.start + ch * layout::kChannels.stride;
        if (image.Data()[start + layout::kChannelChecksumOffset] != layout::ChannelRecordSum(image, ch)) return false;
    }
    return true;
}

TMap ImageAfterWrite(const TMap& held, const TMap& image, int accessMode) {
    TMap sent = image;
    // A dealer write takes the first kDealerKeptBytes from what the repeater held, and does so
    // before the checksums are set, so those bytes count in them.
    if (accessMode == 1) std::copy_n(held.Data().begin(), kDealerKeptBytes, sent.Data().begin());
    SetChannelChecksums(sent);
    TMap after = held;
    const int first = WritePlanFor(accessMode).firstAddress;
    // Only [first, kWriteEnd) comes from the sent image. Bytes below first and from kWriteEnd on
    // stay as held.
    std::copy(sent.Data().begin() + first, sent.Data().begin() + kWriteEnd, after.Data().begin() + first);
    return after;
}

}  // namespace clone_protocol
