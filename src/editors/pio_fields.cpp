// The programmable I/O editor (TfrmPIO): a function and an "Active H" box per line.
#include <algorithm>
#include <string>
#include <vector>

#include "help/help_contexts.h"
#include "editors/editor_registry.h"
#include "editors/editor_session.h"
#include "editors/pio_rules.h"
#include "model/code_tables.h"

namespace editors {
namespace {

std::string FunctionControl(std::size_t line) { return "cmbPIO" + std::to_string(line + 1); }

// Both fields of a line load through this decode of the stored (flag, function) pair, so the
// function box and the H box always read the same pair.
pio::Line StoredLineOf(const TQVmem& d, std::size_t line) {
    return pio::LineFromStored({d.PioActiveHigh[line], d.PioFunction[line]});
}

EditorField Function(std::size_t line) {
    const std::string n = std::to_string(line + 1);
    const auto& io = codes::IoFunctions();
    EditorField f = Combo(FunctionControl(line), "Programmable I/O &" + n, "Specify Programmable I/O " + n,
                          {io.begin(), io.end()}, {});
    f.helpContext = help::kIoLine;
    f.binding.load = [line](const TQVmem& d) { return FieldValue{static_cast<double>(StoredLineOf(d, line).index), {}}; };
    // The function decides the pair; the "H" box then sets the flag of an output.
    f.binding.store = [line](TQVmem& d, const FieldValue& v) {
        if (v.number < 0) return;  // no selection keeps the pair
        // The high flag passed is false, so an output first stores flag 0: with the shift of two,
        // index 85 stores (0, 83), and Monitor M (80) stores (1, 0).
        const pio::StoredLine s = pio::StoredFromLine({static_cast<int>(v.number), false});
        d.PioActiveHigh[line] = s.flag;
        d.PioFunction[line] = s.function;
    };
    f.enterOpensList = true;
    return f;
}

EditorField ActiveHigh(std::size_t line) {
    const std::string n = std::to_string(line + 1);
    EditorField f = Check("ckbAH" + n, "H", "Check Active H " + n, {});
    f.binding.load = [line](const TQVmem& d) { return FieldValue{StoredLineOf(d, line).high ? 1.0 : 0.0, {}}; };
    f.binding.store = [line](TQVmem& d, const FieldValue& v) {
        // Reads the function from the document rather than the session, so the flag is written
        // only when the stored function is an output; the flag 1 that marks Monitor M or Test Tone
        // M is never overwritten here.
        if (pio::HighEnabled(StoredLineOf(d, line).index)) d.PioActiveHigh[line] = v.number != 0 ? 1 : 0;
    };
    const std::string function = FunctionControl(line);
    // Any index below kFirstOutput, a missing selection included, disables the box and forces it
    // unchecked through imposed.
    f.enabled = [function](const EditorSession& s) { return pio::HighEnabled(s.Index(function)); };
    f.imposed = [function](const EditorSession& s) -> std::optional<FieldValue> {
        if (pio::HighEnabled(s.Index(function))) return std::nullopt;
        return FieldValue{};  // cleared
    };
    f.group = "Active H";
    f.helpContext = help::kIoActiveHigh;
    return f;
}

// Gathers the function index of all eight lines from the session rather than the document, so the
// rule judges the choices on screen before they are stored; a failure is reported with
// MessageKind::Warning, not as an error.
std::optional<CheckFailure> CheckBinaryLines(const EditorSession& s) {
    std::vector<int> lines;
    for (std::size_t line = 0; line < pio::kLineCount; ++line) lines.push_back(s.Index(FunctionControl(line)));
    const std::string message = pio::CheckBinaryRule(lines);
    if (message.empty()) return std::nullopt;
    return CheckFailure{message, MessageKind::Warning};
}

}  // namespace

// Built once on first call and shared; the fields alternate function and Active H per line, so
// each H box follows the function box it depends on.
const EditorDef& PioEditor() {
    static const EditorDef def = [] {
        EditorDef d = Editor("pio", "TfrmPIO", "Programmable I/O Parameters", help::kProgrammableIo);
        for (std::size_t line = 0; line < pio::kLineCount; ++line) {
            d.fields.push_back(Function(line));
            d.fields.push_back(ActiveHigh(line));
        }
        // The binary-trigger rule runs as the editor's check over all lines together, since no
        // single field can see it.
        d.check = CheckBinaryLines;
        return d;
    }();
    return def;
}

}  // namespace editors
