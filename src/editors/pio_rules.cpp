/*
 * Translates between the I/O function list index and the stored (flag, function) pair. Indexes
 * below kMonitorM are stored directly with flag 0, the two momentary inputs become function 0 or 1
 * with flag 1, and outputs are stored two lower with the flag holding the polarity.
 */
#include "editors/pio_rules.h"

#include <algorithm>

#include "model/code_tables.h"

namespace pio {
namespace {

// Output functions are stored two below their list index, past the momentary inputs.
constexpr int kOutputShift = kFirstOutput - kMonitorM;

int IoFunctionCount() { return static_cast<int>(codes::IoFunctions().size()); }

}  // namespace

Line LineFromStored(StoredLine stored) {
    if (stored.flag == 1 && stored.function == 0) return {kMonitorM, false};
    if (stored.flag == 1 && stored.function == 1) return {kTestToneM, false};
    if (stored.function >= 0 && stored.function < kMonitorM) return {stored.function, false};
    // For example, stored function 80 with flag 1 gives index 82, active high; a function that
    // lands past the end of the list gives -1.
    const int index = stored.function + kOutputShift;
    if (index >= kFirstOutput && index < IoFunctionCount()) return {index, stored.flag != 0};
    return {-1, false};
}

StoredLine StoredFromLine(Line line) {
    if (line.index == kMonitorM) return {1, 0};
    if (line.index == kTestToneM) return {1, 1};
    if (line.index >= kFirstOutput) return {line.high ? 1 : 0, line.index - kOutputShift};
    return {0, line.index};
}

bool HighEnabled(int index) { return index >= kFirstOutput; }

std::string CheckBinaryRule(std::span<const int> indexes) {
    const bool binary = std::any_of(indexes.begin(), indexes.end(),
                                    [](int i) { return i >= kBin0 && i <= kBin2; });
    const bool trigger = std::find(indexes.begin(), indexes.end(), kBinTrig) != indexes.end();
    return binary && !trigger ? kBinTrigMessage : "";
}

}  // namespace pio
