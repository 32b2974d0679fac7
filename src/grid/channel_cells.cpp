/*
 * Turns a channel record into the text cells of one grid row and back, column by column. CellText
 * renders a field and WriteCell parses a cell. Columns with their own formats (frequencies, tones,
 * DSHT, squelch, CW ID, interval, delay, tone group) are handled by name; the rest go through
 * kColumnFields, as a list position for kCycle columns or a plain integer otherwise. FillRow fills
 * a row and remembers the last tones, group and interval in row.store, and WriteCell takes the
 * last interval from there when the interval cell reads off. WriteRow writes back only cells whose
 * text differs from what the channel shows now.
 */
#include "grid/channel_cells.h"

#include <algorithm>
#include <cstdio>

#include "model/code_tables.h"
#include "model/decimal.h"
#include "model/qvmem.h"

namespace grid {

namespace {

// The integer fields behind each column; the frequencies and the CW ID are apart.
struct ColumnFields {
    int col;
    // The field a cell reads and writes; second is a companion field that only CopyColumnFields
    // copies along, null when there is none.
    int TChannel::*first;
    int TChannel::*second;
};

// Receive, Transmit and CwId are absent, so FieldsOf returns null for them, and CellText,
// WriteCell and CopyColumnFields each handle them by name.
constexpr ColumnFields kColumnFields[] = {
    {Column::Number, &TChannel::InUse, nullptr},
    {Column::Duplex, &TChannel::Duplex, nullptr},
    {Column::WideNarrow, &TChannel::WideNarrow, nullptr},
    {Column::DecodeTone, &TChannel::DecodeToneKind, &TChannel::DecodeToneCode},
    {Column::EncodeTone, &TChannel::EncodeToneKind, &TChannel::EncodeToneCode},
    {Column::ReverseBurst, &TChannel::ReverseBurst, nullptr},
    {Column::DcsType, &TChannel::DcsType, nullptr},
    {Column::DcsDetectType, &TChannel::DcsDetectType, nullptr},
    {Column::MultiTone, &TChannel::MultiTone, nullptr},
    {Column::Dsht, &TChannel::Dsht, nullptr},
    {Column::TotBase, &TChannel::BaseTot, nullptr},
    {Column::TotRepeat, &TChannel::RepeatTot, nullptr},
    {Column::TotBeepSpeaker, &TChannel::TotBeepSpeaker, nullptr},
    {Column::TotBeepRepeat, &TChannel::TotBeepRepeat, nullptr},
    {Column::PenaltyBase, &TChannel::BasePenalty, nullptr},
    {Column::PenaltyRepeat, &TChannel::RepeatPenalty, nullptr},
    {Column::RepeatHold, &TChannel::RepeatHold, nullptr},
    {Column::Power, &TChannel::TxPower, nullptr},
    {Column::Attenuator, &TChannel::TxAttenuator, nullptr},
    {Column::ClockShift, &TChannel::ClockShift, nullptr},
    {Column::RepeatBase, &TChannel::RepeatBase, nullptr},
    {Column::Compander, &TChannel::Compander, nullptr},
    {Column::Encryption, &TChannel::Encryption, nullptr},
    {Column::LockOut, &TChannel::PttLockOut, nullptr},
    {Column::Scan, &TChannel::ScanSkip, nullptr},
    {Column::EncodeToneMultiple, &TChannel::EncodeToneMultiple, nullptr},
    {Column::Squelch, &TChannel::SquelchType, &TChannel::SquelchLevel},
    {Column::CourtesyBeep, &TChannel::CourtesyBeep, nullptr},
    {Column::RepeatOccupation, &TChannel::RepeatOccupation, nullptr},
    {Column::CwIdEnable, &TChannel::CwIdEnable, nullptr},
    {Column::CwSpeed, &TChannel::CwIdSpeed, nullptr},
    {Column::CwInterval, &TChannel::TxIntervalTime, nullptr},
    {Column::CwModDelay, &TChannel::ModulationDelayTime, nullptr},
    {Column::CwTxDelay, &TChannel::TxDelayTime, nullptr},
    {Column::CwModFrequency, &TChannel::ModulationFrequency, nullptr},
    {Column::CwRequired, &TChannel::TxRequiredInInterval, nullptr},
    {Column::CwOverride, &TChannel::CwIdOverride, nullptr},
    {Column::CwOnChannelChange, &TChannel::TxOnChannelChange, nullptr},
    {Column::CwWithSubAudio, &TChannel::TxWithCtcssDcs, nullptr},
    {Column::ToneGroup, &TChannel::ToneGroupSelect, &TChannel::ToneGroup},
    {Column::AnySecondTone, &TChannel::AcceptAny2ndTone, nullptr},
    {Column::GroupCall, &TChannel::GroupCall, nullptr},
    {Column::DecodeDependency, &TChannel::DecodeDependency, nullptr},
};

// Linear search; null for a column the table lacks.
const ColumnFields* FieldsOf(int col) {
    for (const auto& f : kColumnFields)
        if (f.col == col) return &f;
    return nullptr;
}

// Whole megahertz digits read exactly; beyond them a text means "larger than any band".
constexpr std::size_t kMegahertzDigits = 9;
constexpr long long kLargestMegahertzText = 999999999999999LL;  // 999999999.999999 MHz in hertz

// Values 0, 8, 9, 1 .. 7 in the order the fine DSHT list shows them.
constexpr int kFineDshtOrder[] = {0, 8, 9, 1, 2, 3, 4, 5, 6, 7};

std::string ToneCell(const TQVmem& doc, int kind, int code) { return codes::ToneDisplay(doc, kind, code); }

// Scan stores 0 for a channel in the scan, shown as "v", and values other than 0 and 1 show empty;
// DecodeDependency shows any nonzero value as "v".
std::string ListCell(int col, int value) {
    if (col == Column::Scan) return value == 0 ? "v" : value == 1 ? "-" : "";  // shown as "in the scan"
    if (col == Column::DecodeDependency) return value != 0 ? "v" : "-";
    return codes::GridValueText(ColumnAt(col).number, value);
}

// A cell's value is its text's position in ValueTexts, so the third text gives 2; only Scan maps
// "v" and "-" back by name, and an unknown text leaves value as it was.
bool ListValue(int col, const std::string& text, int& value) {
    if (col == Column::Scan && (text == "v" || text == "-")) {
        value = text == "v" ? 0 : 1;
        return true;
    }
    const std::vector<std::string> texts = ValueTexts(col);
    const auto found = std::find(texts.begin(), texts.end(), text);
    if (found == texts.end()) return false;
    value = static_cast<int>(found - texts.begin());
    return true;
}

// Accepts the off text, or "C-" or "D-" followed by a code the document knows; any other text
// leaves kind and code as they were.
void WriteTone(const std::string& text, const TQVmem& doc, int& kind, int& code) {
    if (text == kToneOffText) {
        kind = 0;  // the code stays for when a tone is chosen again
        return;
    }
    const std::string rest = text.size() > 2 ? text.substr(2) : "";
    int index = 0;
    if (text.rfind("C-", 0) == 0 && FindCtcss(doc, rest, index)) {
        kind = 1;
        code = index;
    } else if (text.rfind("D-", 0) == 0 && FindDcs(doc, rest, index)) {
        kind = 2;
        code = index;
    }
}

// Each branch leaves the channel unchanged when its text does not parse, so a wrong entry keeps
// the previous value.
void WriteCell(int col, const std::string& text, const ChannelRow& row, const TQVmem& doc, TChannel& ch) {
    int n = 0;
    double x = 0;
    long long hertz = 0;
    switch (col) {
        // The number cell holds no value of its own; in-use comes from the row's flag.
        case Column::Number: ch.InUse = row.inUse ? 1 : 0; return;
        case Column::Receive:
        case Column::Transmit:
            if (MegahertzTextToHertz(text, hertz))
                (col == Column::Receive ? ch.RxFrequency : ch.TxFrequency) = TDecimal::FromHertz(hertz);
            return;
        case Column::DecodeTone: WriteTone(text, doc, ch.DecodeToneKind, ch.DecodeToneCode); return;
        case Column::EncodeTone: WriteTone(text, doc, ch.EncodeToneKind, ch.EncodeToneCode); return;
        case Column::Dsht:
            if (DshtValue(doc.FirmwareVersionNumber, text, n)) ch.Dsht = n;
            return;
        case Column::Squelch:
            if (text == "P") {
                ch.SquelchType = 1;  // the level is kept
            } else if (ParseInt(text, n)) {
                ch.SquelchType = 0;
                ch.SquelchLevel = n;
            }
            return;
        case Column::CwId: ch.CwId = text; return;
        case Column::CwInterval:
            // The off text stands for the last interval FillRow saw, so the stored time is kept
            // while the cell shows off.
            ch.TxIntervalTime = TextToSeconds(text == kIntervalOffText ? row.store.lastInterval : text);
            return;
        case Column::CwTxDelay:
            // The delay is held in tenths: "2.5" gives 25.
            if (ParseDouble(text, x)) ch.TxDelayTime = RoundHalfAway(x * 10);
            return;
        case Column::ToneGroup:
            if (text == kGroupOffText) {
                ch.ToneGroupSelect = 0;
            } else if (GroupNumber(text, n)) {
                ch.ToneGroupSelect = 1;
                ch.ToneGroup = n;
            }
            return;
        default: break;
    }
    const ColumnFields* fields = FieldsOf(col);
    if (!fields) return;
    // Remaining columns: a list position for kCycle columns, an integer otherwise.
    if (ColumnAt(col).kind == kCycle) {
        if (ListValue(col, text, n)) ch.*fields->first = n;
    } else if (ParseInt(text, n)) {
        ch.*fields->first = n;
    }
}

}  // namespace

// Collects the texts for values 0, 1, 2... and stops at the first empty one, so a column's list
// must have no empty text before its end.
std::vector<std::string> ValueTexts(int col) {
    std::vector<std::string> texts;
    for (int v = 0;; ++v) {
        std::string t = codes::GridValueText(ColumnAt(col).number, v);
        if (t.empty()) return texts;
        texts.push_back(std::move(t));
    }
}

std::string ChannelNumberText(int number) {
    char buf[16];
    // Width two, space-padded: 5 gives " 5", 12 gives "12".
    std::snprintf(buf, sizeof buf, "%2d", number);
    return buf;
}

// Lists the texts a column can show: every choice for list columns, a few sample texts for typed
// ones and none for the CW ID.
std::vector<std::string> ColumnTexts(int col) {
    std::vector<std::string> texts;
    auto add = [&texts](std::span<const char* const> table, const std::string& prefix) {
        for (const char* t : table) texts.push_back(prefix + t);
    };
    switch (col) {
        case Column::Number:
            for (int n = 1; n <= kChannelRows; ++n) texts.push_back(ChannelNumberText(n));
            return texts;
        case Column::Receive:
        case Column::Transmit: return {"999.99999"};
        case Column::DecodeTone:
        case Column::EncodeTone:
            // Only the standard CTCSS and DCS codes are listed, each behind its prefix; the
            // document's own entries are not.
            texts.push_back(kToneOffText);
            add(codes::StandardCtcss(), "C-");
            add(codes::StandardDcs(), "D-");
            return texts;
        case Column::Dsht:
            // Both DSHT lists, whichever firmware the document has.
            add(codes::StepListDef(), "");
            add(codes::StepListFineDef(), "");
            return texts;
        case Column::Squelch: return {"P", "255"};
        case Column::CwId: return {};
        case Column::CwSpeed: return {"50"};
        case Column::CwInterval: return {kIntervalOffText, "00:30", "90:00"};
        case Column::CwModDelay: return {"3000"};
        case Column::CwTxDelay: return {"10.0"};
        case Column::CwModFrequency: return {"2000"};
        case Column::ToneGroup:
            texts.push_back(kGroupOffText);
            add(codes::StepListOneToTen(), "");
            return texts;
        default: return ValueTexts(col);
    }
}

std::string CellText(const TChannel& ch, int number, int col, const TQVmem& doc) {
    switch (col) {
        case Column::Number: return ChannelNumberText(number);
        case Column::Receive: return HertzToMegahertzText(ch.RxFrequency.ToHertz());
        case Column::Transmit: return HertzToMegahertzText(ch.TxFrequency.ToHertz());
        case Column::DecodeTone: return ToneCell(doc, ch.DecodeToneKind, ch.DecodeToneCode);
        case Column::EncodeTone: return ToneCell(doc, ch.EncodeToneKind, ch.EncodeToneCode);
        case Column::Dsht: return DshtText(doc.FirmwareVersionNumber, ch.Dsht);
        case Column::Squelch: return ch.SquelchType == 1 ? "P" : std::to_string(ch.SquelchLevel);
        case Column::CwId: return ch.CwId;
        // The interval reads as off whenever the CW ID enable cell would show "-", whatever time
        // is stored.
        case Column::CwInterval: return ListCell(Column::CwIdEnable, ch.CwIdEnable) == "-" ? kIntervalOffText : IntervalText(ch.TxIntervalTime);
        // Tenths as one decimal: 25 gives "2.5", 7 gives "0.7".
        case Column::CwTxDelay: return std::to_string(ch.TxDelayTime / 10) + "." + std::to_string(ch.TxDelayTime % 10);
        case Column::ToneGroup: return ch.ToneGroupSelect ? GroupName(ch.ToneGroup) : kGroupOffText;
        default: break;
    }
    const ColumnFields* fields = FieldsOf(col);
    if (!fields) return "";
    const int value = ch.*fields->first;
    // Table fields show list text for kCycle columns and the number otherwise; a column in neither
    // the switch nor the table shows empty.
    return ColumnAt(col).kind == kCycle ? ListCell(col, value) : std::to_string(value);
}

void FillRow(const TChannel& ch, int number, const TQVmem& doc, ChannelRow& row) {
    row.inUse = ch.InUse != 0;
    for (int col = kFirstDataColumn; col <= kLastColumn; ++col) row.cells[col] = CellText(ch, number, col, doc);
    for (int side = 0; side < 2; ++side) {
        const int kind = side == 0 ? ch.DecodeToneKind : ch.EncodeToneKind;
        // Relies on EncodeTone directly following DecodeTone in the column numbering, side 0 being
        // decode and 1 encode; subAudio keeps the last CTCSS (kind 1) or DCS (kind 2) text per
        // side.
        const std::string& text = row.cells[Column::DecodeTone + side];
        if ((kind == 1 || kind == 2) && text.size() > 2) row.store.subAudio[side][kind] = text;
    }
    const std::string group = GroupName(ch.ToneGroup);
    // A group without a name leaves the remembered group as it was; the interval is remembered on
    // every fill.
    if (!group.empty()) row.store.lastGroup = group;
    row.store.lastInterval = IntervalText(ch.TxIntervalTime);
}

void WriteRow(const ChannelRow& row, const TQVmem& doc, TChannel& ch) {
    // Column order matters: the interval cell reads the CW ID enable before it.
    for (int col = kFirstDataColumn; col <= kLastColumn; ++col) {
        const std::string& text = row.cells[col];
        // Comparing with the channel's current text skips untouched cells, so display rounding is
        // never written back: 145123456 Hz shows as "145.12346", which would parse to 145123460.
        // The number passed to CellText does not matter, since the Number column is written
        // regardless.
        if (col == Column::Number || text != CellText(ch, 1, col, doc)) WriteCell(col, text, row, doc, ch);
    }
}

// Copies both fields of a column, such as squelch type and level or tone kind and code, so a
// copied column brings its whole setting.
void CopyColumnFields(const TChannel& from, TChannel& to, int col) {
    if (col == Column::Receive) to.RxFrequency = from.RxFrequency;
    if (col == Column::Transmit) to.TxFrequency = from.TxFrequency;
    if (col == Column::CwId) to.CwId = from.CwId;
    if (const ColumnFields* fields = FieldsOf(col)) {
        to.*fields->first = from.*fields->first;
        if (fields->second) to.*fields->second = from.*fields->second;
    }
}

std::string HertzToMegahertzText(long long hertz) {
    const bool negative = hertz < 0;
    // Rounds the magnitude to tens of hertz, half up, and puts the sign in front: 1499995 gives
    // "1.50000", -5 gives "-0.00001".
    const long long tens = ((negative ? -hertz : hertz) + 5) / 10;  // five decimals of a megahertz
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%lld.%05lld", negative ? "-" : "", tens / 100000, tens % 100000);
    return buf;
}

// Takes digits with at most one dot; signs, spaces, an empty text and "." alone are refused.
// "0145.1234567" gives 145123457: six decimals are kept and the seventh rounds.
bool MegahertzTextToHertz(const std::string& text, long long& hertz) {
    const auto dot = text.find('.');
    std::string whole = text.substr(0, dot);
    const std::string frac = dot == std::string::npos ? "" : text.substr(dot + 1);
    if (whole.empty() && frac.empty()) return false;
    for (char c : whole + frac)
        if (c < '0' || c > '9') return false;
    // Leading zeros say nothing; more whole digits than any frequency has read as the largest.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.size() > kMegahertzDigits) {
        hertz = kLargestMegahertzText;
        return true;
    }
    long long h = 0;
    for (char c : whole) h = h * 10 + (c - '0');
    long long micro = 0;
    // Missing decimals count as zeros, so ".5" is 500000 Hz.
    for (std::size_t i = 0; i < 6; ++i) micro = micro * 10 + (i < frac.size() ? frac[i] - '0' : 0);
    // Only the seventh decimal is looked at: "1.0000004999" gives 1000000.
    if (frac.size() > 6 && frac[6] >= '5') ++micro;  // halves away from zero
    // At most nine whole digits keep this below 10^15, well inside long long.
    hertz = h * 1000000 + micro;
    return true;
}

