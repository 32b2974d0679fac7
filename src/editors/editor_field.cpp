/*
 * Builds bindings over TQVmem members, plus the field and editor records that the editor tables
 * are assembled from. Each binding pairs a load, which turns a member into a FieldValue, with a
 * store, which writes it back and rounds numbers half away from zero. The builders set only the
 * members they are given; callers fill in the rest on the result.
 */
#include "editors/editor_field.h"

#include "model/decimal.h"

namespace editors {

Binding Member(int TQVmem::*member) {
    // Load converts the int to a double and leaves the text empty. Store rounds half away from
    // zero: 2.5 becomes 3 and -2.5 becomes -3.
    return {[=](const TQVmem& d) { return FieldValue{static_cast<double>(d.*member), {}}; },
            [=](TQVmem& d, const FieldValue& v) { d.*member = RoundHalfAway(v.number); }};
}

Binding Scaled(int TQVmem::*member, double factor, int decimals) {
    // With factor 10 and 1 decimal, a stored 37 shows as 3.7, and a typed 3.75 becomes 37.5, which
    // is stored as 38.
    return {[=](const TQVmem& d) { return FieldValue{RoundToDecimals(decimals, d.*member / factor), {}}; },
            [=](TQVmem& d, const FieldValue& v) { d.*member = RoundHalfAway(v.number * factor); }};
}

Binding TextMember(std::string TQVmem::*member) {
    return {[=](const TQVmem& d) { return FieldValue{0, d.*member}; },
            [=](TQVmem& d, const FieldValue& v) { d.*member = v.text; }};
}

namespace {

// The common base of every builder. Value, items and all other members keep their defaults until
// the caller sets them.
EditorField Make(FieldKind kind, std::string control, std::string label, std::string hint, Binding binding) {
    EditorField f;
    f.kind = kind;
    f.control = std::move(control);
    f.label = std::move(label);
    f.hint = std::move(hint);
    f.binding = std::move(binding);
    return f;
}

}  // namespace

EditorField Value(std::string control, std::string label, std::string hint, ValueRule rule, Binding binding) {
    EditorField f = Make(FieldKind::Value, std::move(control), std::move(label), std::move(hint), std::move(binding));
    f.value = std::move(rule);
    return f;
}

EditorField Combo(std::string control, std::string label, std::string hint, std::vector<std::string> items,
                  Binding binding) {
    EditorField f = Make(FieldKind::Combo, std::move(control), std::move(label), std::move(hint), std::move(binding));
    f.items = std::move(items);
    return f;
}

EditorField Radio(std::string control, std::string label, std::string hint, std::vector<std::string> items,
                  Binding binding) {
    // A radio group is built as a combo and then given its kind, so it keeps the items and the
    // same index-valued binding.
    EditorField f = Combo(std::move(control), std::move(label), std::move(hint), std::move(items), std::move(binding));
    f.kind = FieldKind::Radio;
    return f;
}

EditorField Check(std::string control, std::string label, std::string hint, Binding binding) {
    return Make(FieldKind::Check, std::move(control), std::move(label), std::move(hint), std::move(binding));
}

EditorField Text(std::string control, std::string label, std::string hint, Binding binding) {
    return Make(FieldKind::Text, std::move(control), std::move(label), std::move(hint), std::move(binding));
}

std::string PlainLabel(const EditorField& f) {
    // Group "A" with label "&B" gives "A: B". A group with an empty label gives just "A". No group
    // gives the label with every "&" removed.
    std::string out = f.group.empty() ? "" : f.group + (f.label.empty() ? "" : ": ");
    for (char c : f.label)
        if (c != '&') out += c;
    return out;
}

void Place(std::vector<EditorField>& fields, std::size_t first, std::size_t count, const std::string& page,
           const std::string& group) {
    // The loop also stops at fields.size(), so a range that runs past the end is cut short instead
    // of failing.
    for (std::size_t i = first; i < first + count && i < fields.size(); ++i) {
        fields[i].page = page;
        fields[i].group = group;
    }
}

EditorDef Editor(std::string key, std::string dialogClass, std::string caption, int helpContext) {
    EditorDef d;
    d.key = std::move(key);
    d.dialogClass = std::move(dialogClass);
    d.caption = std::move(caption);
    d.helpContext = helpContext;
    return d;
}

}  // namespace editors
