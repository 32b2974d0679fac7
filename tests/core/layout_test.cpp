/*
 * Checks TMap72, the fixed-size memory image, against TQVmem, the document: Decode reads fields
 * from image bytes into a document, and Encode writes them back over whatever the image already
 * holds. The tests go from single hand-placed fields and the firmware, serial, tone, CW text and
 * DCS digit forms to whole-image properties. Those properties are that a random document
 * round-trips, that bits the layout does not name survive, that an unchanged decoded document
 * encodes into its image byte for byte, and that FirstUnheld names the first value the image
 * cannot keep. RandomDocument draws every value from the same layout row tables that the codec
 * walks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "image/layout.h"
#include "image/map72.h"
#include "image/row_codec.h"
#include "model/qvmem.h"

namespace {

// Decoding starts from SetDefaults, so any field Decode does not set keeps its default.
TQVmem Decoded(const TMap72& image) {
    TQVmem doc;
    doc.SetDefaults();
    image.Decode(doc);
    return doc;
}

TEST(Decode, AllZeroImage) {
    // The model name is not read from the image. A zero image gives an empty serial, firmware
    // "0.00" with number 0, and zero in every channel.
    const TQVmem doc = Decoded(TMap72{});
    EXPECT_EQ(doc.ModelName, "HLM-7200");
    EXPECT_EQ(doc.SerialNumber, "");
    EXPECT_EQ(doc.FirmwareVersion, "0.00");
    EXPECT_EQ(doc.FirmwareVersionNumber, 0);
    for (const TChannel& ch : doc.Channels) {
        EXPECT_EQ(ch.RxFrequency, TDecimal{});
        EXPECT_EQ(ch.TxFrequency, TDecimal{});
        EXPECT_EQ(ch.InUse, 0);
        EXPECT_EQ(ch.DecodeToneKind, 0);
        EXPECT_EQ(ch.EncodeToneKind, 0);
    }
}

// One field per row: hand-made bytes at an address and the value they decode to.
// Re-encoding the decoded document into a zero image must give the same bytes back.
struct GroupCase {
    // Each row names the field it checks, the first byte address, the bytes placed there, an
    // accessor for the decoded value and the value expected.
    const char* what;
    int address;
    std::vector<uint8_t> bytes;
    std::function<int(const TQVmem&)> field;
    int expected;
};

// Rows that share an address and byte, such as the three at 0x0480, read different bits of one
// byte. Since every field in that byte decodes from it, re-encoding must give back the whole byte.
const GroupCase kGroups[] = {
    {"frequency type", 0x000A, {0x32}, [](const TQVmem& d) { return d.FrequencyType; }, 3},
    {"destination", 0x000A, {0x32}, [](const TQVmem& d) { return d.Destination; }, 2},
    {"IF frequency", 0x0018, {0x04, 0x5F, 0x3E, 0x30}, [](const TQVmem& d) { return d.IfFrequency; }, 73350704},
    {"standby offset, 24 bits", 0x001C, {0x0F, 0x42, 0x40}, [](const TQVmem& d) { return d.StandbyTxOffset; }, 1000000},
    {"adjust table 3, point 2", 0x004E, {0x08, 0xB5, 0x06, 0xC0},
     [](const TQVmem& d) { return d.AdjustFreqs3.Items(1).Value; }, 146081472},
    {"squelch narrow, point 5", 0x00E5, {0x99}, [](const TQVmem& d) { return d.SquelchLevelNarrow.Items(4).Value; }, 0x99},
    {"TX frequency compensation at +100 C", 0x0163, {0xFE}, [](const TQVmem& d) { return d.CompTable3[13]; }, -2},
    {"narrow CTCSS deviation of 254.1", 0x01CF, {0x80}, [](const TQVmem& d) { return d.CtcssDeviation2[46]; }, -128},
    {"band select", 0x01D0, {0x50}, [](const TQVmem& d) { return d.BandSelect; }, 5},
    {"band select copy", 0x01D0, {0x50}, [](const TQVmem& d) { return d.BandSelectCopy; }, 5},
    {"squelch sensor", 0x01D1, {0x04}, [](const TQVmem& d) { return d.SensorSquelchLevel; }, 1},
    {"TX power-down point 5", 0x01F6, {0x42}, [](const TQVmem& d) { return d.TxPowerDownDetect.Items(4).Value; }, 0x42},
    {"message 3 day", 0x0302, {0x1F}, [](const TQVmem& d) { return d.MessageBank.Items(2).Day; }, 31},
    {"maintenance month from entry 1", 0x0201, {0x0C}, [](const TQVmem& d) { return d.MaintenanceMonth; }, 12},
    {"encryption unit", 0x0480, {0x92}, [](const TQVmem& d) { return d.EncryptionUnit; }, 2},
    {"fan action", 0x0480, {0x92}, [](const TQVmem& d) { return d.FanAction; }, 1},
    {"PTT interruption", 0x0480, {0x92}, [](const TQVmem& d) { return d.PttInterruption; }, 2},
    {"channel step", 0x0483, {0x01}, [](const TQVmem& d) { return d.ChannelStep; }, 1},
    {"repeat hold time", 0x0492, {0x01, 0x2C}, [](const TQVmem& d) { return d.RepeatHoldTime; }, 300},
    {"high temp TX power", 0x0497, {0x08}, [](const TQVmem& d) { return d.HighTempTxPower; }, 2},
    {"voltage alert", 0x04A1, {0x80}, [](const TQVmem& d) { return d.VoltageAlertLevel; }, 128},
    {"long press of key 6", 0x04AD, {0x22}, [](const TQVmem& d) { return d.PfKeyLong[5]; }, 34},
    {"I/O 4 active high", 0x04B1, {0xE1}, [](const TQVmem& d) { return d.PioActiveHigh[3]; }, 1},
    {"I/O 4 function", 0x04B1, {0xE1}, [](const TQVmem& d) { return d.PioFunction[3]; }, 0x61},
    {"backup power function 5", 0x04C4, {0x53}, [](const TQVmem& d) { return d.BackupPowerFunc[4]; }, 83},
    {"CW modulation frequency", 0x05F2, {0x03, 0xE8}, [](const TQVmem& d) { return d.CwModulationFrequency; }, 1000},
    {"multi-tone group 2 decode, row 15", 0x062F, {0x85}, [](const TQVmem& d) { return d.MtDecode2[14]; }, 0x85},
    {"multi-tone group 2 decode on, row 9", 0x0641, {0x80}, [](const TQVmem& d) { return d.MtDecode2On[8]; }, 1},
    {"multi-tone group 1 occupation, row 1", 0x0634, {0x80}, [](const TQVmem& d) { return d.MtOccupation1[0]; }, 1},
    {"revert channel", 0x0638, {0x14}, [](const TQVmem& d) { return d.RevertChannel; }, 5},
    {"priority channel", 0x0639, {0x1F}, [](const TQVmem& d) { return d.PriorityChannel; }, 31},
    {"2-tone parameter", 0x0662, {0x64}, [](const TQVmem& d) { return d.TwoToneParameter; }, 100},
    {"2-tone 10 format", 0x06B8, {0x05}, [](const TQVmem& d) { return d.TwoTones.Items(9).Format; }, 5},
    {"2-tone 10 tone B", 0x06BC, {0xC0, 0x01}, [](const TQVmem& d) { return d.TwoTones.Items(9).ToneB; }, 49153},
    {"non-standard CTCSS 4 tone", 0x0762, {0x03, 0xE8}, [](const TQVmem& d) { return d.NsCtcss.Items(3).Tone; }, 1000},
    {"non-standard DCS 2 word", 0x0770, {0x00, 0x49, 0x08, 0x32},
     [](const TQVmem& d) { return d.NsDcs.Items(1).CodeWord; }, kEmptyDcsCodeWord},
    {"factory value 2", 0x0F85, {0x1F}, [](const TQVmem& d) { return d.FactoryValue2; }, 31},
    {"factory flag 10", 0x0F84, {0x01}, [](const TQVmem& d) { return d.FactoryFlag10; }, 1},
    {"factory byte 26", 0x0F9F, {0x77}, [](const TQVmem& d) { return d.FactoryBytes[25]; }, 0x77},
    {"channel 32 squelch level", 0x0F4E, {0xA8}, [](const TQVmem& d) { return d.Channels.Items(31).SquelchLevel; }, 168},
    {"channel 2 in use", 0x07CB, {0x80}, [](const TQVmem& d) { return d.Channels.Items(1).InUse; }, 1},
    {"channel 2 reverse burst", 0x07CB, {0x20}, [](const TQVmem& d) { return d.Channels.Items(1).ReverseBurst; }, 2},
    {"channel 5 offsets", 0x088F, {0x0E}, [](const TQVmem& d) { return d.Channels.Items(4).OffsetA * 10 + d.Channels.Items(4).OffsetB; }, 32},
    {"channel 1 courtesy beep", 0x078D, {0x10}, [](const TQVmem& d) { return d.Channels.Items(0).CourtesyBeep; }, 2},
    {"channel 1 TX interval", 0x07B4, {0x01, 0x00}, [](const TQVmem& d) { return d.Channels.Items(0).TxIntervalTime; }, 256},
    {"channel 1 tone group", 0x07BB, {0x9A}, [](const TQVmem& d) { return d.Channels.Items(0).ToneGroup; }, 10},
    {"channel 1 DSHT", 0x07B2, {0x0C}, [](const TQVmem& d) { return d.Channels.Items(0).Dsht; }, 12},
};

// Each case places its bytes in a zero image, decodes the image and checks the field, then encodes
// the result into a second zero image and compares the placed bytes.
TEST(Layout, EachGroupDecodesAndEncodesItsOwnBits) {
    for (const auto& c : kGroups) {
        TMap72 image;
        std::copy(c.bytes.begin(), c.bytes.end(), image.Data().begin() + c.address);
        const TQVmem doc = Decoded(image);
        EXPECT_EQ(c.field(doc), c.expected) << c.what;

        TMap72 again;
        again.Encode(doc);
        for (std::size_t i = 0; i < c.bytes.size(); ++i)
            EXPECT_EQ(again.Data()[c.address + i], c.bytes[i]) << c.what << " byte " << i;
    }
}

// The first two bytes read as hex digit pairs, so 0x12 0x34 gives "12.34". The number is those
// digits without the point, and only when all of them are decimal.
TEST(Layout, FirmwareVersion) {
    TMap72 image;
    image.Data()[0] = 0x12;
    image.Data()[1] = 0x34;
    TQVmem doc = Decoded(image);
    EXPECT_EQ(doc.FirmwareVersion, "12.34");
    EXPECT_EQ(doc.FirmwareVersionNumber, 1234);

    image.Data()[0] = 0x01;
    image.Data()[1] = 0x0A;
    doc = Decoded(image);
    EXPECT_EQ(doc.FirmwareVersion, "1.0A");
    EXPECT_EQ(doc.FirmwareVersionNumber, 0);  // not wholly a number
    EXPECT_EQ(FirmwareNumber("1.E5"), 0);      // nor is an exponent form
    EXPECT_EQ(FirmwareNumber("1.02"), 102);

    TMap72 encoded;
    // Encoding writes the text's hex digits back, so even the non-numeric "1.0A" keeps its bytes.
    doc.FirmwareVersion = "1.0A";
    encoded.Encode(doc);
    EXPECT_EQ(encoded.Data()[0], 0x01);
    EXPECT_EQ(encoded.Data()[1], 0x0A);
}

TEST(Layout, SerialNumberEndsAtItsFirstSpace) {
    TMap72 image;
    const char text[] = "AB12 X";
    // The serial begins at byte 2; decoding stops at the first space, so " X" is dropped.
    std::copy(text, text + 6, image.Data().begin() + 2);
    EXPECT_EQ(Decoded(image).SerialNumber, "AB12");
}

TEST(Layout, ChannelToneKindAndCode) {
    TMap72 image;
    // The tone kind depends on byte 0x0D of the channel block as well as byte 0x08. When 0x0D is
    // cleared the kind reads as none, while the code from 0x08 stays 5.
    image.Data()[0x0780 + 0x08] = 0x85;
    image.Data()[0x0780 + 0x0D] = 0x04;
    EXPECT_EQ(Decoded(image).Channels.Items(0).DecodeToneKind, 2);
    EXPECT_EQ(Decoded(image).Channels.Items(0).DecodeToneCode, 5);
    image.Data()[0x0780 + 0x0D] = 0x00;
    EXPECT_EQ(Decoded(image).Channels.Items(0).DecodeToneKind, 0);
    EXPECT_EQ(Decoded(image).Channels.Items(0).DecodeToneCode, 5);

    // Encoding: kind none still stores the code; CTCSS sets present but not the DCS bit.
    TQVmem doc = Decoded(TMap72{});
    doc.Channels.Items(0).DecodeToneKind = 0;
    doc.Channels.Items(0).DecodeToneCode = 5;
    doc.Channels.Items(0).EncodeToneKind = 1;
    doc.Channels.Items(0).EncodeToneCode = 12;
    TMap72 encoded;
    // 0x0D is preset to all ones, so the check shows that encoding clears the DCS bit rather than
    // just finding it clear.
    encoded.Data()[0x0780 + 0x0D] = 0xFF;
    encoded.Encode(doc);
    EXPECT_EQ(encoded.Data()[0x0780 + 0x08], 0x05);
    EXPECT_EQ(encoded.Data()[0x0780 + 0x09], 12);
    EXPECT_EQ(encoded.Data()[0x0780 + 0x0D] & 0x06, 0x02);
}

TEST(Layout, CwTexts) {
    TMap72 image;
    image.Data()[0x0780 + 0x11] = 0xC1;
    image.Data()[0x0780 + 0x12] = 'B';
    // CW message 1 begins at 0x04C5 and ends at its zero byte.
    image.Data()[0x04C5] = 'C';
    image.Data()[0x04C6] = 0x00;
    image.Data()[0x04C7] = 'Q';  // after the end of the text
    const TQVmem doc = Decoded(image);
    EXPECT_EQ(doc.Channels.Items(0).CwId, "#AB");
    EXPECT_EQ(doc.CwMessage[0], "C");

    TQVmem edited = doc;
    // CwId takes 40 letters, more than fits; message 8's "#A" is the same text that the byte 0xC1
    // decoded to above.
    edited.CwMessage[0] = "CD";
    edited.Channels.Items(0).CwId = std::string(40, 'K');
    edited.CwMessage[7] = "#A";
    edited.CwMessageOnBackup = "HI";
    TMap72 encoded = image;
    encoded.Encode(edited);
    const int cwId = 0x0780 + 0x11;
    EXPECT_EQ(encoded.Data()[cwId + 31], 'K');
    EXPECT_EQ(encoded.Data()[cwId + 32], 0);  // the 33rd byte always ends the text
    EXPECT_EQ(encoded.Data()[0x05AC], 0xC1);
    EXPECT_EQ(encoded.Data()[0x05AD], 0);
    EXPECT_EQ(encoded.Data()[0x05CD], 'H');
    EXPECT_EQ(encoded.Data()[0x04C7], 0);  // a changed slot is cleared first
}

TEST(Layout, NonStandardDcsCodeDigits) {
    TMap72 image;
    // The code is kept as decimal digits, one per nibble, so 0x99 0x9F decodes to "999" and "754"
    // encodes as 0x75 with the next nibble cleared.
    image.Data()[0x0768] = 0x99;
    image.Data()[0x0769] = 0x9F;
    TQVmem doc = Decoded(image);
    EXPECT_EQ(doc.NsDcs.Items(0).Code, "999");
    doc.NsDcs.Items(0).Code = "754";
    image.Encode(doc);
    EXPECT_EQ(image.Data()[0x0768], 0x75);
    EXPECT_EQ(image.Data()[0x0769], 0x40);  // the nibble after the code becomes 0
}

TEST(Layout, ChannelFrequenciesAreExact) {
    TQVmem doc = Decoded(TMap72{});
    // An odd frequency in hertz must come back to the exact hertz, and a TDecimal built from its
    // parts must compare equal after the round trip.
    doc.Channels.Items(3).RxFrequency = TDecimal::FromHertz(131383004);
    doc.Channels.Items(3).TxFrequency = TDecimal{1, 146012, 5, 1};
    TMap72 image;
    image.Encode(doc);
    const TQVmem back = Decoded(image);
    EXPECT_EQ(back.Channels.Items(3).RxFrequency.ToHertz(), 131383004);
    EXPECT_EQ(back.Channels.Items(3).TxFrequency, (TDecimal{1, 146012, 5, 1}));
}

// A document with a random in-range value in every field the layout places.
class RandomDocument {
public:
    // Each codec gets values it can hold: unsigned fields below 2 to the power of their bit
    // length, signed arrays in −128 to 127, bits of 0 or 1, tone kinds 0 to 2, frequencies below
    // 2^32 Hz, firmware "1.10" to "1.99", DCS codes 100 to 699, and texts of letters and digits.
    // CW texts are "#" followed by 1 to 31 letters.
    explicit RandomDocument(unsigned seed) : random_(seed) {}

    TQVmem Make() {
        TQVmem doc;
        Fill(doc, layout::DocumentRows());
        for (auto& r : doc.MessageBank) Fill(r, layout::MessageBankRows());
        for (auto& r : doc.TwoTones) Fill(r, layout::TwoToneRows());
        for (auto& r : doc.NsCtcss) Fill(r, layout::NsCtcssRows());
        for (auto& r : doc.NsDcs) Fill(r, layout::NsDcsRows());
        for (auto& r : doc.Channels) Fill(r, layout::ChannelRows());
        return doc;
    }

private:
    // uniform_int_distribution includes both bounds, so limit − 1 gives values from 0 up to but
    // not including limit.
    long long Below(long long limit) { return std::uniform_int_distribution<long long>(0, limit - 1)(random_); }
    std::string Printable(int max, const std::string& alphabet) {
        // The length is from 1 to max, so a generated text is never empty.
        std::string s(1 + Below(max), ' ');
        for (char& c : s) c = alphabet[Below(static_cast<long long>(alphabet.size()))];
        return s;
    }

    template <typename Record>
    void Fill(Record& record, std::span<const FieldRow<Record>> rows) {
        const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (const auto& row : rows) {
            for (int i = 0; i < row.count; ++i) {
                switch (row.codec) {
                    case Codec::Unsigned:
                    case Codec::Array: *row.ints(record, i) = static_cast<int>(Below(1LL << row.range.BitLength())); break;
                    case Codec::SignedArray: *row.ints(record, i) = static_cast<int>(Below(256)) - 128; break;
                    case Codec::Bits: *row.ints(record, i) = static_cast<int>(Below(2)); break;
                    case Codec::ToneKind: *row.ints(record, i) = static_cast<int>(Below(3)); break;
                    // A frequency row has no index; the loop writes the same field count times.
                    case Codec::Frequency: *row.decimal(record) = TDecimal::FromHertz(Below(1LL << 32)); break;
                    case Codec::Firmware: *row.text(record, i) = "1." + std::to_string(10 + Below(90)); break;
                    case Codec::DcsDigits: *row.text(record, i) = std::to_string(100 + Below(600)); break;
                    case Codec::CwText: *row.text(record, i) = "#" + Printable(31, letters); break;
                    case Codec::Text:
                    case Codec::SerialText: *row.text(record, i) = Printable(row.range.ByteLength(), letters); break;
                }
            }
        }
    }

    std::mt19937 random_;
};

TEST(Layout, EncodeThenDecodeGivesTheSameDocument) {
    for (unsigned seed : {1u, 2u, 3u}) {
        TQVmem doc = RandomDocument(seed).Make();
        TMap72 image;
        image.Encode(doc);
        TQVmem back;
        image.Decode(back);
        // Values the image does not hold come from decoding alone.
        doc.ModelName = back.ModelName;
        doc.FirmwareVersionNumber = back.FirmwareVersionNumber;
        doc.MaintenanceYear = doc.MessageBank.Items(0).Year;
        doc.MaintenanceMonth = doc.MessageBank.Items(0).Month;
        doc.MaintenanceDay = doc.MessageBank.Items(0).Day;
        doc.BandSelectCopy = doc.BandSelect;
        doc.FileName = back.FileName;
        EXPECT_TRUE(doc == back) << "seed " << seed;
        EXPECT_EQ(back.FirmwareVersionNumber, FirmwareNumber(doc.FirmwareVersion));
    }
}

// The random image is decoded, and that document is then encoded over both the image and its
// bitwise inverse. Where the two results agree, the bit came from the document; where they differ,
// it came from the image underneath and must match the original.
TEST(Layout, UninterpretedBitsSurviveDecodeAndEncode) {
    std::mt19937 random(7);
    TMap72 original;
    for (auto& b : original.Data()) b = static_cast<uint8_t>(random());
    const TQVmem doc = Decoded(original);

    // Encode the same document over the image and over its inverse: bits the layout
    // names come out equal; every other bit must keep what each image held.
    TMap72 over = original, overInverse = original;
    for (auto& b : overInverse.Data()) b = static_cast<uint8_t>(~b);
    over.Encode(doc);
    overInverse.Encode(doc);
    int interpreted = 0, carried = 0;
    for (int a = 0; a < kImageSize; ++a) {
        // same has a 1 in each bit where the two encodings agree.
        const uint8_t same = static_cast<uint8_t>(~(over.Data()[a] ^ overInverse.Data()[a]));
        carried += __builtin_popcount(static_cast<uint8_t>(~same));
        interpreted += __builtin_popcount(same);
        EXPECT_EQ(over.Data()[a] & ~same & 0xFF, original.Data()[a] & ~same & 0xFF) << "address " << a;
    }
    EXPECT_GT(interpreted, 0);
    EXPECT_GT(carried, 0);

    // The areas the program never touches keep every bit.
    for (int a = 0x0FA0; a < kImageSize; ++a) EXPECT_EQ(over.Data()[a], original.Data()[a]) << a;
    for (int ch = 0; ch < 32; ++ch)
        for (int offset = 0x3C; offset <= 0x3F; ++offset) {
            const int a = layout::kChannels.start + layout::kChannels.stride * ch + offset;
            EXPECT_EQ(over.Data()[a], original.Data()[a]) << a;
        }
}

// Images whose fields decode to values that several byte patterns share.
TEST(Layout, AnUnchangedDocumentEncodesIntoItsImageByteForByte) {
    const auto random = [](unsigned seed) {
        return [seed](TMap72& image) {
            // The generator is seeded inside the lambda, so every call fills the same bytes for a
            // given seed.
            std::mt19937 bytes(seed);
            for (auto& b : image.Data()) b = static_cast<uint8_t>(bytes());
        };
    };
    struct ImageCase { const char* what; std::function<void(TMap72&)> make; };
    const ImageCase cases[] = {
        {"random 1", random(1)}, {"random 2", random(2)}, {"random 3", random(3)}, {"random 4", random(4)},
        {"fresh memory, all 0xFF", [](TMap72& m) { m.Data().fill(0xFF); }},
        {"CW text filling its field", [](TMap72& m) { std::fill_n(m.Data().begin() + 0x04C5, 33, 'A'); }},
        {"unprintable text bytes",
         [](TMap72& m) {
             m.Data()[0x0002] = 'A';
             m.Data()[0x0003] = 0x01;
             m.Data()[0x0204] = 0x7F;
             m.Data()[0x0205] = 0xE9;
         }},
        {"DCS code with a letter nibble", [](TMap72& m) { m.Data()[0x0768] = 0x28, m.Data()[0x0769] = 0xA3; }},
        {"DCS kind bit under a clear present bit", [](TMap72& m) { m.Data()[0x0780 + 0x08] = 0x85; }},
    };
    for (const auto& c : cases) {
        TMap72 image;
        c.make(image);
        TMap72 saved = image;
        saved.Encode(Decoded(image));
        // ASSERT_EQ leaves the test at the first byte that differs, so later cases do not run once
        // one fails.
        for (int a = 0; a < kImageSize; ++a) ASSERT_EQ(saved.Data()[a], image.Data()[a]) << c.what << ", address " << a;
    }
}

TEST(Layout, FirstUnheldNamesAValueTheImageCannotKeep) {
    const TMap72 zero;
    TQVmem doc = Decoded(zero);
    TMap72 image = zero;
    image.Encode(doc);
    // An image encoded from its own decoding holds every value, so FirstUnheld returns an empty
    // text.
    EXPECT_EQ(image.FirstUnheld(doc), "");

    struct UnheldCase { std::function<void(TQVmem&)> change; const char* named; };
    // The message starts with the key path of the value. Decoding stops a serial at its first
    // space, as shown above, so "AB 12" cannot come back. A leading byte of 0x01 decoded to
    // "1.0A", so "01.02" cannot come back either.
    const UnheldCase cases[] = {
        {[](TQVmem& d) { d.CwMessage[2] = std::string(33, 'A'); }, "key \"CwMessage[2]\" must be a text of at most 32"},
        {[](TQVmem& d) { d.Channels.Items(4).CwId = "#"; }, "key \"Channels[4].CwId\""},
        {[](TQVmem& d) { d.MessageBank.Items(1).Comment1 = "caf\xC3\xA9"; }, "key \"MessageBank[1].Comment1\""},
        {[](TQVmem& d) { d.SerialNumber = "AB 12"; }, "key \"SerialNumber\" must be a text of at most 8"},
        {[](TQVmem& d) { d.NsDcs.Items(3).Code = "28"; }, "key \"NsDcs[3].Code\" must be three digits"},
        {[](TQVmem& d) { d.FirmwareVersion = "01.02"; }, "key \"FirmwareVersion\""},
    };
    for (const auto& c : cases) {
        TQVmem changed = doc;
        c.change(changed);
        TMap72 encoded = zero;
        encoded.Encode(changed);
        // rfind with position 0 returns 0 only when the message starts with the expected text, so
        // only that start is checked.
        EXPECT_EQ(encoded.FirstUnheld(changed).rfind(c.named, 0), 0u) << encoded.FirstUnheld(changed);
    }
}

}  // namespace
