/*
 * EditorSession copies the document as a snapshot and loads one FieldValue per field through each
 * binding. After loading, and after every accepted change, it keeps the values consistent:
 * FollowItems re-resolves list fields whose items depend on other values, then Impose lets fields
 * force their own value. Enter turns typed text into a FieldValue according to the field kind and
 * always ends in Choose, which checks enablement, list range and confirmation before storing. Ok
 * runs the editor check, writes bound fields back, compares the result with the snapshot and calls
 * afterWrite.
 */
#include "editors/editor_session.h"

#include <algorithm>
#include <cstdio>

#include "model/decimal.h"

namespace editors {

namespace {

bool IsList(FieldKind k) { return k == FieldKind::Combo || k == FieldKind::Radio; }

}  // namespace

// month must be 1..12 because it indexes kDays; 1900 is not a leap year, 2000 is.
int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool ReadDate(const std::string& text, int& year, int& month, int& day) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    if (!ParseInt(text.substr(0, 4), year) || !ParseInt(text.substr(5, 2), month) ||
        !ParseInt(text.substr(8, 2), day))
        return false;
    // Shape and digits are not enough: "2023-02-29" parses but fails here because February 2023
    // has 28 days.
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

std::string DateText(int year, int month, int day) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

EditorSession::EditorSession(const EditorDef& def, TQVmem& document, TAccessMode mode)
    : def_(def), document_(document), original_(document), mode_(mode) {
    values_.reserve(def_.fields.size());
    // values_ stays index-aligned with def_.fields; a field without load starts from a default
    // FieldValue.
    for (const EditorField& f : def_.fields) values_.push_back(f.binding.load ? f.binding.load(document_) : FieldValue{});
    // Lists are resolved before Impose so imposing callbacks see valid indices.
    FollowItems();
    Impose();
}

void EditorSession::FollowItems() {
    for (std::size_t i = 0; i < values_.size(); ++i) {
        // For session-dependent lists the text is the anchor, and its position in the current
        // items becomes the number, e.g. items {"A","B"} with text "B" give 1. A text no longer
        // listed falls back to item 0 and takes its text; an empty list leaves 0 and an empty
        // text.
        if (!def_.fields[i].itemsIn) continue;
        const auto items = Items(i);
        const auto at = std::find(items.begin(), items.end(), values_[i].text);
        values_[i].number = at == items.end() ? 0.0 : static_cast<double>(at - items.begin());
        values_[i].text = items.empty() ? std::string() : items[static_cast<std::size_t>(values_[i].number)];
    }
}

void EditorSession::Impose() {
    // Runs in field order, so a later imposing callback sees values forced by earlier ones.
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (def_.fields[i].imposed)
            if (auto forced = def_.fields[i].imposed(*this)) values_[i] = *forced;
}

int EditorSession::IndexOf(std::string_view control) const {
    for (std::size_t i = 0; i < def_.fields.size(); ++i)
        if (def_.fields[i].control == control) return static_cast<int>(i);
    return -1;
}

const FieldValue& EditorSession::Get(std::string_view control) const {
    static const FieldValue kNone;
    const int i = IndexOf(control);
    // An unknown control yields a shared default value instead of failing, so Number and Index
    // read that default.
    return i < 0 ? kNone : values_[static_cast<std::size_t>(i)];
}

bool EditorSession::Enabled(std::size_t i) const {
    const EditorField& f = Field(i);
    return !f.enabled || f.enabled(*this);
}

std::string EditorSession::Hint(std::size_t i) const {
    const EditorField& f = Field(i);
    return f.hintFor ? f.hintFor(document_) : f.hint;
}

std::vector<std::string> EditorSession::Items(std::size_t i) const {
    const EditorField& f = Field(i);
    // Precedence: itemsIn (reads session values), then itemsFor (reads the document), then the
    // fixed items.
    if (f.itemsIn) return f.itemsIn(*this);
    return f.itemsFor ? f.itemsFor(document_) : f.items;
}

std::string EditorSession::DisplayText(std::size_t i) const {
    const EditorField& f = Field(i);
    const FieldValue& v = values_[i];
    switch (f.kind) {
    case FieldKind::Value: return f.value->display(v.number);
    case FieldKind::Combo:
    case FieldKind::Radio: {
        const auto items = Items(i);
        const int n = static_cast<int>(v.number);
        // A list index outside the current items shows as an empty text.
        return n >= 0 && n < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(n)] : std::string();
    }
    case FieldKind::Check: return v.number != 0 ? "1" : "0";
    default: return v.text;
    }
}

