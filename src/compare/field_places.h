#pragma once
#include <cstddef>

namespace editors {
struct EditorDef;
}

// Where each settings editor's field lives in the clone image, found from the
// field tables themselves: a field's value is changed in a document, the
// document encoded, and the first byte that moved is the field's place. So the
// addresses are never written a second time beside the layout.
namespace compare {

inline constexpr int kNoPlace = 0x7FFFFFFF;  // a field whose change moves no byte

// The first image byte the editor's field i moves, or kNoPlace. The table is
// built once, on the first call.
int FieldPlace(const editors::EditorDef& def, std::size_t index);

}  // namespace compare
