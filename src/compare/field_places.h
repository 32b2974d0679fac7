#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace editors {
struct EditorDef;
}

// How a comparison names each settings editor's field, and where the field lives in the clone image, found from the
// field tables themselves: a field's value is changed in a document, the
// document encoded, and the bits that moved are the field's. So no address is
// written a second time beside the layout.
namespace compare {

inline constexpr int kNoPlace = 0x7FFFFFFF;  // a field whose change moves no byte

struct FieldBits {
    int address;
    uint8_t mask;
};

struct FieldPlace {
    std::string key;               // "common.edtVol"
    std::string label;             // "Voltage Alert Lvl", on one line
    int first = kNoPlace;          // the first byte the field moves
    std::vector<FieldBits> bits;   // every bit its changes moved, byte by byte
};

// The name and place of the editor's field i (first is kNoPlace for a field that
// stores nothing), found on the first call for the field and kept.
const FieldPlace& PlaceOf(const editors::EditorDef& def, std::size_t index);

}  // namespace compare
