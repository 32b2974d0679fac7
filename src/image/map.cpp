/*
 * Typed accessors over TMap's byte image, each working on bytes StartAddr through EndAddr of a
 * TMapRange. The array forms step the range along by its byte length, and the digit forms walk it
 * one nibble at a time.
 */
#include "image/map.h"

#include <algorithm>

int32_t TMap::ReadSigned(const TMapRange& r) const {
    // Shifting up by EndBit puts the field's top bit at the top of the cast type, and the
    // arithmetic shift back sign-extends: a one-byte field ending at bit 4 that reads 0xF gives
    // 0xF0, int8 -16, then -1.
    const uint32_t masked = ReadUnsigned(r) << r.EndBit;
    // One- and two-byte fields carry the sign in bit 7 of their first byte.
    switch (r.ByteLength()) {
        case 1: return static_cast<int8_t>(masked) >> r.EndBit;
        case 2: return static_cast<int16_t>(masked) >> r.EndBit;
        default: return static_cast<int32_t>(masked >> r.EndBit);
    }
}

std::string TMap::ReadText(const TMapRange& r) const {
    // The text starts as all spaces, so bytes outside 0x20-0x7E read as spaces and are then
    // trimmed at the end; the bytes 'A','B',0,0 give "AB".
    std::string text(r.ByteLength(), ' ');
    for (int a = r.StartAddr; a <= r.EndAddr; ++a) {
        const uint8_t b = bytes_[a];
        if (b >= 0x20 && b <= 0x7E) text[a - r.StartAddr] = static_cast<char>(b);
    }
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.pop_back();
    return text;
}

void TMap::WriteText(const TMapRange& r, const std::string& text) {
    const int n = r.ByteLength();
    // Zeroing the whole range first leaves a shorter text zero-padded. At most the range length is
    // copied, and never more than 128 bytes.
    std::fill_n(bytes_.begin() + r.StartAddr, n, 0);
    const int count = std::min({n, 128, static_cast<int>(text.size())});
    std::copy_n(text.begin(), count, bytes_.begin() + r.StartAddr);
}

std::vector<int32_t> TMap::ReadArray(const TMapRange& first, bool isSigned, int count) const {
    std::vector<int32_t> values(count);
    const int length = first.ByteLength();
    for (int k = 0; k < count; ++k) {
        // Element k starts k * length bytes after the first, so with two-byte elements, element 3
        // starts 6 bytes in.
        const TMapRange r = first.Offset(k * length);
        values[k] = isSigned ? ReadSigned(r) : static_cast<int32_t>(ReadUnsigned(r));
    }
    return values;
}

void TMap::WriteArray(const TMapRange& first, bool /*isSigned*/, std::span<const int32_t> values) {
    // Signed and unsigned writes store the same low bits.
    const int length = first.ByteLength();
    for (std::size_t k = 0; k < values.size(); ++k)
        WriteUnsigned(first.Offset(static_cast<int>(k) * length), static_cast<uint32_t>(values[k]));
}

std::vector<bool> TMap::ReadBits(const TMapRange& r, int count) const {
    std::vector<bool> bits;
    for (int k = 0; k < count && r.StartAddr + k / 8 <= r.EndAddr; ++k)
        bits.push_back((bytes_[r.StartAddr + k / 8] >> (7 - k % 8)) & 1);
    bits.resize(count, false);
    return bits;
}

void TMap::WriteBits(const TMapRange& r, const std::vector<bool>& bits) {
    for (std::size_t k = 0; k < bits.size() && r.StartAddr + k / 8 <= r.EndAddr; ++k) {
        uint8_t& b = bytes_[r.StartAddr + k / 8];
        const uint8_t bit = static_cast<uint8_t>(0x80u >> (k % 8));
        b = bits[k] ? (b | bit) : (b & ~bit);
    }
}

namespace {

// Walks the nibbles of a digit field: from the start byte (its high nibble when
// the field starts at bit 7) through both nibbles of the end byte.
template <typename Visit>
void WalkNibbles(const TMapRange& r, Visit visit) {
    bool high = r.StartBit == 7;
    for (int a = r.StartAddr; a <= r.EndAddr;) {
        if (!visit(a, high)) return;
        if (high) {
            high = false;
        } else {
            high = true;
            ++a;
        }
    }
}

}  // namespace

std::string TMap::ReadDigits(const TMapRange& r) const {
    std::string digits;
    WalkNibbles(r, [&](int a, bool high) {
        const int nibble = high ? bytes_[a] >> 4 : bytes_[a] & 0x0F;
        // Nibbles 10-15 are skipped rather than ending the read, and every nibble through the end
        // byte's low one is visited.
        if (nibble < 10) digits += static_cast<char>('0' + nibble);
        return true;
    });
    return digits;
}

void TMap::WriteDigits(const TMapRange& r, const std::string& digits) {
    std::size_t i = 0;
    WalkNibbles(r, [&](int a, bool high) {
        // Once the digits run out, the walk stops and leaves the rest of the range as it was.
        if (i >= digits.size()) return false;
        const uint8_t nibble = static_cast<uint8_t>(digits[i++] - '0') & 0x0F;
        uint8_t& b = bytes_[a];
        b = high ? static_cast<uint8_t>((b & 0x0F) | (nibble << 4)) : static_cast<uint8_t>((b & 0xF0) | nibble);
        return true;
    });
}
