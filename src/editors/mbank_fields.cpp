// The message bank editor (TfrmMBank): five dated service notes on pages "No. 1" to "No. 5".
#include <string>

#include "help/help_contexts.h"
#include "editors/editor_registry.h"
#include "editors/editor_session.h"
#include "editors/mbank_rules.h"

namespace editors {
namespace {

std::string Cut(const std::string& text, std::size_t length) { return text.substr(0, length); }

std::string ShownDate(const TMainte& entry) {
    const mbank::Date date = mbank::DateOfEntry(entry);
    return DateText(date.year, date.month, date.day);
}

// A stored day the calendar lacks shows as the nearest real one; it is kept
// unless the user picks another date.
Binding EntryDate(int entry) {
    return {[entry](const TQVmem& d) { return FieldValue{0, ShownDate(d.MessageBank.Items(entry))}; },
            [entry](TQVmem& d, const FieldValue& v) {
                TMainte& stored = d.MessageBank.Items(entry);
                mbank::Date date;
                if (v.text != ShownDate(stored) && ReadDate(v.text, date.year, date.month, date.day))
                    mbank::SetEntryDate(stored, date);
            }};
}

// The entry keeps at most `length` characters; comment 2 also as one line, so the
// breaks typed into its box are dropped and the lines joined.
template <std::string TMainte::*Comment>
Binding EntryText(int entry, std::size_t length, bool oneLine) {
    return {[entry](const TQVmem& d) { return FieldValue{0, d.MessageBank.Items(entry).*Comment}; },
            [=](TQVmem& d, const FieldValue& v) {
                d.MessageBank.Items(entry).*Comment = Cut(oneLine ? mbank::JoinLines(v.text) : v.text, length);
            }};
}

std::vector<EditorField> Page(int page) {
    const int entry = mbank::EntryOfPage(page);
    const std::string k = std::to_string(page);
    EditorField date = Text("dtpDate" + k, "&Date", "Edit Date yy/mm/dd", EntryDate(entry));
    date.kind = FieldKind::Date;
    date.minDate = DateText(mbank::kFirstYear, 1, 1);
    date.maxDate = DateText(mbank::kLastYear, 12, 31);
    date.helpContext = help::kBankDate;
    EditorField first = Text("edtCmn" + k + "1", "Comment &1", "Edit Comment 1",
                             EntryText<&TMainte::Comment1>(entry, mbank::kComment1Length, false));
    first.maxLength = mbank::kComment1Length;
    first.helpContext = help::kBankComment1;
    EditorField second = Text("memCmn" + k + "2", "Comment &2", "Edit Comment 2",
                              EntryText<&TMainte::Comment2>(entry, mbank::kComment2Length, true));
    second.kind = FieldKind::Memo;
    second.maxLength = mbank::kComment2Length;
    second.helpContext = help::kBankComment2;
    std::vector<EditorField> fields = {date, first, second};
    Place(fields, 0, fields.size(), "No. " + k);
    return fields;
}

}  // namespace

const EditorDef& MBankEditor() {
    static const EditorDef def = [] {
        EditorDef d = Editor("mbank", "TfrmMBank", "Message Bank", help::kMessageBank);
        for (int page = 1; page <= mbank::kPageCount; ++page) {
            d.pages.push_back("No. " + std::to_string(page));
            const auto fields = Page(page);
            d.fields.insert(d.fields.end(), fields.begin(), fields.end());
        }
        return d;
    }();
    return def;
}

}  // namespace editors
