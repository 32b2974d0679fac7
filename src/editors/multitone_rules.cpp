/*
 * Translates between the multi-tone grid's cell texts and the document's per-row arrays. Each
 * column pairs a used-flag array with a value array. Occupation columns have only the flag and
 * show on/off texts. Tone columns show unused, a CTCSS tone prefixed C- or a DCS code prefixed D-.
 * Cells are read through MultiToneCellText and written through WriteMultiToneCell, which turns a
 * text back into flag and value; the other helpers cycle, pick and list cell texts for the grid.
 */
#include "editors/multitone_rules.h"

#include <algorithm>
#include <utility>

#include "model/code_tables.h"
#include "model/qvmem.h"

namespace editors {

namespace {

// Tone values: CTCSS from 0, DCS from 128 (non-standard entries follow each list).
constexpr int kDcsValueBase = 128;
constexpr const char* kCtcssPrefix = "C-";
constexpr const char* kDcsPrefix = "D-";
constexpr const char* kFirstCtcssCell = "C-67.0";
constexpr const char* kFirstDcsCell = "D-017";

// Columns in grid order: heading, hint, help topic, used-flag array, value array (none for
// occupation columns).
const MultiToneColumn kColumns[kMultiToneColumns] = {
    {"Dec", "Main Table for Multi Tone Decode", 351, &TQVmem::MtDecode1On, &TQVmem::MtDecode1},
    {"Enc", "Main Table for Multi Tone Encode", 352, &TQVmem::MtEncode1On, &TQVmem::MtEncode1},
    {"Occ", "Main Table Repeat Occupation(Disable/Enable)", 353, &TQVmem::MtOccupation1, nullptr},
    {"Dec", "Sub Table for Multi Tone Decode", 355, &TQVmem::MtDecode2On, &TQVmem::MtDecode2},
    {"Enc", "Sub Table for Multi Tone Encode", 356, &TQVmem::MtEncode2On, &TQVmem::MtEncode2},
    {"Occ", "Sub Table Repeat Occupation(Disable/Enable)", 357, &TQVmem::MtOccupation2, nullptr},
};

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Rows are 1-based, array slots 0-based.
std::size_t Slot(int row) { return static_cast<std::size_t>(row - 1); }

}  // namespace

// An out-of-range column clamps, e.g. 0 reads column 1.
const MultiToneColumn& MultiToneColumnAt(int column) { return kColumns[std::clamp(column, 1, kMultiToneColumns) - 1]; }

std::string MultiToneCellControl(int row, int column) {
    return "grdTone." + std::to_string(row) + "." + std::to_string(column);
}

// Unlike MultiToneColumnAt, an out-of-range column gets the grid hint instead of clamping.
const char* MultiToneHint(int column) {
    return column >= 1 && column <= kMultiToneColumns ? kColumns[column - 1].hint : kMultiToneGridHint;
}

std::string MultiToneCellText(const TQVmem& doc, int row, int column) {
    const MultiToneColumn& c = MultiToneColumnAt(column);
    const bool used = (doc.*c.used)[Slot(row)] != 0;
    if (!c.IsTone()) return used ? kOccupationOn : kOccupationOff;
    return codes::MultiToneDisplay(doc, used, (doc.*c.value)[Slot(row)]);
}

std::string CycledMultiToneCell(int column, const std::string& cell) {
    // Cycling: occupation cells toggle. A CTCSS cell goes to the first DCS code, a DCS cell to
    // unused, and anything else to the first CTCSS tone, e.g. "C-88.5" becomes "D-017".
    if (!MultiToneColumnAt(column).IsTone()) return cell == kOccupationOn ? kOccupationOff : kOccupationOn;
    if (StartsWith(cell, kCtcssPrefix)) return kFirstDcsCell;
    if (StartsWith(cell, kDcsPrefix)) return kUnusedToneCell;
    return kFirstCtcssCell;
}

std::optional<MultiTonePick> MultiTonePickFor(int column, const std::string& cell) {
    if (!MultiToneColumnAt(column).IsTone()) return std::nullopt;
    // The code is what follows the two-character prefix, e.g. "D-023" gives Dcs with "023".
    if (StartsWith(cell, kCtcssPrefix)) return MultiTonePick{grid::PickKind::Ctcss, cell.substr(2)};
    if (StartsWith(cell, kDcsPrefix)) return MultiTonePick{grid::PickKind::Dcs, cell.substr(2)};
    return std::nullopt;
}

std::string PickedMultiToneCell(const std::string& cell, const std::string& picked) {
    return cell.substr(0, 2) + picked;
}

std::vector<std::string> MultiToneCellTexts(const TQVmem& doc, int column) {
    if (!MultiToneColumnAt(column).IsTone()) return {kOccupationOff, kOccupationOn};
    std::vector<std::string> texts = {kUnusedToneCell};
    // Order: unused first, then CTCSS entries, then DCS entries; empty pick-list cells are
    // skipped.
    for (const auto& [kind, prefix] : {std::pair{grid::PickKind::Ctcss, kCtcssPrefix}, {grid::PickKind::Dcs, kDcsPrefix}})
        for (const std::string& code : grid::MakePickList(kind, doc).cells)
            if (!code.empty()) texts.push_back(prefix + code);
    return texts;
}

int MultiToneValue(const TQVmem& doc, const std::string& cell) {
    if (StartsWith(cell, kCtcssPrefix)) return codes::CtcssIndex(doc, cell.substr(2));
    if (!StartsWith(cell, kDcsPrefix)) return 0;
    const std::string code = cell.substr(2);
    const int standard = codes::IndexOf(codes::StandardDcs(), code, -1);
    // Standard DCS codes start at 128, and non-standard entry n follows them at 128 plus the
    // standard count plus n. An unknown code gives 0.
    if (standard >= 0) return kDcsValueBase + standard;
    for (int n = 0; n < codes::kNonStandardCount; ++n) {
        const std::string& entry = doc.NsDcs.Items(n).Code;
        if (entry != "999" && entry == code) return kDcsValueBase + codes::kStandardDcsCount + n;
    }
    return 0;
}

void WriteMultiToneCell(TQVmem& doc, int row, int column, const std::string& cell) {
    // Several values can show the same text (two unset non-standard tones, a
    // code behind a cleared flag): a cell left as it was keeps its value.
    if (cell == MultiToneCellText(doc, row, column)) return;
    const MultiToneColumn& c = MultiToneColumnAt(column);
    if (!c.IsTone()) {
        (doc.*c.used)[Slot(row)] = cell == kOccupationOn ? 1 : 0;
        return;
    }
    // Unused clears both the flag and the value.
    const bool used = cell != kUnusedToneCell;
    (doc.*c.used)[Slot(row)] = used ? 1 : 0;
    (doc.*c.value)[Slot(row)] = used ? MultiToneValue(doc, cell) : 0;
}

ValueRule OccupationTimeRule() {
    constexpr int kMaxDigits = 3000;  // "30:00"
    return MinutesValue(kMaxDigits, 1);
}

}  // namespace editors