std::string EditorSession::EditText(std::size_t i) const {
    const EditorField& f = Field(i);
    return f.kind == FieldKind::Value ? f.value->bare(values_[i].number) : DisplayText(i);
}

EntryResult EditorSession::Enter(std::size_t i, const std::string& text, const Confirm& confirm) {
    const EditorField& f = Field(i);
    FieldValue next = values_[i];
    // What the keys leave in the field: the filter's characters, as many as it takes.
    const auto typed = [&f, &text](CharFilter filter) {
        std::string kept = Filtered(text, filter);
        // A maxLength of zero or less means no limit; with maxLength 8, only the first 8
        // characters that pass the filter stay.
        if (f.maxLength > 0 && kept.size() > static_cast<std::size_t>(f.maxLength))
            kept.resize(static_cast<std::size_t>(f.maxLength));
        return kept;
    };
    switch (f.kind) {
    case FieldKind::Value:
        next.number = f.value->parse(typed(f.value->filter), document_);
        break;
    case FieldKind::Combo:
    case FieldKind::Radio: {
        const auto items = Items(i);
        std::size_t n = 0;
        while (n < items.size() && items[n] != text) ++n;
        if (n == items.size()) return EntryResult::UnknownItem;
        next.number = static_cast<double>(n);
        break;
    }
    case FieldKind::Check:
        if (text != "1" && text != "0") return EntryResult::UnknownItem;
        next.number = text == "1" ? 1 : 0;
        break;
    case FieldKind::Date: {
        int y = 0, m = 0, d = 0;
        if (!ReadDate(text, y, m, d)) return EntryResult::UnknownItem;
        // Plain string comparison orders dates correctly because both sides are zero-padded
        // YYYY-MM-DD; an empty bound is no bound.
        if ((!f.minDate.empty() && text < f.minDate) || (!f.maxDate.empty() && text > f.maxDate))
            return EntryResult::UnknownItem;
        next.text = text;
        break;
    }
    default: {
        const std::string kept = typed(f.textFilter);
        next.text = f.normalise ? f.normalise(kept) : kept;
        // A grid cell with a list of texts shows only those.
        const auto allowed = Items(i);
        if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), next.text) == allowed.end())
            return EntryResult::UnknownItem;
        break;
    }
    }
    // Every kind that got this far goes through Choose, so typed input gets the same enablement,
    // range and confirmation checks.
    return Choose(i, std::move(next), confirm);
}

EntryResult EditorSession::Choose(std::size_t i, FieldValue value, const Confirm& confirm) {
    if (!Enabled(i)) return EntryResult::Disabled;
    const EditorField& f = Field(i);
    if (IsList(f.kind)) {
        const auto count = static_cast<double>(Items(i).size());
        // With 3 items, indices 0 to 2 pass, while -1 or 3 give UnknownItem.
        if (value.number < 0 || value.number >= count) return EntryResult::UnknownItem;
        // The text is set from the index so FollowItems can find the item again after other values
        // change.
        if (f.itemsIn) value.text = Items(i)[static_cast<std::size_t>(value.number)];
    }
    // Only an actual change is confirmed; an empty question or an absent Confirm callback lets it
    // through.
    if (f.confirm && !(value == values_[i])) {
        const std::string question = f.confirm(*this, value);
        if (!question.empty() && confirm && !confirm(question)) return EntryResult::Declined;
    }
    values_[i] = std::move(value);
    // Same order as the constructor: re-resolve dependent lists, then reapply imposed values.
    FollowItems();
    Impose();
    return EntryResult::Taken;
}

std::optional<CheckFailure> EditorSession::Ok(bool& modified) {
    // A failing check returns before anything is written to the document.
    if (def_.check)
        if (auto failure = def_.check(*this)) return failure;
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (def_.fields[i].binding.store) def_.fields[i].binding.store(document_, values_[i]);
    // modified is only raised here, never cleared.
    if (!(document_ == original_)) modified = true;
    if (def_.afterWrite) def_.afterWrite(document_, original_);
    return std::nullopt;
}

}  // namespace editors
