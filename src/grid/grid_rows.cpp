/*
 * Turns mouse and key actions on grid cells into CellActions and applies accepted texts to the
 * rows. Every change goes through SetCell. SetCell runs ApplyCrossRules on the row's cells, writes
 * the row into the channel record, and for a receive change under preset squelch recomputes the
 * stored level. Each row's store remembers the last CTCSS and DCS text per side, the last tone
 * group and the last CW interval, so toggles can restore them. The window opens editors or pick
 * lists as the returned action asks and hands the result back through CommitEditor or ApplyPicked.
 */
#include "grid/grid_rows.h"

#include <algorithm>

#include "files/text_rules.h"
#include "model/decimal.h"
#include "grid/grid_conversions.h"
#include "model/qvmem.h"

namespace grid {

namespace {

bool IsSubAudio(int col) { return col == Column::DecodeTone || col == Column::EncodeTone; }
// 0 for the decode column, the encode column's distance from it otherwise; used as the side index
// into row.store.subAudio.
int SubAudioSide(int col) { return col - Column::DecodeTone; }

// The entry after current, wrapping; the first entry when current is not listed.
std::string NextOf(const std::vector<std::string>& texts, const std::string& current) {
    // With texts {"A", "B", "C"}, the current "C" gives "A". An empty list leaves current
    // unchanged.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == current) return texts[(i + 1) % texts.size()];
    return texts.empty() ? current : texts.front();
}

// When SetCell reports no change, the action stays kNothing, so the window neither repaints nor
// reports an edit.
CellAction Changed(bool changed) {
    CellAction action;
    if (changed) action.kind = CellAction::kChanged;
    return action;
}

CellAction OpenPickList(PickKind kind, const std::string& current) {
    CellAction action{CellAction::kOpenPickList, current};
    action.pick = kind;
    return action;
}

}  // namespace

void GridRows::Fill() {
    // Row i shows channel i + 1.
    for (int i = 0; i < kChannelRows; ++i) FillRow(channels_.Items(i), i + 1, doc_, rows_[i]);
}

// Only RepeatBase looks at the text. The other columns are refused by the state of other cells, so
// callers may pass "".
bool GridRows::Refused(int index, int col, const std::string& text) const {
    const auto& cells = rows_[index].cells;
    switch (col) {
        case Column::RepeatBase: return text == "R" && cells[Column::Duplex] == "-";  // no repeating on a simplex channel
        case Column::Compander: return cells[Column::WideNarrow] == "W" || cells[Column::RepeatBase] == "R";
        case Column::Encryption:
        case Column::Scan: return cells[Column::RepeatBase] == "R";
        // A preset ("P") squelch is not opened in the editor; Space turns it into a level first.
        case Column::Squelch: return cells[Column::Squelch] == "P";
        // The interval is locked while CW ID is off, since it then shows the off text.
        case Column::CwInterval: return cells[Column::CwIdEnable] == "-";
        default: return false;
    }
}

// Chooses by the column's kind. Cycle columns step to the next value text. Pick-list columns ask
// for a list. Typed columns open the editor on the cell's text, all selected.
CellAction GridRows::EditAction(int index, int col) {
    const ChannelRow& row = rows_[index];
    const std::string& cell = row.cells[col];
    switch (ColumnAt(col).kind) {
        case kCycle:
            // On a simplex channel RepeatBase is forced to "B" instead of cycling, so "R" can
            // never be reached there.
            if (col == Column::RepeatBase && row.cells[Column::Duplex] == "-") return Changed(SetCell(index, col, "B"));
            if (Refused(index, col, "")) return {};
            return Changed(SetCell(index, col, NextOf(ValueTexts(col), cell)));
        case kPickList:
            if (IsSubAudio(col)) {
                // The list gets the tone without its "C-" or "D-" prefix. A sub-audio cell with
                // neither prefix opens nothing.
                if (cell.rfind("C-", 0) == 0) return OpenPickList(PickKind::Ctcss, cell.substr(2));
                if (cell.rfind("D-", 0) == 0) return OpenPickList(PickKind::Dcs, cell.substr(2));
                return {};
            }
            if (col == Column::Dsht) return OpenPickList(PickKind::Dsht, cell);
            // A tone group that is off has no list to open; Space restores the last group instead.
            if (col == Column::ToneGroup && cell != kGroupOffText) return OpenPickList(PickKind::TwoTone, cell);
            return {};
        case kNotEditable: return {};
        default:
            if (Refused(index, col, cell)) return {};
            return {CellAction::kOpenEditor, cell, true};
    }
}

CellAction GridRows::DoubleClick(int index, int col) {
    if (col == Column::Number) {
        // Toggling writes the row's in-use flag straight into the channel record.
        if (index == 0) return {};  // channel 1 is always in use
        ChannelRow& row = rows_[index];
        row.inUse = !row.inUse;
        WriteRow(row, doc_, channels_.Items(index));
        return Changed(true);
    }
    // Cells of a channel not in use ignore double-clicks.
    if (!InUse(index)) return {};
    return EditAction(index, col);
}

CellAction GridRows::QuickChange(int index, int col) {
    if (!InUse(index)) return {};
    ChannelRow& row = rows_[index];
    const std::string cell = row.cells[col];
    if (IsSubAudio(col)) {
        // The side keeps three texts. Slot 1 holds the last CTCSS choice and slot 2 the last DCS
        // choice, as ApplyPicked and PasteText store them. Space steps from a cell with neither
        // prefix to slot 1, from "C-" to slot 2, and from "D-" to slot 0.
        const auto& stored = row.store.subAudio[SubAudioSide(col)];
        const std::string next = cell.rfind("C-", 0) == 0 ? stored[2] : cell.rfind("D-", 0) == 0 ? stored[0] : stored[1];
        return Changed(SetCell(index, col, next));
    }
    switch (col) {
        case Column::Dsht: return Changed(SetCell(index, col, NextOf(DshtTexts(doc_.FirmwareVersionNumber), cell)));
        // Leaving preset squelch sets the numeric level the preset would give for the stored
        // receive frequency.
        case Column::Squelch: return Changed(SetCell(index, col, cell == "P" ? PresetLevelText(index) : "P"));
        // Turning a group on restores the last group picked or pasted.
        case Column::ToneGroup: return Changed(SetCell(index, col, cell == kGroupOffText ? row.store.lastGroup : kGroupOffText));
        default: return EditAction(index, col);
    }
}

CellAction GridRows::EnterKey(int index, int col) {
    // The guards of the squelch and interval columns hold here too: the editor would otherwise turn a
    // preset squelch into level 0, or overwrite the interval held while CW ID is off.
    if (!InUse(index) || !(IsSubAudio(col) || IsTypedColumn(col))) return {};
    return EditAction(index, col);
}

CellAction GridRows::TypeKey(int index, int col, char c) {
    // Refused gets "", so a typed RepeatBase text never counts here. The editor opens with only
    // the filtered key and selectAll false, so typing continues after it.
    if (!InUse(index) || !IsTypedColumn(col) || Refused(index, col, "")) return {};
    const char accepted = AcceptKey(col, c);
    if (!accepted) return {};
    return {CellAction::kOpenEditor, std::string(1, accepted), false};
}

bool GridRows::ApplyPicked(int index, int col, const std::string& picked) {
    if (!InUse(index)) return false;
    ChannelRow& row = rows_[index];
    int found = 0;
    if (IsSubAudio(col)) {
        // The table searched follows the cell's current prefix, as the list opened for it was
        // chosen the same way. A text not in that table is refused.
        const bool ctcss = row.cells[col].rfind("C-", 0) == 0;
        if (!(ctcss ? FindCtcss(doc_, picked, found) : FindDcs(doc_, picked, found))) return false;
        const std::string text = (ctcss ? "C-" : "D-") + picked;
        // Remembered so that Space can bring this choice back.
        row.store.subAudio[SubAudioSide(col)][ctcss ? 1 : 2] = text;
        return SetCell(index, col, text);
    }
    // The DSHT text must be valid for the document's firmware.
    if (col == Column::Dsht && DshtValue(doc_.FirmwareVersionNumber, picked, found)) return SetCell(index, col, picked);
    if (col == Column::ToneGroup && GroupNumber(picked, found)) {
        row.store.lastGroup = picked;
        return SetCell(index, col, picked);
    }
    return false;
}

bool GridRows::CommitEditor(int index, int col, const std::string& text) {
    if (!InUse(index) || !IsTypedColumn(col)) return false;
    // The conversion never refuses, so false here only means the text came out unchanged.
    return SetCell(index, col, ConvertTyped(col, text, doc_));
}

bool GridRows::PasteText(int index, int col, const std::string& pasted) {
    // The number column and anything before it take no pasted text.
    if (pasted.empty() || !InUse(index) || col <= Column::Number) return false;
    ChannelRow& row = rows_[index];
    const std::string text = Trim(pasted);
    int found = 0;
    if (IsSubAudio(col)) {
        // A prefix other than "C-" or "D-" makes ok false.
        const std::string prefix = text.substr(0, 2);
        const std::string rest = Trim(text.substr(prefix.size()));
        const bool ok = prefix == "C-" ? FindCtcss(doc_, rest, found) : prefix == "D-" && FindDcs(doc_, rest, found);
        if (!ok) return false;
        row.store.subAudio[SubAudioSide(col)][prefix == "C-" ? 1 : 2] = prefix + rest;
        return SetCell(index, col, prefix + rest);
    }
    if (col == Column::Dsht) return DshtValue(doc_.FirmwareVersionNumber, text, found) && SetCell(index, col, text);
    if (col == Column::Squelch) {
        if (text == "P") return SetCell(index, col, text);
        // Only plain digits or "P" are accepted. The empty check comes before size() - 1 is used
        // below.
        if (text.empty() || DigitsOnly(text) != text) return false;
        // Leading zeros still make a small number ("0120" is 120).
        const std::string digits = text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
        const bool small = digits.size() <= 3 && ParseInt(digits, found) && found <= 255;
        // More than three digits, or a value above 255, is stored as "255".
        return SetCell(index, col, small ? std::to_string(found) : "255");
    }
    if (col == Column::ToneGroup) {
        // Only the off text or a valid group number is taken. A number is also remembered for
        // Space.
        if (text != kGroupOffText && !GroupNumber(text, found)) return false;
        if (text != kGroupOffText) row.store.lastGroup = text;
        return SetCell(index, col, text);
    }
    if (Refused(index, col, text)) return false;
    if (IsTypedColumn(col)) {
        // The untrimmed paste is converted. The result is then cut to ColumnAt(col).number
        // characters.
        std::string converted = ConvertTyped(col, pasted, doc_);
        converted = converted.substr(0, static_cast<std::size_t>(ColumnAt(col).number));
        if (col == Column::CwId) converted = EditorPasteText(col, converted);  // upper case
        return SetCell(index, col, converted);
    }
    const auto texts = ValueTexts(col);
    // Other columns take only one of their own value texts, matched exactly.
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) return false;
    return SetCell(index, col, text);
}

