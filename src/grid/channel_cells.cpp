#include "grid/channel_cells.h"

#include <algorithm>
#include <cstdio>

#include "model/code_tables.h"
#include "model/decimal.h"
#include "model/qvmem.h"

namespace grid {

namespace {

// The integer fields behind each column; the frequencies (4, 5) and the CW ID (33) are apart.
struct ColumnFields {
    int col;
    int TChannel::*first;
    int TChannel::*second;
};

constexpr ColumnFields kColumnFields[] = {
    {1, &TChannel::InUse, nullptr},
    {2, &TChannel::Duplex, nullptr},
    {3, &TChannel::WideNarrow, nullptr},
    {6, &TChannel::DecodeToneKind, &TChannel::DecodeToneCode},
    {7, &TChannel::EncodeToneKind, &TChannel::EncodeToneCode},
    {8, &TChannel::ReverseBurst, nullptr},
    {9, &TChannel::DcsType, nullptr},
    {10, &TChannel::DcsDetectType, nullptr},
    {11, &TChannel::MultiTone, nullptr},
    {12, &TChannel::Dsht, nullptr},
    {13, &TChannel::BaseTot, nullptr},
    {14, &TChannel::RepeatTot, nullptr},
    {15, &TChannel::TotBeepSpeaker, nullptr},
    {16, &TChannel::TotBeepRepeat, nullptr},
    {17, &TChannel::BasePenalty, nullptr},
    {18, &TChannel::RepeatPenalty, nullptr},
    {19, &TChannel::RepeatHold, nullptr},
    {20, &TChannel::TxPower, nullptr},
    {21, &TChannel::TxAttenuator, nullptr},
    {22, &TChannel::ClockShift, nullptr},
    {23, &TChannel::RepeatBase, nullptr},
    {24, &TChannel::Compander, nullptr},
    {25, &TChannel::Encryption, nullptr},
    {26, &TChannel::PttLockOut, nullptr},
    {27, &TChannel::ScanSkip, nullptr},
    {28, &TChannel::EncodeToneMultiple, nullptr},
    {29, &TChannel::SquelchType, &TChannel::SquelchLevel},
    {30, &TChannel::CourtesyBeep, nullptr},
    {31, &TChannel::RepeatOccupation, nullptr},
    {32, &TChannel::CwIdEnable, nullptr},
    {34, &TChannel::CwIdSpeed, nullptr},
    {35, &TChannel::TxIntervalTime, nullptr},
    {36, &TChannel::ModulationDelayTime, nullptr},
    {37, &TChannel::TxDelayTime, nullptr},
    {38, &TChannel::ModulationFrequency, nullptr},
    {39, &TChannel::TxRequiredInInterval, nullptr},
    {40, &TChannel::CwIdOverride, nullptr},
    {41, &TChannel::TxOnChannelChange, nullptr},
    {42, &TChannel::TxWithCtcssDcs, nullptr},
    {43, &TChannel::ToneGroupSelect, &TChannel::ToneGroup},
    {44, &TChannel::AcceptAny2ndTone, nullptr},
    {45, &TChannel::GroupCall, nullptr},
    {46, &TChannel::DecodeDependency, nullptr},
};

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

std::string ListCell(int col, int value) {
    if (col == 27) return value == 0 ? "v" : value == 1 ? "-" : "";  // shown as "in the scan"
    if (col == 46) return value != 0 ? "v" : "-";
    return codes::GridValueText(Column(col).number, value);
}

bool ListValue(int col, const std::string& text, int& value) {
    if (col == 27 && (text == "v" || text == "-")) {
        value = text == "v" ? 0 : 1;
        return true;
    }
    const std::vector<std::string> texts = ValueTexts(col);
    const auto found = std::find(texts.begin(), texts.end(), text);
    if (found == texts.end()) return false;
    value = static_cast<int>(found - texts.begin());
    return true;
}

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

void WriteCell(int col, const std::string& text, const ChannelRow& row, const TQVmem& doc, TChannel& ch) {
    int n = 0;
    double x = 0;
    long long hertz = 0;
    switch (col) {
        case 1: ch.InUse = row.inUse ? 1 : 0; return;
        case 4:
        case 5:
            if (MegahertzTextToHertz(text, hertz))
                (col == 4 ? ch.RxFrequency : ch.TxFrequency) = TDecimal::FromHertz(hertz);
            return;
        case 6: WriteTone(text, doc, ch.DecodeToneKind, ch.DecodeToneCode); return;
        case 7: WriteTone(text, doc, ch.EncodeToneKind, ch.EncodeToneCode); return;
        case 12:
            if (DshtValue(doc.FirmwareVersionNumber, text, n)) ch.Dsht = n;
            return;
        case 29:
            if (text == "P") {
                ch.SquelchType = 1;  // the level is kept
            } else if (ParseInt(text, n)) {
                ch.SquelchType = 0;
                ch.SquelchLevel = n;
            }
            return;
        case 33: ch.CwId = text; return;
        case 35:
            ch.TxIntervalTime = TextToSeconds(text == kIntervalOffText ? row.store.lastInterval : text);
            return;
        case 37:
            if (ParseDouble(text, x)) ch.TxDelayTime = RoundHalfAway(x * 10);
            return;
        case 43:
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
    if (Column(col).kind == kCycle) {
        if (ListValue(col, text, n)) ch.*fields->first = n;
    } else if (ParseInt(text, n)) {
        ch.*fields->first = n;
    }
}

}  // namespace

std::vector<std::string> ValueTexts(int col) {
    std::vector<std::string> texts;
    for (int v = 0;; ++v) {
        std::string t = codes::GridValueText(Column(col).number, v);
        if (t.empty()) return texts;
        texts.push_back(std::move(t));
    }
}

std::string ChannelNumberText(int number) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%2d", number);
    return buf;
}

std::vector<std::string> ColumnTexts(int col) {
    std::vector<std::string> texts;
    auto add = [&texts](std::span<const char* const> table, const std::string& prefix) {
        for (const char* t : table) texts.push_back(prefix + t);
    };
    switch (col) {
        case 1:
            for (int n = 1; n <= kChannelRows; ++n) texts.push_back(ChannelNumberText(n));
            return texts;
        case 4:
        case 5: return {"999.99999"};
        case 6:
        case 7:
            texts.push_back(kToneOffText);
            add(codes::StandardCtcss(), "C-");
            add(codes::StandardDcs(), "D-");
            return texts;
        case 12:
            add(codes::StepListDef(), "");
            add(codes::StepListFineDef(), "");
            return texts;
        case 29: return {"P", "255"};
        case 33: return {};
        case 34: return {"50"};
        case 35: return {kIntervalOffText, "00:30", "90:00"};
        case 36: return {"3000"};
        case 37: return {"10.0"};
        case 38: return {"2000"};
        case 43:
            texts.push_back(kGroupOffText);
            add(codes::StepListOneToTen(), "");
            return texts;
        default: return ValueTexts(col);
    }
}

std::string CellText(const TChannel& ch, int number, int col, const TQVmem& doc) {
    switch (col) {
        case 1: return ChannelNumberText(number);
        case 4: return HertzToMegahertzText(ch.RxFrequency.ToHertz());
        case 5: return HertzToMegahertzText(ch.TxFrequency.ToHertz());
        case 6: return ToneCell(doc, ch.DecodeToneKind, ch.DecodeToneCode);
        case 7: return ToneCell(doc, ch.EncodeToneKind, ch.EncodeToneCode);
        case 12: return DshtText(doc.FirmwareVersionNumber, ch.Dsht);
        case 29: return ch.SquelchType == 1 ? "P" : std::to_string(ch.SquelchLevel);
        case 33: return ch.CwId;
        case 35: return ListCell(32, ch.CwIdEnable) == "-" ? kIntervalOffText : IntervalText(ch.TxIntervalTime);
        case 37: return std::to_string(ch.TxDelayTime / 10) + "." + std::to_string(ch.TxDelayTime % 10);
        case 43: return ch.ToneGroupSelect ? GroupName(ch.ToneGroup) : kGroupOffText;
        default: break;
    }
    const ColumnFields* fields = FieldsOf(col);
    if (!fields) return "";
    const int value = ch.*fields->first;
    return Column(col).kind == kCycle ? ListCell(col, value) : std::to_string(value);
}

void FillRow(const TChannel& ch, int number, const TQVmem& doc, ChannelRow& row) {
    row.inUse = ch.InUse != 0;
    for (int col = kFirstDataColumn; col <= kLastColumn; ++col) row.cells[col] = CellText(ch, number, col, doc);
    for (int side = 0; side < 2; ++side) {
        const int kind = side == 0 ? ch.DecodeToneKind : ch.EncodeToneKind;
        const std::string& text = row.cells[6 + side];
        if ((kind == 1 || kind == 2) && text.size() > 2) row.store.subAudio[side][kind] = text;
    }
    const std::string group = GroupName(ch.ToneGroup);
    if (!group.empty()) row.store.lastGroup = group;
    row.store.lastInterval = IntervalText(ch.TxIntervalTime);
}

void WriteRow(const ChannelRow& row, const TQVmem& doc, TChannel& ch) {
    // Column order matters: the interval cell (35) reads the CW ID enable (32).
    for (int col = kFirstDataColumn; col <= kLastColumn; ++col) {
        const std::string& text = row.cells[col];
        if (col == 1 || text != CellText(ch, 1, col, doc)) WriteCell(col, text, row, doc, ch);
    }
}

void CopyColumnFields(const TChannel& from, TChannel& to, int col) {
    if (col == 4) to.RxFrequency = from.RxFrequency;
    if (col == 5) to.TxFrequency = from.TxFrequency;
    if (col == 33) to.CwId = from.CwId;
    if (const ColumnFields* fields = FieldsOf(col)) {
        to.*fields->first = from.*fields->first;
        if (fields->second) to.*fields->second = from.*fields->second;
    }
}

std::string HertzToMegahertzText(long long hertz) {
    const bool negative = hertz < 0;
    const long long tens = ((negative ? -hertz : hertz) + 5) / 10;  // five decimals of a megahertz
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%lld.%05lld", negative ? "-" : "", tens / 100000, tens % 100000);
    return buf;
}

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
    for (std::size_t i = 0; i < 6; ++i) micro = micro * 10 + (i < frac.size() ? frac[i] - '0' : 0);
    if (frac.size() > 6 && frac[6] >= '5') ++micro;  // halves away from zero
    hertz = h * 1000000 + micro;
    return true;
}

