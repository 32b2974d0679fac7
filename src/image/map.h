#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A field of the clone image: from StartBit of StartAddr down to EndBit of EndAddr.
// Bits are numbered 7 (most significant) to 0; numbers are big-endian.
struct TMapRange {
    uint16_t StartAddr;
    uint16_t StartBit;
    uint16_t EndAddr;
    uint16_t EndBit;

    int ByteLength() const { return EndAddr - StartAddr + 1; }
    int BitLength() const { return (ByteLength() - 1) * 8 + StartBit + 1 - EndBit; }
    // The same field moved by a number of bytes (records of a list, array elements).
    TMapRange Offset(int bytes) const {
        return {static_cast<uint16_t>(StartAddr + bytes), StartBit,
                static_cast<uint16_t>(EndAddr + bytes), EndBit};
    }
};

inline constexpr int kImageSize = 0x1008;  // 4104 bytes

// The byte-for-byte copy of the repeater's programmable memory.
class TMap {
public:
    using Bytes = std::array<uint8_t, kImageSize>;

    void Clear() { bytes_.fill(0); }
    void Assign(const TMap& other) { bytes_ = other.bytes_; }
    bool operator==(const TMap&) const = default;

    Bytes& Data() { return bytes_; }
    const Bytes& Data() const { return bytes_; }

    inline uint32_t ReadUnsigned(const TMapRange& r) const;
    int32_t ReadSigned(const TMapRange& r) const;
    inline void WriteUnsigned(const TMapRange& r, uint32_t value);
    void WriteSigned(const TMapRange& r, int32_t value) { WriteUnsigned(r, static_cast<uint32_t>(value)); }

    std::string ReadText(const TMapRange& r) const;
    void WriteText(const TMapRange& r, const std::string& text);

    std::vector<int32_t> ReadArray(const TMapRange& first, bool isSigned, int count) const;
    void WriteArray(const TMapRange& first, bool isSigned, std::span<const int32_t> values);

    std::vector<bool> ReadBits(const TMapRange& r, int count) const;
    void WriteBits(const TMapRange& r, const std::vector<bool>& bits);

    std::string ReadDigits(const TMapRange& r) const;
    void WriteDigits(const TMapRange& r, const std::string& digits);

private:
    Bytes bytes_{};
};

// The numeric primitives are inline: decoding and encoding call them for every field.

// Bits of byte k (0-based) of an n-byte field that belong to the field.
inline uint8_t FieldMaskByte(const TMapRange& r, int k, int n) {
    uint8_t high = 0xFF, low = 0xFF;
    if (k == 0) high = static_cast<uint8_t>((1u << (r.StartBit + 1)) - 1);
    if (k == n - 1) low = static_cast<uint8_t>(0xFFu << r.EndBit);
    return high & low;
}

inline uint32_t TMap::ReadUnsigned(const TMapRange& r) const {
    const int n = r.ByteLength();
    if (n == 1) return (bytes_[r.StartAddr] & FieldMaskByte(r, 0, 1)) >> r.EndBit;
    uint32_t value = 0;
    for (int k = 0; k < n; ++k) value = (value << 8) | (bytes_[r.StartAddr + k] & FieldMaskByte(r, k, n));
    return value >> r.EndBit;
}

inline void TMap::WriteUnsigned(const TMapRange& r, uint32_t value) {
    const int n = r.ByteLength();
    const uint32_t shifted = value << r.EndBit;
    if (n == 1) {
        const uint8_t mask = FieldMaskByte(r, 0, 1);
        bytes_[r.StartAddr] = static_cast<uint8_t>((bytes_[r.StartAddr] & ~mask) | (shifted & mask));
        return;
    }
    for (int k = 0; k < n; ++k) {
        const uint8_t mask = FieldMaskByte(r, k, n);
        const uint8_t part = static_cast<uint8_t>(shifted >> (8 * (n - 1 - k)));
        uint8_t& b = bytes_[r.StartAddr + k];
        b = static_cast<uint8_t>((b & ~mask) | (part & mask));
    }
}
