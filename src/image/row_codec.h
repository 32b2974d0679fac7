#pragma once
#include <span>
#include <string>

#include "image/field_row.h"

// Walk a table of rows over one record whose bytes start at base.
template <typename Record>
void DecodeRows(const TMap& map, Record& record, std::span<const FieldRow<Record>> rows, int base = 0);
template <typename Record>
void EncodeRows(const Record& record, TMap& map, std::span<const FieldRow<Record>> rows, int base = 0);

// Every record of a list, record i at place.start + place.stride * i.
template <typename List, typename Record>
void DecodeList(const TMap& map, List& list, std::span<const FieldRow<Record>> rows, ListPlace place) {
    for (int i = 0; i < list.Count(); ++i) DecodeRows(map, list.Items(i), rows, place.start + place.stride * i);
}
template <typename List, typename Record>
void EncodeList(const List& list, TMap& map, std::span<const FieldRow<Record>> rows, ListPlace place) {
    for (int i = 0; i < list.Count(); ++i) EncodeRows(list.Items(i), map, rows, place.start + place.stride * i);
}

// The special conversions the rows name.
std::string ReadCwText(const TMap& map, const TMapRange& r);
void WriteCwText(TMap& map, const TMapRange& r, const std::string& text);
std::string ReadFirmwareText(const TMap& map, const TMapRange& r);
void WriteFirmwareText(TMap& map, const TMapRange& r, const std::string& text);
// Version text times 100, or 0 when the text is not wholly a decimal number.
int FirmwareNumber(const std::string& versionText);
