#pragma once
#include <span>
#include <string>

#include "image/field_row.h"

// Walk a table of rows over one record whose bytes start at base.
template <typename Record>
void DecodeRows(const TMap& map, Record& record, std::span<const FieldRow<Record>> rows, int base = 0);
template <typename Record>
void EncodeRows(const Record& record, TMap& map, std::span<const FieldRow<Record>> rows, int base = 0);

// The first row value of wanted that differs in decoded, as a message naming its key
// by path ("Channels[3].CwId") and what the field can hold; empty when none differs.
template <typename Record>
std::string FirstUnheldRow(const Record& wanted, const Record& decoded, std::span<const FieldRow<Record>> rows,
                           const std::string& prefix);

// Every record of a list, record i at place.start + place.stride * i.
template <typename List, typename Record>
void DecodeList(const TMap& map, List& list, std::span<const FieldRow<Record>> rows, ListPlace place) {
    for (int i = 0; i < list.Count(); ++i) DecodeRows(map, list.Items(i), rows, place.start + place.stride * i);
}
template <typename List, typename Record>
void EncodeList(const List& list, TMap& map, std::span<const FieldRow<Record>> rows, ListPlace place) {
    for (int i = 0; i < list.Count(); ++i) EncodeRows(list.Items(i), map, rows, place.start + place.stride * i);
}

template <typename List, typename Record>
std::string FirstUnheldRecord(const List& wanted, const List& decoded, std::span<const FieldRow<Record>> rows,
                              ListPlace place) {
    for (int i = 0; i < wanted.Count(); ++i) {
        const std::string prefix = std::string(place.name) + "[" + std::to_string(i) + "].";
        if (std::string problem = FirstUnheldRow(wanted.Items(i), decoded.Items(i), rows, prefix); !problem.empty())
            return problem;
    }
    return "";
}

// The special conversions the rows name.
// Tone kind from its kind and present bits: 0 none, 1 CTCSS, 2 DCS.
int ReadToneKind(const TMap& map, const TMapRange& kindBit, const TMapRange& presentBit);
std::string ReadCwText(const TMap& map, const TMapRange& r);
void WriteCwText(TMap& map, const TMapRange& r, const std::string& text);
std::string ReadFirmwareText(const TMap& map, const TMapRange& r);
void WriteFirmwareText(TMap& map, const TMapRange& r, const std::string& text);
// Version text times 100, or 0 when the text is not wholly a decimal number.
int FirmwareNumber(const std::string& versionText);
