// The Signal menu's editors: 2-tone codes (Tfrm2Tone) and the non-standard
// CTCSS (TfrmNSCtcss) and DCS (TfrmNSDcs) tones.
#include "editors/signal_fields.h"

#include <cstdio>

#include "help/help_contexts.h"
#include "editors/editor_registry.h"
#include "editors/editor_session.h"
#include "editors/signal_rules.h"
#include "session/app_session.h"
#include "files/text_rules.h"
#include "model/code_tables.h"
#include "model/decimal.h"

namespace editors {

namespace {

constexpr int kTwoToneRows = 10;
constexpr int kNsEntries = 4;
constexpr double kTenths = 10.0;

int Tenths(double hertz) { return RoundHalfAway(hertz * kTenths); }

// "No. &1" .. "No. &9", "No. 1&0": Alt+1 .. Alt+0 reach the rows.
std::string RowLabel(int row) { return row < kTwoToneRows ? "No. &" + std::to_string(row) : "No. 1&0"; }

Binding TwoToneFormat(int row) {
    return {[=](const TQVmem& d) { return FieldValue{static_cast<double>(d.TwoTones.Items(row).Format), {}}; },
            [=](TQVmem& d, const FieldValue& v) { d.TwoTones.Items(row).Format = RoundHalfAway(v.number); }};
}

// A tone is shown from its code and stored as the code of the shown frequency.
// Code and frequency do not map one to one (9953 shows 1234.6 Hz, which is code
// 9952), so a frequency left as it was keeps its code.
Binding TwoToneFrequency(int row, int TTone2::*tone) {
    return {[=](const TQVmem& d) { return FieldValue{TwoToneTenths(d.TwoTones.Items(row).*tone) / kTenths, {}}; },
            [=](TQVmem& d, const FieldValue& v) {
                int& code = d.TwoTones.Items(row).*tone;
                if (Tenths(v.number) != TwoToneTenths(code)) code = TwoToneCode(Tenths(v.number));
            }};
}

// 67.0 to 254.1 Hz, or 0 for an unused entry, shown "%3.1f" without a unit.
ValueRule NsCtcssRule() {
    ValueRule rule = DecimalValue(kNsCtcssMinTenths / kTenths, kNsCtcssMaxTenths / kTenths, 1, "");
    rule.parse = [clamped = rule.parse](const std::string& text, const TQVmem& doc) {
        std::string number;
        double v = 0;
        if (!DecimalText(text, number) || !ParseTypedDouble(number, v) || v == 0) return 0.0;
        return clamped(text, doc);
    };
    return rule;
}

// Three octal digits or nothing. The value is the code's octal number, -1 for
// an empty field, so "017" keeps its leading zero on the way through.
ValueRule NsDcsRule() {
    constexpr int kMaxCode = 0777;
    ValueRule rule;
    rule.min = 0;
    rule.max = kMaxCode;
    rule.filter = NsDcsKey;
    rule.parse = [](const std::string& text, const TQVmem&) {
        const std::string kept = KeptNsDcsText(text);
        return kept.empty() ? -1.0 : static_cast<double>(DcsOctalValue(kept));
    };
    rule.display = [](double v) { return NsDcsText(v); };
    rule.bare = rule.display;
    return rule;
}

// An entry left as it was keeps the word the document holds for it.
Binding NsCtcssEntry(int n) {
    return {[=](const TQVmem& d) { return FieldValue{d.NsCtcss.Items(n).Tone / kTenths, {}}; },
            [=](TQVmem& d, const FieldValue& v) {
                TNSTCtcss& entry = d.NsCtcss.Items(n);
                if (Tenths(v.number) != entry.Tone) StoreNsCtcss(entry, Tenths(v.number));
            }};
}

Binding NsDcsEntry(int n) {
    return {[=](const TQVmem& d) {
                const std::string code = KeptNsDcsText(d.NsDcs.Items(n).Code);
                return FieldValue{code.empty() ? -1.0 : static_cast<double>(DcsOctalValue(code)), {}};
            },
            [=](TQVmem& d, const FieldValue& v) {
                TNSTDcs& entry = d.NsDcs.Items(n);
                if (NsDcsText(v.number) != KeptNsDcsText(entry.Code)) StoreNsDcs(entry, NsDcsText(v.number));
            }};
}

std::optional<CheckFailure> CheckNsCtcss(const EditorSession& s) {
    std::array<int, kNsEntries> tones{};
    for (int n = 0; n < kNsEntries; ++n) tones[n] = Tenths(s.Number(NsCtcssControl(n)));
    const int repeated = RepeatedNsCtcss(tones);
    if (repeated < 0) return std::nullopt;
    return CheckFailure{kNsCtcssRepeatedMessage, MessageKind::Error, NsCtcssControl(repeated)};
}

}  // namespace

std::string NsCtcssControl(int n) { return "edtCTC" + std::to_string(n + 1); }

std::string NsDcsText(double value) {
    if (value < 0) return "";
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03o", static_cast<unsigned>(RoundHalfAway(value)));
    return buf;
}

Refresh NsDcsFollowUp(TDocumentSession& session, const TQVmem&, bool) {
    const TChannels before = session.Doc.Channels;
    SwitchOffUnsetNsDcsTones(session.Doc.Channels, session.Doc.NsDcs);
    if (!(session.Doc.Channels == before)) session.Modified = true;  // else closing would lose it unasked
    session.GridChannels = session.Doc.Channels;
    return Refresh::Grid;
}

const EditorDef& TwoToneEditor() {
    static const EditorDef def = [] {
        EditorDef d;
        d.key = "2tone";
        d.dialogClass = "Tfrm2Tone";
        d.caption = "2-Tone";
        d.helpContext = help::kTwoTone;
        const auto& formats = codes::TwoToneFormats();
        for (int n = 0; n < kTwoToneRows; ++n) {
            const std::string no = std::to_string(n + 1);
            EditorField format = Combo("cmbTFmt" + no, RowLabel(n + 1), "Select Tone Format No. " + no,
                                       {formats.begin(), formats.end()}, TwoToneFormat(n));
            format.enterOpensList = true;
            d.fields.push_back(std::move(format));
            d.fields.push_back(Value("edtTFreq1" + no, "1st Tone Freq. No. " + no, "Edit 1st Tone No. " + no,
                                     DecimalValue(250.0, 4000.0, 1, "Hz"), TwoToneFrequency(n, &TTone2::ToneA)));
            d.fields.push_back(Value("edtTFreq2" + no, "2nd Tone Freq. No. " + no, "Edit 2nd Tone No. " + no,
                                     DecimalValue(250.0, 4000.0, 1, "Hz"), TwoToneFrequency(n, &TTone2::ToneB)));
        }
        d.fields.push_back(Value("edtRTime", "&Resume Time", "Edit Resume Time", DecimalValue(0.1, 10.0, 1, "sec"),
                                 Scaled(&TQVmem::TwoToneParameter, kTenths, 1)));
        return d;
    }();
    return def;
}

const EditorDef& NsCtcssEditor() {
    static const EditorDef def = [] {
        EditorDef d;
        d.key = "nsctcss";
        d.dialogClass = "TfrmNSCtcss";
        d.caption = "Non Standard CTCSS";
        d.helpContext = help::kNsCtcss;
        for (int n = 0; n < kNsEntries; ++n) {
            EditorField f = Value(NsCtcssControl(n), "Non Standard CTCSS &" + std::to_string(n + 1),
                                  "Non Standard CTCSS (67.0 - 254.1Hz)", NsCtcssRule(), NsCtcssEntry(n));
            // Users see the dealer's tones but do not change them.
            f.enabled = [](const EditorSession& s) { return s.Mode() != TAccessMode::Normal; };
            d.fields.push_back(std::move(f));
        }
        d.check = CheckNsCtcss;
        return d;
    }();
    return def;
}

const EditorDef& NsDcsEditor() {
    static const EditorDef def = [] {
        EditorDef d;
        d.key = "nsdcs";
        d.dialogClass = "TfrmNSDcs";
        d.caption = "Non Standard DCS";
        d.helpContext = help::kNsDcs;
        for (int n = 0; n < kNsEntries; ++n)
            d.fields.push_back(Value("edtDCS" + std::to_string(n + 1), "Non Standard DCS &" + std::to_string(n + 1),
                                     "Non Standard DCS 3 Letters (0 - 7)", NsDcsRule(), NsDcsEntry(n)));
        d.followUp = NsDcsFollowUp;
        d.followUpOnCancel = true;
        return d;
    }();
    return def;
}

}  // namespace editors
