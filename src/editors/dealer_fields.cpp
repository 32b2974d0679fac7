// The Dealer menu's editors as field tables.
#include "editors/dealer_fields.h"

#include "help/help_contexts.h"
#include "editors/common_fields.h"
#include "editors/editor_registry.h"
#include "files/text_rules.h"
#include "model/code_tables.h"

namespace editors {

namespace {

// Point p stands for -30 + (p - 1) × 10 degrees: point 1 is -30, point 6 is +20 and point 14 is
// +100.
constexpr int kFirstPointDegrees = -30;
constexpr int kPointStepDegrees = 10;
// Four characters hold the widest value, "-128": a sign and three digits.
constexpr int kCompTypedLength = 4;
constexpr int kOffsetDecimals = 3;
constexpr double kHzPerKhz = 1000;
// 1000000 Hz ÷ 1000 gives 1000 kHz, the offset field's upper bound.
constexpr double kMaxOffsetKhz = kMaxStandbyOffsetHz / kHzPerKhz;

// A signed whole number; a text that is no whole number gives 0.
ValueRule CompValue() {
    ValueRule rule = WholeValue(kCompMin, kCompMax, "", {.dropNonDigits = false, .invalid = WholeInvalid::Zero});
    // The key filter is set after WholeValue builds the rule, so SignedDigitKey replaces whatever
    // filter WholeValue chose.
    rule.filter = keys::SignedDigitKey;
    return rule;
}

EditorField CompField(const std::string& control, const std::string& label, const std::string& hint,
                      Binding binding) {
    EditorField f = Value(control, label, hint, CompValue(), std::move(binding));
    f.maxLength = kCompTypedLength;
    return f;
}

}  // namespace

// Only values of zero and above get a "+", because to_string already writes the minus of negative
// ones: point 3 gives "-10", point 4 gives "+0".
std::string CompPointText(int point) {
    const int degrees = kFirstPointDegrees + (point - 1) * kPointStepDegrees;
    return (degrees < 0 ? "" : "+") + std::to_string(degrees);
}

// The array is static, so the returned span stays valid for the whole program. Row order decides
// field order in the editor.
std::span<const CompRow> CompRows() {
    static const CompRow rows[] = {
        {"1", "Repeat Sensitivity", "", "edtRs", &TQVmem::CompTable1, "Edit Repeat Sensitivity "},
        {"1", "Modulation Balance", "", "edtMb", &TQVmem::CompTable2, "Edit Modulation Balance "},
        {"1", "TX Frequency", "", "edtTFreq", &TQVmem::CompTable3, "Edit TX Frequency "},
        {"2", "Maximum Deviation(Audio)", "W", "edtMDAW", &TQVmem::CompTable4, "Edit Maximum Deviation(Audio) Wide"},
        {"2", "Maximum Deviation(Audio)", "N", "edtMDAN", &TQVmem::CompTable5, "Edit Maximum Deviation(Audio) Narrow"},
        {"2", "Squelch Level", "", "edtSqlL", &TQVmem::CompTable6, "Edit Squelch Level "},
        {"3", "Maximum Deviation(CTCSS)", "W", "edtMDCW", &TQVmem::CompTable7, "Edit Maximum Deviation(CTCSS) Wide"},
        {"3", "Maximum Deviation(CTCSS)", "N", "edtMDCN", &TQVmem::CompTable8, "Edit Maximum Deviation(CTCSS) Narrow"},
        {"3", "Maximum Deviation(DCS)", "W", "edtMDDW", &TQVmem::CompTable9, "Edit Maximum Deviation(DCS) Wide"},
        {"3", "Maximum Deviation(DCS)", "N", "edtMDDN", &TQVmem::CompTable10, "Edit Maximum Deviation(DCS) Narrow"},
    };
    return rows;
}

std::span<const ToneRow> ToneRows() {
    static const ToneRow rows[] = {
        {"W", "edtMDCSW", &TQVmem::CtcssDeviation1, "Edit Maximum Deviation(CTCSS) Wide"},
        {"N", "edtMDCSN", &TQVmem::CtcssDeviation2, "Edit Maximum Deviation(CTCSS) Narrow"},
    };
    return rows;
}

// Ten rows of 14 points give 140 fields, named prefix plus point ("edtRs1" .. "edtRs14"). The two
// tone rows follow, with one field for each standard CTCSS tone.
const EditorDef& CompEditor() {
    static const EditorDef def = [] {
        EditorDef d;
        d.key = "comp";
        d.dialogClass = "TfrmComp";
        d.caption = "Compensation Table";
        d.helpContext = help::kCompensation;
        d.mode = TAccessMode::Dealer;
        d.pages = {"1", "2", "3", kTonePage};
        // Alt accelerators are off for this editor, and none of its labels holds an "&".
        d.altShortcuts = false;
        for (const CompRow& row : CompRows())
            for (int point = 1; point <= kCompPoints; ++point) {
                // A row with an empty caption labels its fields by point alone ("-30"); a "W" row
                // gives "W -30".
                const std::string rowPrefix = *row.row ? std::string(row.row) + " " : "";
                // Hints join the stem and the point, e.g. "Edit Repeat Sensitivity (-30)" or "Edit
                // Maximum Deviation(Audio) Wide(-30)". Element uses index point - 1, so points
                // 1..14 map to array slots 0..13.
                EditorField f = CompField(row.prefix + std::to_string(point), rowPrefix + CompPointText(point),
                                          row.hintStem + ("(" + CompPointText(point) + ")"),
                                          Element(row.table, static_cast<std::size_t>(point - 1)));
                // Point 6 (+20) is disabled in every row: its value is loaded and shown but cannot
                // be edited.
                if (point == kFixedCompPoint) f.enabled = [](const EditorSession&) { return false; };
                f.page = row.page;
                f.group = row.group;
                d.fields.push_back(std::move(f));
            }
        // Each tone field is labelled with its row and the tone text. All fields of a row share
        // one hint, and every tone field sits on page "4" in the CTCSS group.
        const auto tones = codes::StandardCtcss();
        for (const ToneRow& row : ToneRows())
            for (std::size_t n = 0; n < tones.size(); ++n) {
                EditorField f = CompField(row.prefix + std::to_string(n + 1), std::string(row.row) + " " + tones[n],
                                          row.hint, Element(row.table, n));
                f.page = kTonePage;
                f.group = kToneGroup;
                d.fields.push_back(std::move(f));
            }
        return d;
    }();
    return def;
}

// The single field shows kHz to three decimals and stores Hz: a typed 12.345 is stored as 12345,
// and a stored 500 is shown as 0.5.
const EditorDef& FreqOffsetEditor() {
    static const EditorDef def = [] {
        EditorDef d;
        d.key = "freqoffset";
        d.dialogClass = "TfrmFreqOffset";
        d.caption = "Standby TX Frequency Offset";
        d.helpContext = help::kStandbyOffset;
        d.mode = TAccessMode::Dealer;
        d.fields = {
            Value("edtTRFreq", "&Standby TX Frequency Offset", "Edit Standby TX Frequency Offset(0-1000KHz)",
                  FrequencyValue(0, kMaxOffsetKhz, kOffsetDecimals),
                  Scaled(&TQVmem::StandbyTxOffset, kHzPerKhz, kOffsetDecimals)),
        };
        return d;
    }();
    return def;
}

}  // namespace editors
