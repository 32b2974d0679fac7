#include "compare/field_places.h"

#include <algorithm>
#include <map>
#include <vector>

#include "editors/editor_registry.h"
#include "editors/editor_session.h"
#include "image/map72.h"
#include "model/qvmem.h"

namespace compare {

namespace {

using editors::EditorSession;
using editors::FieldKind;
using editors::FieldValue;

// Values other than the one a field holds, one of which moves its bytes.
std::vector<FieldValue> OtherValues(const EditorSession& s, std::size_t i) {
    const editors::EditorField& f = s.Field(i);
    const FieldValue& now = s.Get(i);
    std::vector<FieldValue> values;
    switch (f.kind) {
    case FieldKind::Value:
        for (double n : {f.value->min, f.value->max, now.number + 1, now.number - 1}) values.push_back({n, {}});
        break;
    case FieldKind::Check: values.push_back({now.number != 0 ? 0.0 : 1.0, {}}); break;
    case FieldKind::Date: values = {{0, "2001-02-03"}, {0, "2099-12-31"}}; break;
    case FieldKind::Combo:
    case FieldKind::Radio: {
        const auto items = s.Items(i);
        for (std::size_t n = 0; n < items.size(); ++n) values.push_back({static_cast<double>(n), items[n]});
        break;
    }
    default:
        for (const std::string& text : s.Items(i)) values.push_back({0, text});
        values.push_back({0, now.text + "Z"});
        values.push_back({0, "Z"});
        break;
    }
    return values;
}

int FirstMovedByte(const TMap& a, const TMap& b) {
    for (int address = 0; address < kImageSize; ++address)
        if (a.Data()[address] != b.Data()[address]) return address;
    return kNoPlace;
}

using Places = std::map<const editors::EditorDef*, std::vector<int>>;

// The documents a field is changed in. A field whose store depends on another
// (an I/O line's active level needs a function that has one) may move nothing
// in the first; the others hold every value otherwise.
std::vector<TQVmem> BaseDocuments() {
    std::vector<TQVmem> bases(3);
    bases[0].SetDefaults();
    for (int n = 0; n < 3; ++n) {
        TMap72 image;
        if (n == 0) image.Encode(bases[0]);
        else image.Data().fill(n == 1 ? 0xFF : 0x55);
        image.Decode(bases[static_cast<std::size_t>(n)]);
    }
    return bases;
}

// The lowest first-moved byte of two changes that move any: a change of a
// number's low byte alone does not find the number's start.
int PlaceIn(const TQVmem& base, const TMap72& baseImage, const EditorSession& s, std::size_t i) {
    const auto& store = s.Field(i).binding.store;
    int place = kNoPlace, found = 0;
    for (const FieldValue& value : OtherValues(s, i)) {
        if (!store || found == 2) break;
        TQVmem changed = base;
        store(changed, value);
        TMap72 image = baseImage;
        image.Encode(changed);
        const int moved = FirstMovedByte(baseImage, image);
        if (moved == kNoPlace) continue;
        place = std::min(place, moved);
        ++found;
    }
    return place;
}

Places FindPlaces() {
    Places places;
    for (const editors::EditorDef* def : editors::Editors()) places[def].assign(def->fields.size(), kNoPlace);
    for (const TQVmem& base : BaseDocuments()) {
        TMap72 baseImage;
        baseImage.Encode(base);
        for (const editors::EditorDef* def : editors::Editors()) {
            TQVmem scratch = base;
            const EditorSession s(*def, scratch, TAccessMode::Factory);
            std::vector<int>& found = places[def];
            for (std::size_t i = 0; i < s.Count(); ++i)
                if (found[i] == kNoPlace) found[i] = PlaceIn(base, baseImage, s, i);
        }
    }
    return places;
}

}  // namespace

int FieldPlace(const editors::EditorDef& def, std::size_t index) {
    static const Places places = FindPlaces();
    const auto at = places.find(&def);
    return at == places.end() || index >= at->second.size() ? kNoPlace : at->second[index];
}

}  // namespace compare
