#pragma once
#include <array>
#include <span>
#include <string>
#include <type_traits>

#include "image/map.h"
#include "model/decimal.h"
#include "model/records.h"

// How a row's bits become a record value and back.
enum class Codec {
    Unsigned,     // one number
    Array,        // consecutive elements of the range's size, unsigned
    SignedArray,  // the same, sign-extended
    Bits,         // one bit per element, bit 7 of the start byte first
    Text,         // printable bytes, right-trimmed
    SerialText,   // text, kept up to its first space
    CwText,       // "#" marks a byte with bit 7 set; 0x00 ends the text
    Firmware,     // major and minor byte, hexadecimal "1.02"
    Frequency,    // 32-bit hertz <-> kilohertz decimal, exactly
    ToneKind,     // kind bit (range) and present bit (second): 0 none, 1 CTCSS, 2 DCS
    DcsDigits,    // three octal digits in nibbles, a 0 nibble after them
};

// One named field of a record (the document, a channel, a message-bank entry, ...)
// and where it lives in the image, relative to the record's start.
template <typename Record>
struct FieldRow {
    const char* name;
    Codec codec;
    TMapRange range;
    int count = 1;                                // elements of array, bit and text-array rows
    int* (*ints)(Record&, int) = nullptr;         // integer fields, element i
    std::string* (*text)(Record&, int) = nullptr; // text fields, element i
    TDecimal* (*decimal)(Record&) = nullptr;      // frequency fields
    TMapRange second{};                           // ToneKind: the present bit
};

namespace field_access {

template <typename T> struct MemberPointer;
template <typename C, typename V> struct MemberPointer<V C::*> {
    using Class = C;
    using Value = V;
};
template <auto M> using ClassOf = typename MemberPointer<decltype(M)>::Class;
template <auto M> using ValueOf = typename MemberPointer<decltype(M)>::Value;

template <typename T> struct IsIntArray : std::false_type {};
template <std::size_t N> struct IsIntArray<std::array<int, N>> : std::true_type {
    static constexpr int size = static_cast<int>(N);
};
template <typename T> struct IsTextArray : std::false_type {};
template <std::size_t N> struct IsTextArray<std::array<std::string, N>> : std::true_type {
    static constexpr int size = static_cast<int>(N);
};

template <auto M> int* Scalar(ClassOf<M>& r, int) { return &(r.*M); }
template <auto M> int* Element(ClassOf<M>& r, int i) { return &(r.*M)[static_cast<std::size_t>(i)]; }
template <auto M> int* Point(ClassOf<M>& r, int i) { return &(r.*M).Items(i).Value; }
template <auto M> std::string* Text(ClassOf<M>& r, int) { return &(r.*M); }
template <auto M> std::string* TextElement(ClassOf<M>& r, int i) { return &(r.*M)[static_cast<std::size_t>(i)]; }
template <auto M> TDecimal* Decimal(ClassOf<M>& r) { return &(r.*M); }

}  // namespace field_access

// Builds a row from a member pointer; the codec and element count follow from the
// member's type unless given (int: Unsigned, arrays and TFreqs: Array, text: Text,
// TDecimal: Frequency). Elements of arrays lie back to back, each the range's size.
template <auto M>
constexpr FieldRow<field_access::ClassOf<M>> Field(const char* name, TMapRange range,
                                                   Codec codec = Codec::Unsigned, TMapRange second = {}) {
    using namespace field_access;
    using V = ValueOf<M>;
    FieldRow<ClassOf<M>> row{name, codec, range};
    row.second = second;
    if constexpr (std::is_same_v<V, int>) {
        row.ints = &Scalar<M>;
    } else if constexpr (IsIntArray<V>::value) {
        row.ints = &Element<M>;
        row.count = IsIntArray<V>::size;
        if (codec == Codec::Unsigned) row.codec = Codec::Array;
    } else if constexpr (std::is_same_v<V, TFreqs>) {
        row.ints = &Point<M>;
        row.count = TFreqs::Count();
        row.codec = Codec::Array;
    } else if constexpr (std::is_same_v<V, std::string>) {
        row.text = &Text<M>;
        if (codec == Codec::Unsigned) row.codec = Codec::Text;
    } else if constexpr (IsTextArray<V>::value) {
        row.text = &TextElement<M>;
        row.count = IsTextArray<V>::size;
        if (codec == Codec::Unsigned) row.codec = Codec::Text;
    } else if constexpr (std::is_same_v<V, TDecimal>) {
        row.decimal = &Decimal<M>;
        row.codec = Codec::Frequency;
    } else {
        static_assert(sizeof(V) == 0, "no row form for this member type");
    }
    return row;
}

// Where a list of records lies in the image: record i starts at start + stride * i.
struct ListPlace {
    int start;
    int stride;
    const char* name;  // the list's key in the document's JSON form
};

// Shorthands for ranges in the layout tables.
constexpr TMapRange Byte(int a) { return {uint16_t(a), 7, uint16_t(a), 0}; }
constexpr TMapRange Bytes(int first, int last) { return {uint16_t(first), 7, uint16_t(last), 0}; }
constexpr TMapRange Bit(int a, int bit) { return {uint16_t(a), uint16_t(bit), uint16_t(a), uint16_t(bit)}; }
constexpr TMapRange BitSpan(int a, int high, int low) { return {uint16_t(a), uint16_t(high), uint16_t(a), uint16_t(low)}; }
