#pragma once
#include <cstdint>
#include <span>

#include "image/map.h"

// The clone protocol's bytes and block rules, shared by the PC side and the
// repeater simulator. Standard C++ only.
namespace clone_protocol {

inline constexpr uint8_t CMD_READ = 0x70;
inline constexpr uint8_t CMD_WRITE = 0x60;
inline constexpr uint8_t RADIO_PROMPT = 0x50;
inline constexpr uint8_t PROMPT_REPLY = 0x51;
inline constexpr uint8_t ACK = 0x06;
inline constexpr uint8_t NAK = 0x15;
inline constexpr uint8_t BLOCK_HDR = 0x20;
inline constexpr uint8_t BLOCK_HDR_ALL = 0x22;
inline constexpr uint8_t END_MARK = 0x2F;

inline constexpr int kBlockData = 128;         // data bytes of a full block
inline constexpr int kFullBlockL = kBlockData + 2;
inline constexpr int kWriteEnd = 0x1000;        // the image's last 8 bytes are never written

// (header + L + every data byte) modulo 256.
uint8_t BlockChecksum(uint8_t header, uint8_t length, std::span<const uint8_t> data);

// Which part of the image a write sends, by access mode (0 user, 1 dealer, 2 factory).
struct WritePlan {
    uint8_t header;
    int firstAddress;
    int blocks;
};
WritePlan WritePlanFor(int accessMode);

// A dealer write sends the repeater's own first bytes (0x0000-0x001B) back unchanged.
inline constexpr int kDealerKeptBytes = 0x001C;

// What the repeater holds after a write of image in this access mode over what it
// held: the written range taken from image with its channel checksums set as the
// write sets them, the rest (and a dealer write's kept bytes) as held.
TMap ImageAfterWrite(const TMap& held, const TMap& image, int accessMode);

// The address a write starting with this header begins at, or -1 for a header
// no write uses.
int FirstAddressForHeader(uint8_t header);

// Sets byte 63 of each of the 32 channel records to the sum of its bytes 0-62.
void SetChannelChecksums(TMap& image);
bool ChannelChecksumsValid(const TMap& image);

// Blocks the repeater sends for a read of the whole image (the last one short).
inline constexpr int kReadBlocks = (kImageSize + kBlockData - 1) / kBlockData;

}  // namespace clone_protocol