bool GridRows::PasteChannel(int index, const TChannel& source, const ItemVisibility& visibility) {
    TChannel& target = channels_.Items(index);
    // The copy taken before lets the return report whether any field really changed.
    const TChannel before = target;
    for (int col = kFirstDataColumn; col <= kLastColumn; ++col)
        if (visibility.ColumnVisible(col)) CopyColumnFields(source, target, col);
    // The whole row is rebuilt from the record, since several fields may have changed at once.
    FillRow(target, index + 1, doc_, rows_[index]);
    return !(target == before);
}

bool GridRows::SetCell(int index, int col, const std::string& text) {
    ChannelRow& row = rows_[index];
    // An unchanged text skips the cross rules and the write, and reports no change.
    if (row.cells[col] == text) return false;
    row.cells[col] = text;
    // The cross rules run before WriteRow, so dependent cells reach the record in the same write.
    ApplyCrossRules(row, col);
    TChannel& channel = channels_.Items(index);
    WriteRow(row, doc_, channel);
    // This comes after WriteRow so the write does not overwrite it. The level follows the new
    // receive frequency and the wide/narrow cell.
    if (col == Column::Receive && row.cells[Column::Squelch] == "P")
        channel.SquelchLevel = PresetSquelchLevel(doc_, channel.RxFrequency.ToHertz(), row.cells[Column::WideNarrow] == "W");
    return true;
}