std::vector<std::string> DshtTexts(int firmwareVersionNumber) {
    // Firmware below kFineDshtFirmware uses the plain list, otherwise the fine one.
    const auto table = firmwareVersionNumber < kFineDshtFirmware ? codes::StepListDef() : codes::StepListFineDef();
    return {table.begin(), table.end()};
}

std::string DshtText(int firmwareVersionNumber, int value) {
    if (firmwareVersionNumber < kFineDshtFirmware) return codes::TextAt(codes::StepListDef(), value);
    // With fine firmware the stored value is looked up in kFineDshtOrder, and its position picks
    // the text: value 8 gives the second text, and a value not in the order gives "".
    for (int pos = 0; pos < static_cast<int>(std::size(kFineDshtOrder)); ++pos)
        if (kFineDshtOrder[pos] == value) return codes::TextAt(codes::StepListFineDef(), pos);
    return "";
}

bool DshtValue(int firmwareVersionNumber, const std::string& text, int& value) {
    const auto texts = DshtTexts(firmwareVersionNumber);
    for (int pos = 0; pos < static_cast<int>(texts.size()); ++pos) {
        if (texts[pos] != text) continue;
        // The reverse of DshtText: on fine firmware the third text gives 9, while on older
        // firmware the position is the value.
        value = firmwareVersionNumber < kFineDshtFirmware ? pos : kFineDshtOrder[pos];
        return true;
    }
    return false;
}

