// The Factory menu's editors as field tables.
#include "editors/factory_fields.h"

#include <cctype>

#include "help/help_contexts.h"
#include "editors/band_template.h"
#include "editors/common_fields.h"
#include "editors/editor_registry.h"
#include "editors/editor_session.h"
#include "session/app_session.h"
#include "files/text_rules.h"
#include "model/code_tables.h"

namespace editors {

namespace {

// Exact stored length of a serial number; also the serial field's maxLength.
constexpr std::size_t kSerialLength = 8;
constexpr const char* kFrequencyTypeControl = "cmbFType";
constexpr const char* kDestinationControl = "cmbDest";
constexpr int kMaxAdjustedWatts = 99;
constexpr double kMaxReferenceMhz = 99.99;
// Decimals shown, and the factor handed to Scaled, for the PLL frequency fields.
constexpr int kMhzDecimals = 6;
constexpr double kHzPerMhz = 1000000;

// Reads count characters from first as a decimal number, e.g. "0042" gives 42, and returns false
// at the first non-digit. The caller must keep first + count within text.
bool Digits(const std::string& text, std::size_t first, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// Frequency type: a name from the destination's band list, stored as the band-table number.
EditorField FrequencyTypeField() {
    // Created with no items: the list comes from itemsIn, the band names for the destination
    // field's current index, so it changes whenever the destination does.
    EditorField f = Combo(kFrequencyTypeControl, "&Frequency Type", "Select Frequency Type", {}, {});
    f.itemsIn = [](const EditorSession& s) { return BandItems(s.Index(kDestinationControl)); };
    // Load gives only the band text; the session's FollowItems turns it into the index within the
    // destination's list.
    f.binding.load = [](const TQVmem& d) { return FieldValue{0, codes::BandText(d.FrequencyType)}; };
    f.binding.store = [](TQVmem& d, const FieldValue& v) {
        const int band = codes::BandIndex(v.text);
        // A band text that BandIndex does not know is stored as 0.
        d.FrequencyType = band < 0 ? 0 : band;
    };
    // Always asks the band question; Choose calls this only when the value actually changes.
    f.confirm = [](const EditorSession&, const FieldValue&) { return std::string(kBandQuestion); };
    return f;
}

EditorField Watts(const char* control, const char* label, const char* hint, int TQVmem::*member) {
    return Value(control, label, hint, WholeValue(0, kMaxAdjustedWatts, "W", {.invalid = WholeInvalid::Zero}),
                 Member(member));
}

EditorField Megahertz(const char* control, const char* label, const char* hint, int TQVmem::*member) {
    return Value(control, label, hint, DecimalValue(0, kMaxReferenceMhz, kMhzDecimals, "MHz"),
                 Scaled(member, kHzPerMhz, kMhzDecimals));
}

}  // namespace

std::string StoredSerialNumber(const std::string& text) {
    // "1B010001" is kept. "1O010001" (letter O), "1B000001" (lot 00), "1B010000" (number 0000) and
    // any text not 8 long become the blank serial. The length test comes first, so every index
    // read below is in range.
    if (text.size() != kSerialLength) return kBlankSerialNumber;
    const char letter = text[1];
    int first = 0, lot = 0, number = 0;
    const bool kept = Digits(text, 0, 1, first) && letter >= 'B' && letter <= 'S' && letter != 'O' &&
                      letter != 'P' && Digits(text, 2, 2, lot) && lot >= 1 && Digits(text, 4, 4, number) &&
                      number >= 1;
    return kept ? text : kBlankSerialNumber;
}

Refresh ManageFollowUp(TDocumentSession& session, const TQVmem& before, bool modifiedBefore) {
    TQVmem& doc = session.Doc;
    // Neither band key changed, so only a serial number change needs the full redraw.
    if (doc.FrequencyType == before.FrequencyType && doc.Destination == before.Destination)
        return doc.SerialNumber == before.SerialNumber ? Refresh::None : Refresh::Full;
    // The values as the user entered them are kept aside, because the template load works on this
    // same document.
    const TQVmem typed = doc;
    const Refresh refresh = LoadBandTemplate(session, before, modifiedBefore, doc.FrequencyType, doc.Destination);
    // What else the same OK changed (serial number, power type, powers) goes on top of the template.
    for (const EditorField& f : ManageEditor().fields) {
        if (f.control == kFrequencyTypeControl || f.control == kDestinationControl) continue;
        // Each remaining Manage field is reapplied only when the user changed it (it differs from
        // before) and the template did not already give that value.
        const FieldValue value = f.binding.load(typed);
        if (value == f.binding.load(before) || value == f.binding.load(doc)) continue;
        f.binding.store(doc, value);
        // Reapplied values leave the session unsaved.
        session.Modified = true;
    }
    return refresh;
}

const EditorDef& ManageEditor() {
    // Built once on first call; the editor opens only in Factory mode or a mode ranked above it.
    static const EditorDef def = [] {
        EditorDef d;
        d.key = "manage";
        d.dialogClass = "TfrmManage";
        d.caption = "Product Management Parameters";
        d.helpContext = help::kManagement;
        d.mode = TAccessMode::Factory;
        EditorField serial = Text("edtSNumber", "&Serial Number", "Edit Serial Number", {});
        serial.textFilter = keys::AlnumKey;
        serial.maxLength = static_cast<int>(kSerialLength);
        serial.binding.load = [](const TQVmem& d) { return FieldValue{0, d.SerialNumber}; };
        serial.binding.store = [](TQVmem& d, const FieldValue& v) { d.SerialNumber = StoredSerialNumber(v.text); };
        // The serial number can be edited in any mode other than Normal.
        serial.enabled = [](const EditorSession& s) { return s.Mode() != TAccessMode::Normal; };
        const auto destinations = codes::Destinations();
        EditorField destination = Combo(kDestinationControl, "&Destination", "Select Destination",
                                        {destinations.begin(), destinations.end()}, Member(&TQVmem::Destination));
        destination.confirm = [](const EditorSession&, const FieldValue&) { return std::string(kBandQuestion); };
        EditorField powerType = Combo("cmbTPType", "&TX Power Type", "Select TX Power Type", {},
                                      Member(&TQVmem::TxPowerType));
        // The 100W type is offered only when the document has PaUnit100W set to 1.
        powerType.itemsFor = [](const TQVmem& doc) {
            const auto types = codes::TxPowerTypes();
            std::vector<std::string> items(types.begin(), types.end());
            if (doc.PaUnit100W == 1) items.push_back(kTxPower100W);
            return items;
        };
        d.fields = {
            std::move(serial),
            FrequencyTypeField(),
            std::move(destination),
            std::move(powerType),
            Watts("edtATPowH", "Adjusted TX Power  (&High)", "Edit Adjust TX Power High", &TQVmem::AdjustedTxPowerHigh),
            Watts("edtATPowM", "(&Mid)", "Edit Adjust TX Power Mid", &TQVmem::AdjustedTxPowerMid),
            Watts("edtATPowL", "(&Low)", "Edit Adjust TX Power Low", &TQVmem::AdjustedTxPowerLow),
        };
        d.followUp = ManageFollowUp;
        return d;
    }();
    return def;
}

const EditorDef& PllEditor() {
    // Three MHz fields sharing the 0..99.99 range, six decimals and the same scaling; Factory mode
    // required.
    static const EditorDef def = [] {
        EditorDef d;
        d.key = "pll";
        d.dialogClass = "TfrmPLL";
        d.caption = "PLL Setting Parameters";
        d.helpContext = help::kPll;
        d.mode = TAccessMode::Factory;
        d.fields = {
            Megahertz("edtTRFreq", "&TX Reference Frequency", "Edit TX Reference Frequency",
                      &TQVmem::TxReferenceFrequency),
            Megahertz("edtRRFreq", "&RX Reference Frequency", "Edit RX Reference Frequency",
                      &TQVmem::RxReferenceFrequency),
            Megahertz("edtIFreq", "&IF Frequency", "Edit IF Frequency", &TQVmem::IfFrequency),
        };
        return d;
    }();
    return def;
}

}  // namespace editors