// Only the column just set triggers rules; cells changed here trigger none of their own.
void GridRows::ApplyCrossRules(ChannelRow& row, int col) {
    auto& cells = row.cells;
    const std::string& now = cells[col];
    if (col == Column::Duplex && now == "-") cells[Column::RepeatBase] = "B";
    if (col == Column::WideNarrow && now == "W") cells[Column::Compander] = "-";
    // A simplex channel transmits on its receive frequency.
    if (col == Column::Receive && cells[Column::Duplex] == "-") cells[Column::Transmit] = cells[Column::Receive];
    if (col == Column::RepeatBase && now == "R") cells[Column::Compander] = cells[Column::Encryption] = cells[Column::Scan] = "-";
    if (col == Column::CwIdEnable) {
        if (now == "-") {
            // The interval in use is saved before the off text replaces it, and comes back when CW
            // ID is switched on.
            if (cells[Column::CwInterval] != kIntervalOffText) row.store.lastInterval = cells[Column::CwInterval];
            cells[Column::CwInterval] = kIntervalOffText;
        } else if (cells[Column::CwInterval] == kIntervalOffText) {
            cells[Column::CwInterval] = row.store.lastInterval;
        }
    }
}

std::string GridRows::PresetLevelText(int index) const {
    // Uses the receive frequency stored in the channel record, not the cell text.
    const TChannel& channel = channels_.Items(index);
    const bool wide = rows_[index].cells[Column::WideNarrow] == "W";
    return std::to_string(PresetSquelchLevel(doc_, channel.RxFrequency.ToHertz(), wide));
}

}  // namespace grid