// A group is its position in the one-to-ten list; GroupNumber is the inverse and fails on an
// unknown name.
std::string GroupName(int group) { return codes::TextAt(codes::StepListOneToTen(), group); }

bool GroupNumber(const std::string& name, int& group) {
    const int found = codes::IndexOf(codes::StepListOneToTen(), name, -1);
    if (found < 0) return false;
    group = found;
    return true;
}

// Codes at or past the standard count are the document's own NsCtcss entries, and one with tone 0
// is unset. The text must also come back unchanged from CtcssText at the found index, so only an
// exact match is taken.
bool FindCtcss(const TQVmem& doc, const std::string& text, int& index) {
    const int found = codes::CtcssIndex(doc, text);
    const bool unsetEntry = found >= codes::kStandardCtcssCount &&
                            doc.NsCtcss.Items(found - codes::kStandardCtcssCount).Tone == 0;
    if (text.empty() || unsetEntry || codes::CtcssText(doc, found) != text) return false;
    index = found;
    return true;
}

// As FindCtcss, with code "999" marking an unset document DCS entry.
bool FindDcs(const TQVmem& doc, const std::string& text, int& index) {
    const int found = codes::DcsIndex(doc, text);
    const bool unsetEntry = found >= codes::kStandardDcsCount &&
                            doc.NsDcs.Items(found - codes::kStandardDcsCount).Code == "999";
    if (text.empty() || unsetEntry || codes::DcsText(doc, found) != text) return false;
    index = found;
    return true;
}

// Minutes and seconds, each at least two digits: 90 gives "01:30", 5400 gives "90:00".
std::string IntervalText(int seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
    return buf;
}

}  // namespace grid
