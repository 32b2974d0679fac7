/*
 * Builds the menu-ordered list of all editors once, finds an editor by key, and checks whether an
 * access mode reaches the mode an editor requires.
 */
#include "editors/editor_registry.h"

#include <vector>

namespace editors {

std::span<const EditorDef* const> Editors() {
    static const std::vector<const EditorDef*> all = {
        &CommonEditor(),
        &PfKeyEditor(),
        &PioEditor(),
        &CwMesEditor(),
        &MultiToneEditor(),
        &ScanEditor(),
        &MBankEditor(),
        &TwoToneEditor(),
        &NsCtcssEditor(),
        &NsDcsEditor(),
        &CompEditor(),
        &FreqOffsetEditor(),
        &ManageEditor(),
        &PllEditor(),
    };
    return all;
}

const EditorDef* FindEditor(std::string_view key) {
    for (const EditorDef* def : Editors())
        if (def->key == key) return def;
    return nullptr;
}

// Modes compare by enum order: a mode opens an editor when it ranks at or above def.mode.
bool OpensIn(const EditorDef& def, TAccessMode mode) { return static_cast<int>(mode) >= static_cast<int>(def.mode); }

}  // namespace editors
