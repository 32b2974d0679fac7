// The Common settings editor (TfrmCommon): four pages of repeater-wide settings.
#include "editors/common_fields.h"

#include <cmath>

#include "help/help_contexts.h"
#include "editors/band_template.h"
#include "editors/editor_registry.h"
#include "editors/editor_session.h"
#include "session/app_session.h"
#include "model/code_tables.h"

namespace editors {

namespace {

// The factor that Scaled applies between the displayed volts and the stored VoltageAlertLevel.
constexpr double kVoltsToRaw = 12.8;
// Upper bound of the MinutesValue shared by the Base, Repeat and Sub Repeat TOT fields.
constexpr int kTotMaxDigits = 6000;  // 60:00
// The step of those TOT fields, passed to MinutesValue together with kTotMaxDigits.
constexpr int kTotStep = 10;

// Copies a code table of C strings into the owned strings that Combo and Radio take as items.
std::vector<std::string> L(std::span<const char* const> table) { return {table.begin(), table.end()}; }

// The two items shared by the fan-malfunction and DC power-save TX Power radio groups.
const std::vector<std::string> kMidLow = {"Mid", "Low"};

// Band select: the box lists the destination's bands; the setting is the band-table number.
EditorField BandField() {
    // Items and binding are left empty here. itemsFor, load and store below supply them from the
    // document, because the list depends on the destination.
    EditorField f = Combo("cmbBand", "&Band Select", "", {}, {});
    // The hint follows the destination: 2 and 4 have their own band sets, and any other value gets
    // the default text.
    f.hintFor = [](const TQVmem& d) -> std::string {
        switch (d.Destination) {
        case 2: return "Select Band Select (VHF-AorC/UHF-AorCS)";
        case 4: return "Select Band Select (VHF-C/UHF-CSorI)";
        default: return "Select Band Select (VHF-AorC/UHF-AorDorF)";
        }
    };
    // The items are rebuilt from the document each time, so a change of destination changes the
    // list.
    f.itemsFor = [](const TQVmem& doc) { return BandItems(doc); };
    // Load maps the stored band number to its position in the destination's list by comparing
    // names. A band that is not in the list shows as position 0, the first item.
    f.binding.load = [](const TQVmem& d) {
        const auto items = BandItems(d);
        const std::string name = codes::BandText(d.BandSelect);
        std::size_t at = 0;
        while (at < items.size() && items[at] != name) ++at;
        return FieldValue{static_cast<double>(at == items.size() ? 0 : at), {}};
    };
    // Store does the reverse, from the chosen position's name back to a band number. An
    // out-of-range position gives band 0, and so does a name BandIndex does not know (a negative
    // index). FrequencyType always follows BandSelect.
    f.binding.store = [](TQVmem& d, const FieldValue& v) {
        const auto items = BandItems(d);
        const auto at = static_cast<std::size_t>(v.number);
        const int band = at < items.size() ? codes::BandIndex(items[at]) : 0;
        d.BandSelect = band < 0 ? 0 : band;
        d.FrequencyType = d.BandSelect;
    };
    // Every band change asks kBandQuestion first, because CommonFollowUp then replaces the
    // document with that band's template.
    f.confirm = [](const EditorSession&, const FieldValue&) { return std::string(kBandQuestion); };
    return f;
}

// Shorthands for repeated field shapes: a Disable/Enable combo, 0 to 360 whole seconds, a TOT in
// minutes, and 100 to 240 whole milliseconds.
EditorField DisableEnable(const char* control, const char* label, const char* hint, int TQVmem::*member) {
    return Combo(control, label, hint, L(codes::DisableEnable()), Member(member));
}

EditorField Seconds(const char* control, const char* label, const char* hint, int TQVmem::*member) {
    return Value(control, label, hint, WholeValue(0, 360, "sec"), Member(member));
}

EditorField Tot(const char* control, const char* label, const char* hint, int TQVmem::*member) {
    return Value(control, label, hint, MinutesValue(kTotMaxDigits, kTotStep), Member(member));
}

EditorField Milliseconds(const char* control, const char* label, const char* hint, int TQVmem::*member) {
    return Value(control, label, hint, WholeValue(100, 240, "msec"), Member(member));
}

// Page 1 holds the fitted units, band, channel step, squelch and tone settings; Place is given the
// whole list for page "1".
std::vector<EditorField> PageOne() {
    std::vector<EditorField> f = {
        Combo("cmbEnc", "&Encryption Unit", "Select Encryption Unit (None/SEU-41/SEU-43)", L(codes::EncryptionUnits()),
              Member(&TQVmem::EncryptionUnit)),
        Combo("cmbLUnit", "&Line I/F Unit", "Select Line I/F Unit (Not Installed/Installed)", L(codes::UnitFitted()),
              Member(&TQVmem::LineIfUnit)),
        Combo("cmb100", "100&W PA Unit", "Select 100W PA Unit (Not Installed/Installed)", L(codes::UnitFitted()),
              Member(&TQVmem::PaUnit100W)),
        Combo("cmbDupl", "&Duplex", "Select Duplexer (Not Installed/Installed)", L(codes::UnitFitted()),
              Member(&TQVmem::DuplexerInstalled)),
        BandField(),
        Combo("cmbCStep", "Cha&nnel Step", "Select Channel Step (5kHz/6.25kHz / 2.5kHz/6.25kHz)",
              L(codes::ChannelSteps()), Member(&TQVmem::ChannelStep)),
        Value("edtSQ", "&SQ Hysteresis", "Edit Squelch Hysteresis (0-255 step 1)", WholeValue(0, 255, ""),
              Member(&TQVmem::SquelchHysteresis)),
        Combo("cmbSql", "S&quelch Detect", "Select Squelch Detect (Noise/Noise+RSSI)", L(codes::SquelchDetects()),
              Member(&TQVmem::SquelchDetect)),
        DisableEnable("cmbKeyT", "&KeyTone to Speaker", "Select Key Tone to Speaker (Disable/Enable)",
                      &TQVmem::KeyToneToSpeaker),
        DisableEnable("cmbCW", "&CW Msg Side Tone", "Select CW Message Side Tone (Disable/Enable)",
                      &TQVmem::CwMsgSideTone),
        DisableEnable("cmbCWID", "CW &ID Side Tone", "Select CW ID Side Tone (Disable/Enable)", &TQVmem::CwIdSideTone),
        DisableEnable("cmbTSpk", "&TestTone Speaker", "Select Test Tone to Speaker (Disable/Enable)",
                      &TQVmem::TestToneSpeaker),
        Combo("cmbMPtt", "Microphone &PTT", "Select Microphone PTT (Disable/Enable)", {"Enable", "Disable"},
              Member(&TQVmem::MicrophonePtt)),
        DisableEnable("cmbHook", "&Hook SW/MoniKey", "Select Hook SW/MoniKey (Disable/Enable)", &TQVmem::HookSwitch),
        Combo("cmbLSql", "Line I/F S&QL", "Line I/F SQL(BUSY/CTCSS_Correspond/DCS_Correspond/CTCSS/DCS_Correspond)",
              L(codes::LineIfSquelches()), Member(&TQVmem::LineIfSquelch)),
        Value("edtTFreq", "Test Tone &Freq", "Edit Test Tone Frequency (300-3000Hz step 10Hz)",
              WholeValue(300, 3000, "Hz", {.step = 10}), Member(&TQVmem::TestToneFrequency)),
    };
    // Index 1 is cmbLUnit in the list above, so reordering that list would move this flag to
    // another field.
    f[1].enterOpensList = true;  // the line interface box opens its list on Enter
    Place(f, 0, f.size(), "1");
    return f;
}

// Page 2 holds the fan, temperature, voltage-alert and DC power-save settings, grouped by the
// Place calls below.
std::vector<EditorField> PageTwo() {
    std::vector<EditorField> f = {
        Combo("cmbFAct", "Fan &Action", "Select Cooling Fan Action (Off/Continuous/High Temperature)",
              L(codes::FanActions()), Member(&TQVmem::FanAction)),
        DisableEnable("cmbFMBep", "&Fan Malfunc. Beep", "Select Cooling Fan Malfunction Beep (Disable/Enable)",
                      &TQVmem::FanMalfunctionBeep),
        DisableEnable("cmbHTemp", "&High Temp. Beep", "Select High Temperature Beep (Disable/Enable)",
                      &TQVmem::HighTempBeep),
        Value("edtVol", "&Voltage Alert Lvl", "Edit Supplied Voltage Alert Level (10-14V step 0.1V)",
              DecimalValue(10.0, 14.0, 1, "V"), Scaled(&TQVmem::VoltageAlertLevel, kVoltsToRaw, 1)),
        Radio("rgpFMTP", "TX Power", "Select Process on Fan Malfunction (TX Power Mid/Low)", kMidLow,
              Member(&TQVmem::FanFailTxPower)),
        Check("cbxFMSP", "Sub Repeat Penalty", "Check Process on Fan Malfunction (Sub Repeat Penalty)",
              Member(&TQVmem::FanFailSubRepeatPenalty)),
        Check("cbxFMST", "Sub Repeat TOT", "Check Process on Fan Malfunction (Sub Repeat TOT)",
              Member(&TQVmem::FanFailSubRepeatTot)),
        Radio("rgpHTTP", "TX Power", "Select Process on High Temperature (TX Power Mid/Low/None)",
              L(codes::ProcessTxPowers()), Member(&TQVmem::HighTempTxPower)),
        Check("cbxHTSP", "Sub Repeat Penalty", "Check Process on High Temperature (Sub Repeat Penalty)",
              Member(&TQVmem::HighTempSubRepeatPenalty)),
        Check("cbxHTST", "Sub Repeat TOT", "Check Process on High Temperature (Sub Repeat TOT)",
              Member(&TQVmem::HighTempSubRepeatTot)),
        Radio("rgpDC", "", "Select DC Power Save (Disable/Enable)", L(codes::DisableEnable()),
              Member(&TQVmem::DcPowerSave)),
        Radio("rgpDCTP", "TX Power", "Select DC Power Save (TX Power Mid/Low)", kMidLow,
              Member(&TQVmem::PowerSaveTxPower)),
        Radio("rgpDCFA", "Fan Action", "Select DC Power Save (Fun Action Halt/High Temp)", {"Halt", "High Temp."},
              Member(&TQVmem::PowerSaveFanAction)),
        Check("cbxKOff", "Key Indicator Off", "Check DC Power Save (Key Indicator Off)",
              Member(&TQVmem::PowerSaveKeyIndicatorOff)),
        Check("cbxKCWBp", "CW Message on Backup", "Check DC Power Save (CW Message on Backup)",
              Member(&TQVmem::PowerSaveCwMessage)),
    };
    // The ranges split page 2 into the four ungrouped fields, then groups of 3, 3 and 5 under
    // their titles. The counts must match the list order above: 4+3+3+5 = 15 fields.
    Place(f, 0, 4, "2");
    Place(f, 4, 3, "2", "Process on Fan Malfunction");
    Place(f, 7, 3, "2", "Process on High Temp.");
    Place(f, 10, 5, "2", "DC Power Save");
    return f;
}

// Page 3 holds the TOT, penalty, hold, burst and delay timings, plus PTT interruption and tone
// type.
std::vector<EditorField> PageThree() {
    // The CTCSS decode delay is shown but can never be edited: its range is 0 to 0, its binding is
    // empty, and enabled always returns false.
    EditorField ctcssDelay = Value("edtCDDly", "&CTCSS Decode Delay", "", WholeValue(0, 0, "msec"), {});
    ctcssDelay.enabled = [](const EditorSession&) { return false; };
    std::vector<EditorField> f = {
        Combo("cmbAHTm", "&Audio in Hold Time", "Select Audio Output in Hold Time (Quiet/Noise)",
              L(codes::HoldTimeAudio()), Member(&TQVmem::AudioInHoldTime)),
        Tot("edtBTot", "&Base TOT", "Edit Base TOT (0-60min step 10s)", &TQVmem::BaseTot),
        Tot("edtRTot", "&Repeat TOT", "Edit Repeat TOT (0-60min step 10s)", &TQVmem::RepeatTot),
        Tot("edtSRTot", "S&ub Repeat TOT", "Edit Sub Repeat TOT (0-60min step 10s)", &TQVmem::SubRepeatTot),
        Value("edtTRDly", "&TOT Reset Delay", "Edit TOT Reset Delay (0-15s step 0.1s)", DecimalValue(0, 15, 1, "sec"),
              Scaled(&TQVmem::TotResetDelay, 10, 1)),
        Seconds("edtBPTm", "Base &Penalty Time", "Edit Base Penalty Time (0-360s step 1s)", &TQVmem::BasePenaltyTime),
        Seconds("edtRPTm", "Rpt Pe&nalty Time", "Edit Repeat Penalty Time (0-360s step 1s)", &TQVmem::RepeatPenaltyTime),
        Seconds("edtSRPT", "&Sub Rpt Penalty Time", "Edit Sub Repeat Penalty Time (0-360s step 1s)",
                &TQVmem::SubRepeatPenaltyTime),
        Value("edtRHTm", "Repeat &Hold Time", "Edit Repeat Hold Time (0-60s step 0.1s)", DecimalValue(0.5, 60, 1, "sec"),
              Scaled(&TQVmem::RepeatHoldTime, 10, 1)),
        Milliseconds("edtRBTm", "Re&verse Burst Time", "Edit Reverse Burst Time (100-240ms step 1ms)",
                     &TQVmem::ReverseBurstTime),
        Milliseconds("edtDTCd", "&DCS Turn-off Code", "Edit DCS Turn-off Code (100-240ms step 1ms)",
                     &TQVmem::DcsTurnOffCode),
        ctcssDelay,
        Value("edtTADly", "T&X Attenuator Delay", "Edit TX Attenuator Delay Time (0-1000ms step 10ms)",
              WholeValue(0, 1000, "msec", {.step = 10}), Scaled(&TQVmem::TxAttenuatorDelay, 0.1, 0)),
        Combo("cmbPInt", "PTT &Interruption",
              "Select PTT Interruption ( PTT Disable/Repeat Override/Mix with Repeat Voice )",
              L(codes::PttInterruptions()), Member(&TQVmem::PttInterruption)),
        Combo("cmbTTyp", "Tone T&ype", "Select Signaling Tone Type (Disable/2Tone)", {"Disable", "2Tone"},
              Member(&TQVmem::ToneType)),
    };
    // All of page 3 goes to page "3" without groups.
    Place(f, 0, f.size(), "3");
    return f;
}

std::vector<EditorField> PageFour() {
    // Hand-picked access keys keep the five Main labels distinct from one another, and the same
    // holds for the five Backup labels.
    static const char* const kMain[] = {"&Main Power Func 1", "M&ain Power Func 2", "Ma&in Power Func 3",
                                        "Mai&n Power Func 4", "Main &Power Func 5"};
    static const char* const kBackup[] = {"&Backup Pwr Func 1", "Ba&ckup Pwr Func 2", "Bac&kup Pwr Func 3",
                                          "Back&up Pwr Func 4", "Backup P&wr Func 5"};
    // One list of power functions serves all fifteen combos on this page.
    const auto actions = L(codes::PowerFunctions());
    std::vector<EditorField> f;
    // Start Up Action 1 to 5 gets controls cmbSAct1 to cmbSAct5, bound to elements 0 to 4 of
    // StartUpAction; each access key is the digit itself.
    for (std::size_t n = 0; n < 5; ++n)
        f.push_back(Combo("cmbSAct" + std::to_string(n + 1), "Start Up Action &" + std::to_string(n + 1),
                          "Select Start Up Action", actions, Element(&TQVmem::StartUpAction, n)));
    // Main power functions take elements 0 to 4 of MainPowerFunc, with their labels from kMain.
    for (std::size_t n = 0; n < 5; ++n)
        f.push_back(Combo("cmbMPFnc" + std::to_string(n + 1), kMain[n], "Select Main Power Function", actions,
                          Element(&TQVmem::MainPowerFunc, n)));
    // Backup power functions take elements 0 to 4 of BackupPowerFunc, with their labels from
    // kBackup.
    for (std::size_t n = 0; n < 5; ++n)
        f.push_back(Combo("cmbBPFnc" + std::to_string(n + 1), kBackup[n], "Select Backup Power Function", actions,
                          Element(&TQVmem::BackupPowerFunc, n)));
    // Status Backup comes last, so page 4 has 5+5+5+1 = 16 fields.
    f.push_back(Combo("cmbSBup", "&Status Backup", "Select Status Backup ( No Backup / Backup / Start Up )",
                      L(codes::StatusBackups()), Member(&TQVmem::StatusBackup)));
    Place(f, 0, f.size(), "4");
    return f;
}

}  // namespace

// Names of the bands the destination allows, in the order BandsForDestination gives them. The band
// combo's positions index this list.
std::vector<std::string> BandItems(int destination) {
    std::vector<std::string> names;
    for (int band : codes::BandsForDestination(destination)) names.push_back(codes::BandText(band));
    return names;
}

// The band combo's list for a document, taken from its current destination.
std::vector<std::string> BandItems(const TQVmem& doc) { return BandItems(doc.Destination); }

// Runs after a Common write. Only when ChannelStep has just changed to 0 are every channel's RX
// and TX frequencies, and the standby TX offset, snapped to the raster.
void SnapToNewStep(TQVmem& doc, const TQVmem& original) {
    // Any other change, including a change to a nonzero step, leaves the frequencies as they are.
    if (doc.ChannelStep == original.ChannelStep || doc.ChannelStep != 0) return;
    for (TChannel& ch : doc.Channels) {
        ch.RxFrequency = TDecimal::FromHertz(SnapHertz(doc, ch.RxFrequency.ToHertz()));
        ch.TxFrequency = TDecimal::FromHertz(SnapHertz(doc, ch.TxFrequency.ToHertz()));
    }
    // The snapped offset is also capped at kMaxStandbyOffsetHz before it is narrowed back to int.
    doc.StandbyTxOffset = static_cast<int>(std::min(SnapToRaster(doc.StandbyTxOffset, 0), kMaxStandbyOffsetHz));
}

// Tells the caller what to redraw after the Common editor: a band change hands over to
// LoadBandTemplate, a step change to 0 refreshes the grid, and anything else needs no refresh.
Refresh CommonFollowUp(TDocumentSession& session, const TQVmem& before, bool modifiedBefore) {
    TQVmem& doc = session.Doc;
    // The band test comes first, because loading a template replaces the whole document, step
    // included.
    if (doc.BandSelect != before.BandSelect)
        return LoadBandTemplate(session, before, modifiedBefore, doc.BandSelect, doc.Destination);
    if (doc.ChannelStep != before.ChannelStep && doc.ChannelStep == 0) {
        // The grid keeps its own copy of the channels. It is refreshed from the document in the
        // one case where SnapToNewStep moves frequencies.
        session.GridChannels = doc.Channels;
        return Refresh::Full;
    }
    // Any other Common change touches no channel data, so nothing beyond the editor needs
    // redrawing.
    return Refresh::None;
}

const EditorDef& CommonEditor() {
    // Built once on the first call and shared by every later caller.
    static const EditorDef def = [] {
        EditorDef d;
        d.key = "common";
        d.dialogClass = "TfrmCommon";
        d.caption = "Common";
        d.helpContext = help::kCommon;
        d.pages = {"1", "2", "3", "4"};
        // The pages are joined in order, so a field's index in d.fields counts from the first
        // field of page one across all four pages.
        for (auto page : {PageOne(), PageTwo(), PageThree(), PageFour()})
            d.fields.insert(d.fields.end(), page.begin(), page.end());
        // Hooks the frequency snapping to every write from this editor.
        d.afterWrite = SnapToNewStep;
        d.escAlwaysCancels = true;
        d.followUp = CommonFollowUp;
        return d;
    }();
    return def;
}

}  // namespace editors