std::vector<std::string> DshtTexts(int firmwareVersionNumber) {
    const auto table = firmwareVersionNumber < kFineDshtFirmware ? codes::StepListDef() : codes::StepListFineDef();
    return {table.begin(), table.end()};
}

std::string DshtText(int firmwareVersionNumber, int value) {
    if (firmwareVersionNumber < kFineDshtFirmware) return codes::TextAt(codes::StepListDef(), value);
    for (int pos = 0; pos < static_cast<int>(std::size(kFineDshtOrder)); ++pos)
        if (kFineDshtOrder[pos] == value) return codes::TextAt(codes::StepListFineDef(), pos);
    return "";
}

bool DshtValue(int firmwareVersionNumber, const std::string& text, int& value) {
    const auto texts = DshtTexts(firmwareVersionNumber);
    for (int pos = 0; pos < static_cast<int>(texts.size()); ++pos) {
        if (texts[pos] != text) continue;
        value = firmwareVersionNumber < kFineDshtFirmware ? pos : kFineDshtOrder[pos];
        return true;
    }
    return false;
}

std::string GroupName(int group) { return codes::TextAt(codes::StepListOneToTen(), group); }

bool GroupNumber(const std::string& name, int& group) {
    const int found = codes::IndexOf(codes::StepListOneToTen(), name, -1);
    if (found < 0) return false;
    group = found;
    return true;
}

bool FindCtcss(const TQVmem& doc, const std::string& text, int& index) {
    const int found = codes::CtcssIndex(doc, text);
    const bool unsetEntry = found >= codes::kStandardCtcssCount &&
                            doc.NsCtcss.Items(found - codes::kStandardCtcssCount).Tone == 0;
    if (text.empty() || unsetEntry || codes::CtcssText(doc, found) != text) return false;
    index = found;
    return true;
}

bool FindDcs(const TQVmem& doc, const std::string& text, int& index) {
    const int found = codes::DcsIndex(doc, text);
    const bool unsetEntry = found >= codes::kStandardDcsCount &&
                            doc.NsDcs.Items(found - codes::kStandardDcsCount).Code == "999";
    if (text.empty() || unsetEntry || codes::DcsText(doc, found) != text) return false;
    index = found;
    return true;
}

std::string IntervalText(int seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
    return buf;
}

}  // namespace grid
