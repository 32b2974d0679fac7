#include "link/clone_protocol.h"

#include "image/layout.h"

namespace clone_protocol {

uint8_t BlockChecksum(uint8_t header, uint8_t length, std::span<const uint8_t> data) {
    unsigned sum = header + length;
    for (uint8_t b : data) sum += b;
    return static_cast<uint8_t>(sum);
}

WritePlan WritePlanFor(int accessMode) {
    if (accessMode == 0) return {BLOCK_HDR, 0x0280, (kWriteEnd - 0x0280) / kBlockData};
    return {BLOCK_HDR_ALL, 0x0000, kWriteEnd / kBlockData};
}

int FirstAddressForHeader(uint8_t header) {
    if (header == BLOCK_HDR) return WritePlanFor(0).firstAddress;
    if (header == BLOCK_HDR_ALL) return WritePlanFor(1).firstAddress;
    return -1;
}

namespace {
uint8_t RecordSum(const TMap& image, int start) {
    unsigned sum = 0;
    for (int i = 0; i < layout::kChannelChecksumOffset; ++i) sum += image.Data()[start + i];
    return static_cast<uint8_t>(sum);
}
}  // namespace

void SetChannelChecksums(TMap& image) {
    for (int ch = 0; ch < 32; ++ch) {
        const int start = layout::kChannels.start + ch * layout::kChannels.stride;
        image.Data()[start + layout::kChannelChecksumOffset] = RecordSum(image, start);
    }
}

bool ChannelChecksumsValid(const TMap& image) {
    for (int ch = 0; ch < 32; ++ch) {
        const int start = layout::kChannels.start + ch * layout::kChannels.stride;
        if (image.Data()[start + layout::kChannelChecksumOffset] != RecordSum(image, start)) return false;
    }
    return true;
}

}  // namespace clone_protocol
