/*
 * Converts between record fields and image bits by walking row tables. Each row names a range, a
 * codec and accessors into the record, and DecodeRows, EncodeRows and FirstUnheldRow switch on the
 * codec to pick a numeric, bit, frequency, tone-kind or text conversion. Text codecs go through
 * ReadTextCodec and WriteTextCodec, which route CW, firmware, DCS and serial texts to their own
 * readers and writers. The templates are instantiated at the end for each record type.
 */
#include "image/row_codec.h"

#include <charconv>
#include <cstdio>

#include "model/decimal.h"
#include "model/qvmem.h"

// Stops at the first 0x00 byte or at the range end. A byte with its top bit set reads as "#"
// followed by its low seven bits, so 0x41 0xC2 gives "A#B" and one byte can yield two characters.
std::string ReadCwText(const TMap& map, const TMapRange& r) {
    char text[2 * 256];
    int length = 0;
    for (int a = r.StartAddr; a <= r.EndAddr; ++a) {
        const uint8_t b = map.Data()[a];
        if (b == 0) break;
        if (b & 0x80) text[length++] = '#';
        text[length++] = static_cast<char>(b & 0x7F);
    }
    return std::string(text, static_cast<std::size_t>(length));
}

void WriteCwText(TMap& map, const TMapRange& r, const std::string& text) {
    map.WriteText(r, "");
    // At most n - 1 stored bytes: the last byte stays 0x00 and ends the text.
    const int capacity = r.ByteLength() - 1;
    int stored = 0;
    bool marked = false;
    // A "#" marks the next character instead of being stored: "A#B" stores 0x41 0xC2, and "##"
    // stores 0xA3, a marked "#". A "#" that ends the text stores nothing, and characters past the
    // capacity are dropped.
    for (char c : text) {
        if (stored >= capacity) break;
        if (c == '#' && !marked) {
            marked = true;
            continue;
        }
        map.Data()[r.StartAddr + stored++] = static_cast<uint8_t>(marked ? (c | 0x80) : c);
        marked = false;
    }
}

std::string ReadFirmwareText(const TMap& map, const TMapRange& r) {
    char buf[16];
    // Both bytes print in hexadecimal, the second padded to two digits: 0x01 and 0x0A give "1.0A".
    std::snprintf(buf, sizeof buf, "%X.%02X", map.Data()[r.StartAddr], map.Data()[r.EndAddr]);
    return buf;
}

void WriteFirmwareText(TMap& map, const TMapRange& r, const std::string& text) {
    // Each part is hexadecimal ("1.0A" is 0x01 0x0A); a part that is not leaves its byte alone.
    const auto dot = text.find('.');
    const auto writeHex = [&](std::string_view part, int address) {
        unsigned value = 0;
        auto res = std::from_chars(part.data(), part.data() + part.size(), value, 16);
        if (res.ec == std::errc{} && res.ptr == part.data() + part.size() && value <= 0xFF)
            map.Data()[address] = static_cast<uint8_t>(value);
    };
    const std::string_view all = text;
    // Without a dot only the first byte is written. "1.100" leaves the second byte alone because
    // 0x100 is over 0xFF.
    writeHex(all.substr(0, dot), r.StartAddr);
    if (dot != std::string::npos) writeHex(all.substr(dot + 1), r.EndAddr);
}

int ReadToneKind(const TMap& map, const TMapRange& kindBit, const TMapRange& presentBit) {
    if (map.ReadUnsigned(presentBit) == 0) return 0;
    return map.ReadUnsigned(kindBit) ? 2 : 1;
}

int FirmwareNumber(const std::string& versionText) {
    double value = 0;
    // "1.02" gives 102. "1.0A", which ReadFirmwareText produces for 0x01 0x0A, gives 0 because it
    // is not a decimal number.
    if (!ParseDouble(versionText, value)) return 0;
    return RoundHalfAway(value * 100);
}

