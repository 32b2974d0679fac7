#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/editor_field.h"

namespace editors {

// Why a value the user gave was not taken.
enum class EntryResult {
    Taken,
    UnknownItem,  // not one of the list's items, not 1/0, not a date
    Disabled,     // the control cannot be changed now
    Declined,     // the confirmation question was answered No
};

// Answers a confirmation question: true for Yes.
using Confirm = std::function<bool(const std::string& question)>;

// One open editor without its window: the snapshot of the document, the value
// each control holds, and OK. The dialog and qv72-cli both drive it.
class EditorSession {
public:
    // Takes the snapshot and loads every control from the document.
    EditorSession(const EditorDef& def, TQVmem& document, TAccessMode mode = TAccessMode::Normal);

    const EditorDef& Def() const { return def_; }
    const TQVmem& Document() const { return document_; }
    const TQVmem& Original() const { return original_; }
    TAccessMode Mode() const { return mode_; }

    std::size_t Count() const { return values_.size(); }
    const EditorField& Field(std::size_t i) const { return def_.fields[i]; }
    // Index of a control by name, or -1.
    int IndexOf(std::string_view control) const;

    const FieldValue& Get(std::size_t i) const { return values_[i]; }
    const FieldValue& Get(std::string_view control) const;
    double Number(std::string_view control) const { return Get(control).number; }
    int Index(std::string_view control) const { return static_cast<int>(Get(control).number); }

    bool Enabled(std::size_t i) const;
    std::string Hint(std::size_t i) const;
    std::vector<std::string> Items(std::size_t i) const;
    // The display-mode text: formatted number with unit, item text, 1/0, the text.
    std::string DisplayText(std::size_t i) const;
    // The edit-mode text of a value field: the bare number.
    std::string EditText(std::size_t i) const;

    // A value the user gives, as typed: a value field's text (filtered key by key,
    // then parsed), a list's item text, "1"/"0", "YYYY-MM-DD", a text. As in the
    // window, characters past the field's length are dropped.
    EntryResult Enter(std::size_t i, const std::string& text, const Confirm& confirm = {});
    // A list item, a check state or a value picked directly.
    EntryResult Choose(std::size_t i, FieldValue value, const Confirm& confirm = {});

    // OK: the check; on success every field is written into the document and
    // `modified` is raised when the document now differs from the snapshot.
    std::optional<CheckFailure> Ok(bool& modified);

private:
    void Impose();
    void FollowItems();

    const EditorDef& def_;
    TQVmem& document_;
    TQVmem original_;
    TAccessMode mode_;
    std::vector<FieldValue> values_;
};

// "YYYY-MM-DD" to year, month and day; false when it is no real date.
bool ReadDate(const std::string& text, int& year, int& month, int& day);
std::string DateText(int year, int month, int day);
// Days of a month (1-12) of the Gregorian calendar.
int DaysInMonth(int year, int month);

}  // namespace editors
