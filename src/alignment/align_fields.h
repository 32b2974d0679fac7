#pragma once
#include <cstdint>
#include <span>
#include <string>

// The alignment dialog's value fields: every one is a byte (or a four-byte
// frequency) of the repeater's alignment memory, and that address less 0xB000
// is the same value's place in the clone image. The dialog, qv72-cli and the
// tests all walk this table.

enum class AlignPage { ChData, Deviation, TxPower, RxTune, Repeat, TxPd, AdjFreq };
inline constexpr int kAlignPageCount = 7;
const char* PageCaption(AlignPage page);

enum class FieldKind { Byte, Frequency };

// The repeater's state a field is measured in, set when the field is entered.
enum class TestFrequency { None, Tx, Rx };   // of the field's adjustment point
enum class TestPower { None, Low, Mid, High };
enum class TestEncoder { None, Off, Ctcss, Dcs };
struct TestConditions {
    TestFrequency frequency = TestFrequency::None;
    TestPower power = TestPower::None;
    bool narrow = false;
    TestEncoder encoder = TestEncoder::None;  // None: bandwidth and encoder are left alone
};

// A row of five adjustment points, or a single value.
struct AlignRow {
    const char* name;     // control name; the points add "1".."5"
    AlignPage page;
    const char* group;    // group caption
    const char* caption;  // row or field caption, with its accelerator
    const char* hint;     // the points add " 1".." 5"
    int address;          // EEPROM address of point 1
    int points;           // 5, or 1 for a single value
    FieldKind kind;
    TestConditions test;
    bool temporary;       // written live only, never gathered into the document
};

struct AlignField {
    const AlignRow* row;
    int point;            // 0-4, or -1 for a single value
    std::string name;     // "edtWide1", "edtRepS"
    std::string hint;
    int address;          // EEPROM address, 0xB020-0xB1FD
    int ImageAddress() const { return address - 0xB000; }
    bool AdjustPoint() const;  // one of edtAFreq1..5
};

std::span<const AlignRow> AlignRows();
std::span<const AlignField> AlignFields();
const AlignField* FindAlignField(const std::string& name);

// The adjustment frequencies: point i is also kept in six tables of five and a seventh copy.
inline constexpr int kAdjustTables = 6;
inline constexpr int kAdjustTableStart = 0xB022;
inline constexpr int kAdjustTableStride = 20;
inline constexpr int kAdjustCopyStart = 0xB1DE;
// Every address a committed adjustment point is written to, its own first.
std::span<const int> AdjustPointAddresses(int point);

// The six sensor selectors (AlignChoices) each switch one bit of this byte.
inline constexpr int kSensorAddress = 0xB1D1;

// The frequency type of the unit (band index) the alignment works in: bits 7-4 of this byte.
inline constexpr int kFrequencyTypeImageAddress = 0x01D0;