namespace {

// Text fields and CW texts; element i of a text array lies i ranges further on.
std::string ReadTextCodec(const TMap& map, Codec codec, const TMapRange& r) {
    switch (codec) {
        case Codec::CwText: return ReadCwText(map, r);
        case Codec::Firmware: return ReadFirmwareText(map, r);
        // Only the first three digits are the code; WriteTextCodec appends a "0" as the fourth.
        case Codec::DcsDigits: return map.ReadDigits(r).substr(0, 3);
        case Codec::SerialText: {
            const std::string text = map.ReadText(r);
            // Keeps the text before the first blank; without a blank, find gives npos and substr
            // keeps the whole text.
            return text.substr(0, text.find(' '));
        }
        default: return map.ReadText(r);
    }
}

void WriteTextCodec(TMap& map, Codec codec, const TMapRange& r, const std::string& text) {
    switch (codec) {
        case Codec::CwText: WriteCwText(map, r, text); break;
        case Codec::Firmware: WriteFirmwareText(map, r, text); break;
        case Codec::DcsDigits: map.WriteDigits(r, text + "0"); break;
        default: map.WriteText(r, text); break;
    }
}

}  // namespace

template <typename Record>
void DecodeRows(const TMap& map, Record& record, std::span<const FieldRow<Record>> rows, int base) {
    for (const auto& row : rows) {
        const TMapRange r = row.range.Offset(base);
        switch (row.codec) {
            case Codec::Unsigned:
                *row.ints(record, 0) = static_cast<int>(map.ReadUnsigned(r));
                break;
            case Codec::Array:
                // Element i lies i field widths further on: a two-byte range at 0x100 puts element
                // 2 at 0x104.
                for (int i = 0; i < row.count; ++i)
                    *row.ints(record, i) = static_cast<int>(map.ReadUnsigned(r.Offset(i * r.ByteLength())));
                break;
            case Codec::SignedArray:
                for (int i = 0; i < row.count; ++i) *row.ints(record, i) = map.ReadSigned(r.Offset(i * r.ByteLength()));
                break;
            case Codec::Bits: {
                const auto bits = map.ReadBits(r, row.count);
                for (int i = 0; i < row.count; ++i) *row.ints(record, i) = bits[i] ? 1 : 0;
                break;
            }
            case Codec::Frequency:
                *row.decimal(record) = TDecimal::FromHertz(map.ReadUnsigned(r));
                break;
            case Codec::ToneKind:
                *row.ints(record, 0) = ReadToneKind(map, r, row.second.Offset(base));
                break;
            default:
                for (int i = 0; i < row.count; ++i)
                    *row.text(record, i) = ReadTextCodec(map, row.codec, r.Offset(i * r.ByteLength()));
                break;
        }
    }
}

// Several byte patterns decode to one value (a clear present bit hides the kind
// bit; texts lose unprintable bytes, marks and spare nibbles). Encoding rewrites a
// field only when its bytes no longer decode to the document's value, so an
// unchanged document encodes into its own image byte for byte.
template <typename Record>
void EncodeRows(const Record& source, TMap& map, std::span<const FieldRow<Record>> rows, int base) {
    // The accessors hand out writable pointers; encoding only reads through them.
    Record& record = const_cast<Record&>(source);
    for (const auto& row : rows) {
        const TMapRange r = row.range.Offset(base);
        switch (row.codec) {
            case Codec::Unsigned:
                // Written whatever the bytes held. A value wider than the field loses its high
                // bits to the field masks, and FirstUnheld then reports it.
                map.WriteUnsigned(r, static_cast<uint32_t>(*row.ints(record, 0)));
                break;
            case Codec::Array:
            case Codec::SignedArray:
                // Signed values go through WriteUnsigned as their two's-complement bits, cut to
                // the field: -1 in a one-byte field from bit 7 to bit 0 stores 0xFF.
                for (int i = 0; i < row.count; ++i)
                    map.WriteUnsigned(r.Offset(i * r.ByteLength()), static_cast<uint32_t>(*row.ints(record, i)));
                break;
            case Codec::Bits: {
                std::vector<bool> bits(row.count);
                for (int i = 0; i < row.count; ++i) bits[i] = *row.ints(record, i) != 0;
                map.WriteBits(r, bits);
                break;
            }
            case Codec::Frequency:
                map.WriteUnsigned(r, static_cast<uint32_t>(row.decimal(record)->ToHertz()));
                break;
            case Codec::ToneKind: {
                const int kind = *row.ints(record, 0);
                // Skips the write when the bits already decode to this kind. A kind bit left set
                // under a clear present bit therefore survives an unchanged kind 0.
                if (kind == ReadToneKind(map, r, row.second.Offset(base))) break;
                // Kind 2 sets the kind bit and kind 1 clears it, and both set the present bit;
                // kind 0 clears both bits. Any other number is written as kind 1, which decodes
                // differently, so FirstUnheld reports it.
                map.WriteUnsigned(r, kind == 2 ? 1 : 0);
                map.WriteUnsigned(row.second.Offset(base), kind == 0 ? 0 : 1);
                break;
            }
            default:
                for (int i = 0; i < row.count; ++i) {
                    const TMapRange element = r.Offset(i * r.ByteLength());
                    const std::string& text = *row.text(record, i);
                    // A text is rewritten only when the stored bytes read back as something else,
                    // so bytes that differ but read the same are kept.
                    if (text != ReadTextCodec(map, row.codec, element)) WriteTextCodec(map, row.codec, element, text);
                }
                break;
        }
    }
}

