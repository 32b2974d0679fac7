// The scanning editor (TfrmScan): priority, look-back, revert and delay settings.
#include <string>

#include "help/help_contexts.h"
#include "editors/editor_registry.h"
#include "editors/editor_session.h"
#include "editors/scan_rules.h"
#include "model/code_tables.h"

namespace editors {
namespace {

// Copies a code table of C strings into the item list that Combo takes.
std::vector<std::string> L(std::span<const char* const> table) { return {table.begin(), table.end()}; }

// A combo bound to the int member through Member, with Enter opening its list and its own help
// topic.
EditorField ListField(std::string control, std::string label, std::string hint, std::vector<std::string> items,
                      int TQVmem::*member, int helpContext) {
    EditorField f = Combo(std::move(control), std::move(label), std::move(hint), std::move(items), Member(member));
    f.enterOpensList = true;
    f.helpContext = helpContext;
    return f;
}

// The box shows the stored tenths as "2.5 sec"; a time that is no item shows none and is kept.
EditorField DelayField(std::string control, std::string label, std::string hint, int TQVmem::*member,
                       int helpContext) {
    EditorField f =
        ListField(std::move(control), std::move(label), std::move(hint), scan::DelayItems(), member, helpContext);
    // Loads the index of the item whose text matches the stored tenths: 25 tenths finds "2.5 sec",
    // item 4, and -1 shows no selection.
    f.binding.load = [member](const TQVmem& d) { return FieldValue{static_cast<double>(scan::DelayItemIndex(d.*member)), {}}; };
    f.binding.store = [member](TQVmem& d, const FieldValue& v) {
        const auto items = scan::DelayItems();
        // The chosen item's text is parsed back to tenths, so item 19, "10.0 sec", stores 100.
        if (v.number >= 0) d.*member = scan::DelayTenths(items[static_cast<std::size_t>(v.number)]);
    };
    return f;
}

EditorField LookBack(std::string control, std::string label, std::string hint, int TQVmem::*member) {
    // The field shows seconds with one decimal in 0.5-10.0, and the member holds them scaled by
    // ten, so 2.5 sec is held as 25.
    constexpr double kTenths = 10;
    EditorField f = Value(std::move(control), std::move(label), std::move(hint), DecimalValue(0.5, 10.0, 1, "sec"),
                          Scaled(member, kTenths, 1));
    f.helpContext = help::kScanLookBack;
    return f;
}

}  // namespace

const EditorDef& ScanEditor() {
    static const EditorDef def = [] {
        EditorDef d = Editor("scan", "TfrmScan", "Scanning Parameters", help::kScanning);
        // The repeater counts channels from 0; the field shows them from 1.
        EditorField channel = Value("edtPChan", "Priority &Channel", "Edit Priority Channel",
                                    WholeValue(scan::kFirstChannel, scan::kLastChannel, "CH"), {});
        // Replaces the empty binding with an offset of one each way: a shown 1 stores 0 and a
        // shown 32 stores 31.
        channel.binding = {
            [](const TQVmem& doc) { return FieldValue{static_cast<double>(doc.PriorityChannel + 1), {}}; },
            [](TQVmem& doc, const FieldValue& v) { doc.PriorityChannel = static_cast<int>(v.number) - 1; }};
        // The channel is editable only while the Priority box, read from the session, shows the
        // fixed type (index 1).
        channel.enabled = [](const EditorSession& s) { return scan::PriorityChannelEnabled(s.Index("cmbPri")); };
        channel.helpContext = help::kScanPriorityChannel;
        d.fields = {
            ListField("cmbPri", "&Priority", "Select Priority Type", L(codes::PriorityModes()), &TQVmem::PriorityMode,
                      help::kScanPriority),
            channel,
            LookBack("edtLBTA", "Look Back Time &A", "Edit Look Back Time A", &TQVmem::LookBackTimeA),
            LookBack("edtLBTB", "Look Back Time &B", "Edit Look Back Time B", &TQVmem::LookBackTimeB),
            // This box names item 4 "Priority Channel", where the shared text table says "Primary Channel".
            ListField("cmbRChan", "&Revert Channel", "Select Revert Channel",
                      {"Last Called", "Last Used", "Selected", "Selected+Talkback", "Priority Channel",
                       "Priority+Talkback"},
                      &TQVmem::RevertChannel, help::kScanRevert),
            DelayField("cmbDODT", "&Drop Out Delay Time", "Select Drop Out Delay Time", &TQVmem::DropOutDelayTime,
                       help::kScanDropOut),
            DelayField("cmbTDTm", "&TX Dwell Time", "Select TX Dwell Time", &TQVmem::TxDwellTime,
                       help::kScanDwell),
            ListField("cmbOHScn", "&Off Hook Scan", "Select Off Hook Scan", L(codes::DisableEnable()),
                      &TQVmem::OffHookScan, help::kScanOffHook),
        };
        return d;
    }();
    // The static local is built on the first call, and every later call returns that same
    // definition.
    return def;
}

}  // namespace editors
