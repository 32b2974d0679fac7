#include <gtest/gtest.h>

#include "image/map.h"

namespace {

class MapTest : public ::testing::Test {
protected:
    void Put(int address, std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) map.Data()[address++] = b;
    }
    TMap map;
};

TEST_F(MapTest, NewImageIsZero) {
    EXPECT_EQ(map.ReadUnsigned({0x0010, 7, 0x0013, 0}), 0u);
    EXPECT_EQ(map.ReadText({0x0002, 7, 0x0009, 0}), "");
}

struct NumericCase { TMapRange range; std::vector<uint8_t> bytes; uint32_t unsignedValue; int32_t signedValue; };
const NumericCase kNumeric[] = {
    {{0x10, 7, 0x10, 4}, {0xAB}, 0xA, -6},              // high nibble: bit 7 is its sign
    {{0x10, 3, 0x10, 0}, {0xAB}, 0xB, 0xB},             // low nibble
    {{0x10, 7, 0x11, 0}, {0xFF, 0xFE}, 65534, -2},      // sign from bit 7 of the first byte
    {{0x10, 7, 0x10, 0}, {0x80}, 128, -128},
    {{0x10, 3, 0x10, 2}, {0xFF}, 3, 3},                 // bit 7 outside the field: never negative
    {{0x10, 7, 0x12, 0}, {0xFF, 0x00, 0x01}, 0xFF0001, 0xFF0001},  // three bytes read unsigned
    {{0x10, 7, 0x13, 0}, {0x12, 0x34, 0x56, 0x78}, 0x12345678, 0x12345678},
    {{0x10, 4, 0x11, 6}, {0xFF, 0xFF}, 0x7F, 0x7F},     // five bits, then two of the next byte
};

TEST_F(MapTest, ReadsMaskedBigEndianFields) {
    for (const auto& c : kNumeric) {
        map.Clear();
        for (std::size_t i = 0; i < c.bytes.size(); ++i) map.Data()[c.range.StartAddr + i] = c.bytes[i];
        EXPECT_EQ(map.ReadUnsigned(c.range), c.unsignedValue) << c.range.StartAddr << ":" << c.range.StartBit;
        EXPECT_EQ(map.ReadSigned(c.range), c.signedValue) << c.range.StartAddr << ":" << c.range.StartBit;
    }
}

TEST_F(MapTest, WritesOnlyTheFieldsBits) {
    Put(0x20, {0xAB});
    map.WriteUnsigned({0x20, 7, 0x20, 4}, 0x5);
    EXPECT_EQ(map.Data()[0x20], 0x5B);

    Put(0x30, {0xFF, 0xFF});
    map.WriteUnsigned({0x30, 4, 0x31, 6}, 0);
    EXPECT_EQ(map.Data()[0x30], 0xE0);
    EXPECT_EQ(map.Data()[0x31], 0x3F);

    map.WriteSigned({0x40, 7, 0x41, 0}, -2);
    EXPECT_EQ(map.Data()[0x40], 0xFF);
    EXPECT_EQ(map.Data()[0x41], 0xFE);

    map.WriteUnsigned({0x50, 7, 0x52, 0}, 0x123456);
    EXPECT_EQ(map.ReadUnsigned({0x50, 7, 0x52, 0}), 0x123456u);
    EXPECT_EQ(map.Data()[0x53], 0);
}

TEST_F(MapTest, TextTurnsUnprintableBytesIntoSpacesAndTrimsTheEnd) {
    Put(0x02, {0x41, 0x42, 0x00, 0x00, 0x41, 0x00, 0x7F, 0x80});
    EXPECT_EQ(map.ReadText({0x02, 7, 0x09, 0}), "AB  A");
}

TEST_F(MapTest, WriteTextFillsWithZeroAndCuts) {
    Put(0x02, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    map.WriteText({0x02, 7, 0x05, 0}, "AB");
    EXPECT_EQ(map.Data()[0x02], 'A');
    EXPECT_EQ(map.Data()[0x04], 0);
    EXPECT_EQ(map.Data()[0x05], 0);
    EXPECT_EQ(map.Data()[0x06], 5);  // beyond the range
    map.WriteText({0x02, 7, 0x05, 0}, "ABCDEFG");
    EXPECT_EQ(map.ReadText({0x02, 7, 0x05, 0}), "ABCD");
    EXPECT_EQ(map.Data()[0x06], 5);
}

TEST_F(MapTest, DigitsOnePerNibble) {
    Put(0x60, {0xFF, 0xFF, 0xFF});
    map.WriteDigits({0x60, 7, 0x62, 0}, "123");
    EXPECT_EQ(map.Data()[0x60], 0x12);
    EXPECT_EQ(map.Data()[0x61], 0x3F);  // low nibble keeps its value
    EXPECT_EQ(map.Data()[0x62], 0xFF);

    // Reading skips nibbles above 9 and runs through both nibbles of the end byte.
    Put(0x70, {0x1A, 0x23});
    EXPECT_EQ(map.ReadDigits({0x70, 7, 0x71, 4}), "123");
    // A walk that starts below bit 7 begins with the low nibble.
    EXPECT_EQ(map.ReadDigits({0x70, 3, 0x71, 0}), "23");
}

TEST_F(MapTest, ArraysLieBackToBack) {
    const TMapRange first{0x80, 7, 0x81, 0};
    const std::vector<int32_t> values{1, -2, 300};
    map.WriteArray(first, true, values);
    EXPECT_EQ(map.ReadArray(first, true, 3), values);
    EXPECT_EQ(map.Data()[0x84], 0x01);
    EXPECT_EQ(map.Data()[0x85], 0x2C);
    EXPECT_EQ(map.ReadArray(first, false, 3)[1], 65534);

    // Elements keep the start and end bits: the 7-bit halves of consecutive bytes.
    Put(0x90, {0xFF, 0x81});
    EXPECT_EQ(map.ReadArray({0x90, 6, 0x90, 0}, false, 2), (std::vector<int32_t>{0x7F, 0x01}));
}

TEST_F(MapTest, BitsRunFromBitSevenAndStopAtTheEndByte) {
    std::vector<bool> bits(15, false);
    bits[0] = bits[8] = bits[14] = true;
    Put(0xA0, {0x00, 0x01});
    map.WriteBits({0xA0, 7, 0xA1, 0}, bits);
    EXPECT_EQ(map.Data()[0xA0], 0x80);
    EXPECT_EQ(map.Data()[0xA1], 0x83);  // bit 0 of the second byte is not an element
    EXPECT_EQ(map.ReadBits({0xA0, 7, 0xA1, 0}, 15), bits);

    // A walk asked for more elements than the range holds stops at its end byte.
    Put(0xB0, {0xFF, 0xFF});
    map.WriteBits({0xB0, 7, 0xB0, 0}, std::vector<bool>(12, false));
    EXPECT_EQ(map.Data()[0xB1], 0xFF);
}

}  // namespace