namespace {

// What a field can keep, for the message that refuses a value it cannot.
std::string FieldRule(Codec codec, const TMapRange& r) {
    const std::string n = std::to_string(r.ByteLength());
    switch (codec) {
        case Codec::Text: return "a text of at most " + n + " printable ASCII characters, without trailing blanks";
        case Codec::SerialText: return "a text of at most " + n + " printable ASCII characters, without blanks";
        case Codec::CwText:
            return "a text of at most " + std::to_string(r.ByteLength() - 1) +
                   " ASCII characters (\"#\" and the character after it count as one)";
        case Codec::DcsDigits: return "three digits";
        case Codec::Firmware: return "a version of two hexadecimal bytes, as \"1.02\"";
        default: return "a value its field can hold";
    }
}

}  // namespace

template <typename Record>
std::string FirstUnheldRow(const Record& wanted, const Record& source, std::span<const FieldRow<Record>> rows,
                           const std::string& prefix) {
    // The accessors hand out writable pointers; the check only reads through them.
    Record& want = const_cast<Record&>(wanted);
    Record& got = const_cast<Record&>(source);
    for (const auto& row : rows) {
        for (int i = 0; i < row.count; ++i) {
            bool same = true;
            // Frequencies compare as whole hertz, the unit the image stores.
            if (row.decimal) same = row.decimal(want)->ToHertz() == row.decimal(got)->ToHertz();
            else if (row.text) same = *row.text(want, i) == *row.text(got, i);
            else same = *row.ints(want, i) == *row.ints(got, i);
            if (same) continue;
            std::string path = prefix + row.name;
            // A row with count 1 gives a path like "Channels[3].CwId"; a longer row adds its
            // element index.
            if (row.count > 1) path += "[" + std::to_string(i) + "]";
            // FieldRule uses only the width, which the unmoved range gives just as the moved one
            // does.
            return "key \"" + path + "\" must be " + FieldRule(row.codec, row.range);
        }
    }
    return "";
}

// The templates are defined in this file, so each record type the row tables use needs its
// instantiations here or linking fails.
#define QV72_ROW_CODEC(Record)                                                                    \
    template void DecodeRows<Record>(const TMap&, Record&, std::span<const FieldRow<Record>>, int); \
    template void EncodeRows<Record>(const Record&, TMap&, std::span<const FieldRow<Record>>, int); \
    template std::string FirstUnheldRow<Record>(const Record&, const Record&, std::span<const FieldRow<Record>>, \
                                                const std::string&);
QV72_ROW_CODEC(TQVmem)
QV72_ROW_CODEC(TChannel)
QV72_ROW_CODEC(TMainte)
QV72_ROW_CODEC(TTone2)
QV72_ROW_CODEC(TNSTCtcss)
QV72_ROW_CODEC(TNSTDcs)
#undef QV72_ROW_CODEC
