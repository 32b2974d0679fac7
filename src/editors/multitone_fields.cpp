// The multi-tone table editor (TfrmMultiTone): the cells of grdTone, one field
// each ("grdTone.R.C"), and the repeat occupation time.
#include "help/help_contexts.h"
#include "editors/editor_registry.h"
#include "editors/multitone_rules.h"

namespace editors {

namespace {

EditorField ToneCell(int row, int column) {
    const MultiToneColumn& c = MultiToneColumnAt(column);
    // The first half of the columns belong to the main table, the rest to the sub table.
    const std::string table = column <= kMultiToneColumns / 2 ? "Main " : "Sub ";
    EditorField f;
    // As a cell, the session's default entry path applies: filter, then check the text against the
    // item list.
    f.kind = FieldKind::Cell;
    f.control = MultiToneCellControl(row, column);
    f.label = table + c.heading + " No. " + std::to_string(row);
    f.hint = c.hint;
    // The allowed texts come from the document, so the session rejects any other cell text.
    f.itemsFor = [column](const TQVmem& d) { return MultiToneCellTexts(d, column); };
    if (c.IsTone()) f.form = "------- | C- and a CTCSS tone of the pick list | D- and a DCS code of the pick list";
    // Cells bind by text; reading and writing go through the multi-tone rules.
    f.binding = {[=](const TQVmem& d) { return FieldValue{0, MultiToneCellText(d, row, column)}; },
                 [=](TQVmem& d, const FieldValue& v) { WriteMultiToneCell(d, row, column, v.text); }};
    f.helpContext = c.helpTopic;
    return f;
}

}  // namespace

const EditorDef& MultiToneEditor() {
    static const EditorDef def = [] {
        EditorDef d;
        d.key = "multitone";
        d.dialogClass = "TfrmMultiTone";
        d.caption = "Multi-Tone Table Parameters";
        d.helpContext = help::kMultitoneTable;
        // Fields are added row by row, each row's columns left to right, with the occupation time
        // after all cells.
        for (int row = 1; row <= kMultiToneRows; ++row)
            for (int column = 1; column <= kMultiToneColumns; ++column) d.fields.push_back(ToneCell(row, column));
        d.fields.push_back(Value("edtROccu", "Repeat &Occupation", "Edit Repeat Occupation Time (0-30min step 1s)",
                                 OccupationTimeRule(), Member(&TQVmem::RepeatOccupationTime)));
        return d;
    }();
    return def;
}

}  // namespace editors
