#pragma once
// The settings editors as data. Each editor (one modal dialog) is an EditorDef:
// its fields in tab order, its OK check, what OK does beyond writing the fields,
// and the main window's follow-up. The dialogs, qv72-cli's fields/get/set and the
// tests all walk these tables; nothing about a field is written twice.
//
// Adding an editor "xyz" (dialog TfrmXyz):
//  1. editors/xyz_fields.cpp (no Qt): build the table with the helpers below and
//     return it from `const EditorDef& XyzEditor()`, declared in editor_registry.h:
//         const EditorDef& XyzEditor() {
//             static const EditorDef def = [] {
//                 EditorDef d = Editor("xyz", "TfrmXyz", "Xyz", help::kXyz);
//                 d.fields = {
//                     Combo("cmbFoo", "&Foo", "Select Foo (A/B)", {"A", "B"}, Member(&TQVmem::Foo)),
//                     Value("edtBar", "&Bar", "Edit Bar (0-10s step 1s)", WholeValue(0, 10, "sec"),
//                           Member(&TQVmem::Bar)),
//                 };
//                 d.check = [](const EditorSession& s) -> std::optional<CheckFailure> { ... };
//                 return d;
//             }();
//             return def;
//         }
//     Rules that span fields (checks, enabling, cross-field changes) are small
//     functions beside the table; test them in tests/core/editors_xyz_test.cpp
//     through EditorSession, as a user would type.
//  2. Add `&XyzEditor()` to the list in editor_registry.cpp: qv72-cli sees it.
//  3. editors/widgets/xyz_dialog.cpp (Qt): `class TfrmXyz : public TEditorDialog`.
//     The frame builds and binds every control of the table (labels, hints, keys,
//     value fields, OK/Cancel); the dialog only lays them out (or accepts the
//     default form layout) and adds what its table cannot say. Open it from the
//     main window with one line in editors/widgets/editor_commands.cpp.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editors/value_rules.h"
#include "session/app_startup.h"
#include "model/qvmem.h"

class TDocumentSession;

