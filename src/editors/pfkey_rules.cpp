/*
 * Converts between the short-press list index and the stored value. Key-function indexes are
 * stored unchanged, while the momentary items follow the key functions in the list and are stored
 * as their codes read from hexadecimal, so ShortIndexFromStored and ShortStoredFromIndex undo each
 * other for every list item.
 */
#include "editors/pfkey_rules.h"

#include <string>

#include "model/code_tables.h"

namespace pfkey {
namespace {

int KeyFunctionCount() { return static_cast<int>(codes::KeyFunctions().size()); }

// The momentary codes are kept as hexadecimal texts beside their names.
int MomentaryCode(int n) { return std::stoi(codes::MomentaryKeys()[n].code, nullptr, 16); }

}  // namespace

std::vector<std::string> LongItems() {
    return {codes::KeyFunctions().begin(), codes::KeyFunctions().end()};
}

std::vector<std::string> ShortItems() {
    std::vector<std::string> items = LongItems();
    for (const auto& key : codes::MomentaryKeys()) items.emplace_back(key.name);
    return items;
}

int ShortIndexFromStored(int stored) {
    if (stored >= 0 && stored < KeyFunctionCount()) return stored;
    for (int n = 0; n < static_cast<int>(codes::MomentaryKeys().size()); ++n)
        if (stored == MomentaryCode(n)) return KeyFunctionCount() + n;
    // A stored value that is neither a key-function index nor a momentary code falls back to the
    // last key function.
    return KeyFunctionCount() - 1;
}

int ShortStoredFromIndex(int index) {
    const int momentary = index - KeyFunctionCount();
    if (momentary >= 0 && momentary < static_cast<int>(codes::MomentaryKeys().size()))
        return MomentaryCode(momentary);
    return index;
}

bool LongPressLocked(int shortIndex) { return shortIndex >= KeyFunctionCount(); }

}  // namespace pfkey
