#include "editors/multitone_rules.h"

#include <algorithm>
#include <cstdio>

#include "files/text_rules.h"
#include "model/code_tables.h"
#include "model/decimal.h"
#include "model/qvmem.h"

namespace editors {

namespace {

// Tone values: CTCSS from 0, DCS from 128 (non-standard entries follow each list).
constexpr int kDcsValueBase = 128;
constexpr const char* kCtcssPrefix = "C-";
constexpr const char* kDcsPrefix = "D-";
constexpr const char* kFirstCtcssCell = "C-67.0";
constexpr const char* kFirstDcsCell = "D-017";

const MultiToneColumn kColumns[kMultiToneColumns] = {
    {"Dec", "Main Table for Multi Tone Decode", 351, &TQVmem::MtDecode1On, &TQVmem::MtDecode1},
    {"Enc", "Main Table for Multi Tone Encode", 352, &TQVmem::MtEncode1On, &TQVmem::MtEncode1},
    {"Occ", "Main Table Repeat Occupation(Disable/Enable)", 353, &TQVmem::MtOccupation1, nullptr},
    {"Dec", "Sub Table for Multi Tone Decode", 355, &TQVmem::MtDecode2On, &TQVmem::MtDecode2},
    {"Enc", "Sub Table for Multi Tone Encode", 356, &TQVmem::MtEncode2On, &TQVmem::MtEncode2},
    {"Occ", "Sub Table Repeat Occupation(Disable/Enable)", 357, &TQVmem::MtOccupation2, nullptr},
};

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::size_t Slot(int row) { return static_cast<std::size_t>(row - 1); }

bool InPickList(grid::PickKind kind, const TQVmem& doc, const std::string& code) {
    const grid::PickList list = grid::MakePickList(kind, doc);
    return !code.empty() && std::find(list.cells.begin(), list.cells.end(), code) != list.cells.end();
}

}  // namespace

const MultiToneColumn& MultiToneColumnAt(int column) { return kColumns[std::clamp(column, 1, kMultiToneColumns) - 1]; }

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
    if (!MultiToneColumnAt(column).IsTone()) return cell == kOccupationOn ? kOccupationOff : kOccupationOn;
    if (StartsWith(cell, kCtcssPrefix)) return kFirstDcsCell;
    if (StartsWith(cell, kDcsPrefix)) return kUnusedToneCell;
    return kFirstCtcssCell;
}

std::optional<MultiTonePick> MultiTonePickFor(int column, const std::string& cell) {
    if (!MultiToneColumnAt(column).IsTone()) return std::nullopt;
    if (StartsWith(cell, kCtcssPrefix)) return MultiTonePick{grid::PickKind::Ctcss, cell.substr(2)};
    if (StartsWith(cell, kDcsPrefix)) return MultiTonePick{grid::PickKind::Dcs, cell.substr(2)};
    return std::nullopt;
}

std::string PickedMultiToneCell(const std::string& cell, const std::string& picked) {
    return cell.substr(0, 2) + picked;
}

bool ValidMultiToneCell(const TQVmem& doc, int column, const std::string& cell) {
    if (column < 1 || column > kMultiToneColumns) return false;
    if (!MultiToneColumnAt(column).IsTone()) return cell == kOccupationOn || cell == kOccupationOff;
    if (cell == kUnusedToneCell) return true;
    const std::optional<MultiTonePick> pick = MultiTonePickFor(column, cell);
    return pick && InPickList(pick->kind, doc, pick->code);
}

int MultiToneValue(const TQVmem& doc, const std::string& cell) {
    if (StartsWith(cell, kCtcssPrefix)) return codes::CtcssIndex(doc, cell.substr(2));
    if (!StartsWith(cell, kDcsPrefix)) return 0;
    const std::string code = cell.substr(2);
    const int standard = codes::IndexOf(codes::StandardDcs(), code, -1);
    if (standard >= 0) return kDcsValueBase + standard;
    for (int n = 0; n < codes::kNonStandardCount; ++n) {
        const std::string& entry = doc.NsDcs.Items(n).Code;
        if (entry != "999" && entry == code) return kDcsValueBase + codes::kStandardDcsCount + n;
    }
    return 0;
}

void WriteMultiToneCell(TQVmem& doc, int row, int column, const std::string& cell) {
    const MultiToneColumn& c = MultiToneColumnAt(column);
    if (!c.IsTone()) {
        (doc.*c.used)[Slot(row)] = cell == kOccupationOn ? 1 : 0;
        return;
    }
    const bool used = cell != kUnusedToneCell;
    (doc.*c.used)[Slot(row)] = used ? 1 : 0;
    if (used) (doc.*c.value)[Slot(row)] = MultiToneValue(doc, cell);
}

int ParseOccupationEntry(const std::string& text) {
    const std::string digits = DigitsOnly(text);
    if (digits.empty()) return 0;
    // More digits than any time needs is simply large.
    if (digits.size() > 9) return kMaxOccupationEntry;
    int entry = 0;
    if (!ParseInt(digits, entry)) return 0;
    return std::clamp(entry, 0, kMaxOccupationEntry);
}

std::string OccupationEntryText(int entry) {
    constexpr int kLastShown = 2960;  // 29:60 carries to 30:00, the longest time
    constexpr int kSecondsAlone = 60;
    int minutes = 0, seconds = entry;
    if (entry > kLastShown) {
        minutes = 30;
        seconds = 0;
    } else if (entry > kSecondsAlone) {
        minutes = entry / 100;
        seconds = entry % 100;
    }
    minutes += seconds / 60;
    seconds %= 60;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, seconds);
    return buf;
}

std::string OccupationTimeText(int seconds) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
    return buf;
}

int OccupationSeconds(const std::string& shown) { return TextToSeconds(shown); }

}  // namespace editors