namespace editors {

class EditorSession;

enum class FieldKind {
    Value,  // edit box holding a number (ValueRule)
    Combo,  // drop-down list; the value is the item index
    Radio,  // radio group; the value is the item index
    Check,  // check box; 1 or 0
    Date,   // date picker; the text "YYYY-MM-DD"
    Text,   // one-line text
    Memo,   // multi-line text
    Cell,   // one cell of a grid; the cell's text
};

// What a control holds while the dialog is open: a number (value fields, the
// item index of lists, 1/0 of check boxes) or a text (dates, texts, cells).
struct FieldValue {
    double number = 0;
    std::string text;
    bool operator==(const FieldValue&) const = default;
};

using LoadFn = std::function<FieldValue(const TQVmem&)>;
using StoreFn = std::function<void(TQVmem&, const FieldValue&)>;

// A pair of load/store functions.
struct Binding {
    LoadFn load;
    StoreFn store;
};

// An int member holding the value as it is shown (an index, a 0/1, a number).
Binding Member(int TQVmem::*member);
// An element of an int array member.
template <std::size_t N>
Binding Element(std::array<int, N> TQVmem::*member, std::size_t index) {
    return {[=](const TQVmem& d) { return FieldValue{static_cast<double>((d.*member)[index]), {}}; },
            [=](TQVmem& d, const FieldValue& v) { (d.*member)[index] = static_cast<int>(v.number); }};
}
// stored = shown × factor, rounded half away from zero; shown = stored ÷ factor
// rounded to `decimals` (volts × 12.8, seconds × 10, ms ÷ 10).
Binding Scaled(int TQVmem::*member, double factor, int decimals);
// A text member.
Binding TextMember(std::string TQVmem::*member);

struct EditorField {
    std::string control;  // "edtVol": the control's name and the CLI's FIELD
    std::string label;    // "&Voltage Alert Lvl" (check boxes and radio groups: their caption)
    std::string hint;     // the left hint panel's text on entering the control
    std::function<std::string(const TQVmem&)> hintFor;  // a hint that depends on the document
    FieldKind kind = FieldKind::Value;
    std::vector<std::string> items;                         // combo boxes and radio groups; the texts a cell takes
    std::function<std::vector<std::string>(const TQVmem&)> itemsFor;  // items that depend on the document
    // Items that follow other fields of the open editor. Such a list holds its
    // selected text as well and keeps it when the items change (else the first item).
    std::function<std::vector<std::string>(const EditorSession&)> itemsIn;
    std::optional<ValueRule> value;                         // value fields
    CharFilter textFilter = nullptr;                        // keys a text, memo or cell takes
    std::function<std::string(const std::string&)> normalise;  // text kept from what was typed
    std::string form;  // what a text or cell takes, in words, when its items are too many to list
    Binding binding;
    // Whether the user may change the control now (null: always).
    std::function<bool(const EditorSession&)> enabled;
    // A value other fields force on this one (null or nullopt: none), applied
    // on loading and after every change (a greyed long press shows "None").
    std::function<std::optional<FieldValue>(const EditorSession&)> imposed;
    int maxLength = 0;             // characters that can be typed (0: no limit)
    std::string widestText;        // texts: the widest the field keeps, shown whole ("": sized by maxLength)
    std::string minDate, maxDate;  // date pickers: the first and last "YYYY-MM-DD" ("": none)
    // A question to confirm a change before it takes effect ("" or null: none).
    std::function<std::string(const EditorSession&, const FieldValue& next)> confirm;
    bool enterOpensList = false;  // Enter opens and closes the drop-down list
    std::string page;             // tab page caption ("" when the dialog has none)
    std::string group;            // group box caption ("" for none)
    int helpContext = 0;          // 0: the editor's topic
};

// Field builders; further members are set on the result where needed.
EditorField Value(std::string control, std::string label, std::string hint, ValueRule rule, Binding binding);
EditorField Combo(std::string control, std::string label, std::string hint, std::vector<std::string> items,
                  Binding binding);
EditorField Radio(std::string control, std::string label, std::string hint, std::vector<std::string> items,
                  Binding binding);
EditorField Check(std::string control, std::string label, std::string hint, Binding binding);
EditorField Text(std::string control, std::string label, std::string hint, Binding binding);

// The field's label as a user reads it: after its group's caption, without the
// accelerator's "&" ("Process on Fan Malfunction: TX Power").
std::string PlainLabel(const EditorField& f);

// Places the fields (from `first` on, all when -1 is not given) on a page and group.
void Place(std::vector<EditorField>& fields, std::size_t first, std::size_t count, const std::string& page,
           const std::string& group = {});

enum class MessageKind { Warning, Error };

// A failed OK check: the message box's text and kind.
struct CheckFailure {
    std::string message;
    MessageKind kind = MessageKind::Warning;
    std::string focus = {};  // the control that takes the focus afterwards ("": unchanged)
};

// What the main window redraws after an editor's follow-up.
enum class Refresh { None, Grid, Full };

struct EditorDef {
    std::string key;          // "common": lower-case class name without Tfrm; the CLI's EDITOR
    std::string dialogClass;  // "TfrmCommon"
    std::string caption;      // "Common"
    int helpContext = 0;
    TAccessMode mode = TAccessMode::Normal;  // the lowest access mode the editor opens in
    std::vector<std::string> pages;          // tab captions in order; empty: no tabs
    std::vector<EditorField> fields;         // in tab order
    // OK's rule check, before anything is written.
    std::function<std::optional<CheckFailure>(const EditorSession&)> check;
    // What OK does after writing the fields and deciding the modified flag.
    std::function<void(TQVmem& doc, const TQVmem& original)> afterWrite;
    bool escAlwaysCancels = false;  // Esc cancels even while a value field is in edit mode
    bool altShortcuts = true;       // Alt + a label's accelerator letter moves to its control
    // The main window's work after OK: `before` is the document as the editor found
    // it, `modifiedBefore` the modified flag then. Null: none.
    std::function<Refresh(TDocumentSession& session, const TQVmem& before, bool modifiedBefore)> followUp;
    bool followUpOnCancel = false;  // the follow-up runs after Cancel as well
};

// An editor with its key, dialog class, caption and help topic; the rest is set on the result.
EditorDef Editor(std::string key, std::string dialogClass, std::string caption, int helpContext);

}  // namespace editors
