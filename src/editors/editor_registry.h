#pragma once
// editors/: one declarative field table per settings dialog, with the value
// rules and checks beside it; the dialogs (widgets/), qv72-cli fields/get/set and
// the tests all walk the same tables.
#include <span>
#include <string_view>

#include "editors/editor_field.h"

namespace editors {

// Every editor of the program, one accessor each (tables in editors/*_fields.cpp).
const EditorDef& CommonEditor();
const EditorDef& PfKeyEditor();
const EditorDef& PioEditor();
const EditorDef& CwMesEditor();
const EditorDef& MultiToneEditor();
const EditorDef& ScanEditor();
const EditorDef& MBankEditor();
const EditorDef& TwoToneEditor();
const EditorDef& NsCtcssEditor();
const EditorDef& NsDcsEditor();
const EditorDef& CompEditor();
const EditorDef& FreqOffsetEditor();
const EditorDef& ManageEditor();
const EditorDef& PllEditor();

// All editors in menu order; qv72-cli walks this list.
std::span<const EditorDef* const> Editors();
// The editor with this key ("common"), or nullptr.
const EditorDef* FindEditor(std::string_view key);
// Whether the editor opens in this access mode.
bool OpensIn(const EditorDef& def, TAccessMode mode);

}  // namespace editors
