// The CW message editor (TfrmCWMes): eight messages, the backup message and how they are keyed.
#include <string>

#include "help/help_contexts.h"
#include "editors/cw_rules.h"
#include "editors/editor_registry.h"
#include "model/code_tables.h"

namespace editors {
namespace {

// The eight numbered message fields and the backup field all get the same key filter, normaliser,
// typing limit, width and help topic here, so changing a line changes all nine together.
EditorField Message(std::string control, std::string label, std::string hint, Binding binding) {
    EditorField f = Text(std::move(control), std::move(label), std::move(hint), std::move(binding));
    f.textFilter = cw::MessageKey;
    f.normalise = cw::MessageText;
    f.maxLength = cw::kTypedLength;
    f.widestText = cw::WidestMessage();
    f.helpContext = help::kCwMessageText;
    return f;
}

// Each binding captures n by value, so every slot keeps its own index after the loop moves on.
// Load leaves the number at 0 and carries only the text.
Binding MessageSlot(std::size_t n) {
    return {[n](const TQVmem& d) { return FieldValue{0, d.CwMessage[n]}; },
            [n](TQVmem& d, const FieldValue& v) { d.CwMessage[n] = v.text; }};
}

// Speed, tone and delay: digits only; text that is not a whole number is the minimum.
constexpr WholeOptions kTypedNumber{.dropNonDigits = false};
// Frequency and delay move in tens, as their hints say ("400-2000Hz Step 10Hz", "0-3000ms step
// 10ms"). Like speed, their text keeps non-digit characters rather than dropping them.
constexpr WholeOptions kTensOf{.step = 10, .dropNonDigits = false};
// Two typed characters are enough for the largest speed, 50 WPM.
constexpr int kSpeedDigits = 2;

}  // namespace

// The table is built once, on the first call, and lives for the rest of the program. Its fields
// come in tab order: messages 1 to 8, backup, speed, modulation frequency, delay, sub audio.
const EditorDef& CwMesEditor() {
    static const EditorDef def = [] {
        EditorDef d = Editor("cwmes", "TfrmCWMes", "CW Message Parameters", help::kCwMessage);
        for (std::size_t n = 0; n < cw::kMessageCount; ++n) {
            // Numbers start at 1 for the user: slot n = 0 gets control "edtMes1", label "Message
            // &1" and hint "Edit CW Message 1".
            const std::string number = std::to_string(n + 1);
            d.fields.push_back(Message("edtMes" + number, "Message &" + number, "Edit CW Message " + number,
                                       MessageSlot(n)));
        }
        d.fields.push_back(Message("edtMesBp", "Message on &Backup", "Edit CW Message on Backup",
                                   TextMember(&TQVmem::CwMessageOnBackup)));
        EditorField speed = Value("edtCWSpd", "CW Message &Speed", "Edit CW Message Speed (5-50WPM step 1WPM)",
                                  WholeValue(5, 50, "WPM", kTypedNumber), Member(&TQVmem::CwMessageSpeed));
        speed.maxLength = kSpeedDigits;
        speed.helpContext = help::kCwMessageSpeed;
        d.fields.push_back(speed);
        d.fields.push_back(Value("edtMFreq", "Mod. &Frequency", "Edit Mod. Frequency (400-2000Hz Step 10Hz)",
                                 WholeValue(400, 2000, "Hz", kTensOf), Member(&TQVmem::CwModulationFrequency)));
        d.fields.back().helpContext = help::kCwModFrequency;
        d.fields.push_back(Value("edtMDTm", "Mod. &Delay Time", "Edit Mod. Delay Time (0-3000ms step 10ms)",
                                 WholeValue(0, 3000, "msec", kTensOf), Member(&TQVmem::CwModulationDelay)));
        d.fields.back().helpContext = help::kCwModDelay;
        // The items are copied from the code table. The combo's value is the item index, which
        // Member stores as is in TxWithSubAudio.
        const auto& disableEnable = codes::DisableEnable();
        d.fields.push_back(Combo("cmbTSA", "&TX with Sub Audio", "Select Tx with Sub Audio",
                                 {disableEnable.begin(), disableEnable.end()}, Member(&TQVmem::TxWithSubAudio)));
        d.fields.back().helpContext = help::kCwSubAudio;
        return d;
    }();
    return def;
}

}  // namespace editors
