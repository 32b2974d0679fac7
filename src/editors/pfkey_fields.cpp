// The function key editor (TfrmPFKey): a short and a long press for each of six keys.
#include <string>

#include "help/help_contexts.h"
#include "editors/editor_registry.h"
#include "editors/editor_session.h"
#include "editors/pfkey_rules.h"

namespace editors {
namespace {

// The long-press labels are padded so that their accelerators line up with the short ones.
const std::string kLongPadding(25, ' ');
// The accelerators run 1-9, a, b, c over the twelve boxes, short before long.
constexpr const char kAccelerators[] = "123456789abc";

std::string ShortControl(std::size_t key) { return "cmbFKS" + std::to_string(key + 1); }

EditorField ShortPress(std::size_t key) {
    const std::string n = std::to_string(key + 1);
    // The dialog spells "Momentary" with a capital for keys 1 and 2 only.
    const std::string momentary = key < 2 ? "Momentary" : "momentary";
    EditorField f = Combo(ShortControl(key), "PFK " + n + " (Short or " + momentary + ") (&" + kAccelerators[2 * key] + ")",
                          "Specify Programmable Function Key " + n + " (short)", pfkey::ShortItems(), {});
    f.helpContext = help::kFunctionKeyShort;
    f.binding.load = [key](const TQVmem& d) {
        return FieldValue{static_cast<double>(pfkey::ShortIndexFromStored(d.PfKeyShort[key])), {}};
    };
    f.binding.store = [key](TQVmem& d, const FieldValue& v) {
        d.PfKeyShort[key] = pfkey::ShortStoredFromIndex(static_cast<int>(v.number));
    };
    f.enterOpensList = true;
    return f;
}

EditorField LongPress(std::size_t key) {
    const std::string n = std::to_string(key + 1);
    EditorField f = Combo("cmbFKL" + n, "PFK " + n + " (Long)" + kLongPadding + "(&" + kAccelerators[2 * key + 1] + ")",
                          "Specify Programmable Function Key " + n + " (long)", pfkey::LongItems(), {});
    f.helpContext = help::kFunctionKeyLong;
    const int count = static_cast<int>(pfkey::LongItems().size());
    f.binding.load = [key, count](const TQVmem& d) {
        const int stored = d.PfKeyLong[key];
        return FieldValue{static_cast<double>(stored >= 0 && stored < count ? stored : -1), {}};
    };
    f.binding.store = [key](TQVmem& d, const FieldValue& v) {
        if (v.number >= 0) d.PfKeyLong[key] = static_cast<int>(v.number);  // no selection keeps the setting
    };
    const std::string shortControl = ShortControl(key);
    f.enabled = [shortControl](const EditorSession& s) { return !pfkey::LongPressLocked(s.Index(shortControl)); };
    f.imposed = [shortControl](const EditorSession& s) -> std::optional<FieldValue> {
        if (pfkey::LongPressLocked(s.Index(shortControl))) return FieldValue{};  // "None"
        return std::nullopt;
    };
    f.enterOpensList = true;
    return f;
}

}  // namespace

const EditorDef& PfKeyEditor() {
    static const EditorDef def = [] {
        EditorDef d = Editor("pfkey", "TfrmPFKey", "Programmable Function Key Parameters", help::kFunctionKey);
        for (std::size_t key = 0; key < pfkey::kKeyCount; ++key) {
            d.fields.push_back(ShortPress(key));
            d.fields.push_back(LongPress(key));
        }
        return d;
    }();
    return def;
}

}  // namespace editors
