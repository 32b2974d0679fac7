#include "compare/field_places.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "editors/editor_registry.h"
#include "editors/editor_session.h"
#include "image/map72.h"
#include "model/qvmem.h"

namespace compare {

namespace {

using editors::EditorSession;
using editors::FieldKind;
using editors::FieldValue;

// Item n of a list, for n = 0, 1, 2, 4, 8, ... and the last: between them they
// set every bit an index of the list has.
std::vector<std::size_t> SpreadIndexes(std::size_t count) {
    std::vector<std::size_t> picks;
    if (count == 0) return picks;
    picks.push_back(0);
    for (std::size_t n = 1; n < count; n *= 2) picks.push_back(n);
    if (picks.back() != count - 1) picks.push_back(count - 1);
    return picks;
}

// Values other than the one a field holds that between them move its bits.
std::vector<FieldValue> OtherValues(const EditorSession& s, std::size_t i) {
    const editors::EditorField& f = s.Field(i);
    const FieldValue& now = s.Get(i);
    std::vector<FieldValue> values;
    switch (f.kind) {
    case FieldKind::Value:
        for (double n : {f.value->min, f.value->max, now.number + 1, now.number - 1}) values.push_back({n, {}});
        break;
    case FieldKind::Check: values.push_back({now.number != 0 ? 0.0 : 1.0, {}}); break;
    case FieldKind::Date:
        for (const char* date : {"2001-01-01", "2002-02-02", "2004-04-04", "2008-08-08", "2016-12-16", "2032-03-31",
                                 "2064-06-30", "2099-12-31"})
            values.push_back({0, date});
        break;
    case FieldKind::Combo:
    case FieldKind::Radio: {
        const auto items = s.Items(i);
        for (std::size_t n : SpreadIndexes(items.size())) values.push_back({static_cast<double>(n), items[n]});
        break;
    }
    default: {
        const auto items = s.Items(i);
        for (std::size_t n : SpreadIndexes(items.size())) values.push_back({0, items[n]});
        values.push_back({0, now.text + "Z"});
        values.push_back({0, std::string(static_cast<std::size_t>(std::max(f.maxLength, 1)), 'Z')});
        break;
    }
    }
    return values;
}

// The bits a field's changes move in a base document, or none.
FieldPlace PlaceIn(const TQVmem& base, const TMap72& baseImage, const EditorSession& s, std::size_t i) {
    FieldPlace place;
    const auto& store = s.Field(i).binding.store;
    if (!store) return place;
    std::map<int, uint8_t> moved;
    for (const FieldValue& value : OtherValues(s, i)) {
        TQVmem changed = base;
        store(changed, value);
        TMap72 image = baseImage;
        image.Encode(changed);
        for (int address = 0; address < kImageSize; ++address)
            if (const uint8_t bits = image.Data()[address] ^ baseImage.Data()[address]) moved[address] |= bits;
    }
    if (moved.empty()) return place;
    // A text holds whole bytes, from its first to its last.
    const FieldKind kind = s.Field(i).kind;
    if (kind == FieldKind::Text || kind == FieldKind::Memo)
        for (int address = moved.begin()->first; address <= moved.rbegin()->first; ++address) moved[address] = 0xFF;
    for (const auto& [address, mask] : moved) place.bits.push_back({address, mask});
    place.first = place.bits.front().address;
    return place;
}

// The documents a field is changed in, with their images. A field whose store
// depends on another (an I/O line's active level needs a function that has one)
// may move nothing in the first; the others hold every value otherwise.
struct Base {
    TQVmem doc;
    TMap72 image;
};

const std::vector<Base>& Bases() {
    static const std::vector<Base> bases = [] {
        std::vector<Base> made(3);
        made[0].doc.SetDefaults();
        made[0].image.Encode(made[0].doc);
        made[1].image.Data().fill(0xFF);
        made[2].image.Data().fill(0x55);
        for (Base& b : made) b.image.Decode(b.doc);
        return made;
    }();
    return bases;
}

// A label as one line: the dialogs line some labels up with runs of spaces.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text)
        if (!(c == ' ' && (out.empty() || out.back() == ' '))) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

FieldPlace FindPlace(const editors::EditorDef& def, std::size_t i) {
    FieldPlace place;
    for (const Base& base : Bases()) {
        if (place.first != kNoPlace) break;
        TQVmem scratch = base.doc;
        const EditorSession s(def, scratch, TAccessMode::Factory);
        place = PlaceIn(base.doc, base.image, s, i);
    }
    place.key = def.key + "." + def.fields[i].control;
    place.label = OneLine(editors::PlainLabel(def.fields[i]));
    return place;
}

}  // namespace

const FieldPlace& PlaceOf(const editors::EditorDef& def, std::size_t index) {
    // Found when first asked for: a comparison needs the places of the fields
    // that differ only.
    static std::mutex guard;
    static std::map<const editors::EditorDef*, std::vector<std::unique_ptr<FieldPlace>>> found;
    static const FieldPlace kNone;
    if (index >= def.fields.size()) return kNone;
    const std::lock_guard<std::mutex> lock(guard);
    auto& places = found[&def];
    places.resize(def.fields.size());
    if (!places[index]) places[index] = std::make_unique<FieldPlace>(FindPlace(def, index));
    return *places[index];
}

}  // namespace compare
