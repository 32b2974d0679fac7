/*
 * Each settings command in the table below is registered as a menu handler that builds its dialog
 * over the live document and runs it. What OK and the editor's follow-up change is then recorded
 * as one step under the dialog's caption. MakeEditorDialog uses the same table to build a dialog
 * without running it.
 */
#include "app/editor_commands.h"

#include <functional>
#include <memory>

#include "help/widgets/help_window.h"
#include "app/main_window.h"
#include "grid/channel_clipboard.h"
#include "grid/widgets/channel_grid.h"
#include "editors/widgets/common_dialog.h"
#include "editors/widgets/cwmes_dialog.h"
#include "editors/widgets/dealer_dialogs.h"
#include "editors/widgets/factory_dialogs.h"
#include "editors/widgets/mbank_dialog.h"
#include "editors/widgets/multitone_dialog.h"
#include "editors/widgets/pfkey_dialog.h"
#include "editors/widgets/pio_dialog.h"
#include "editors/widgets/scan_dialog.h"
#include "editors/widgets/signal_dialogs.h"

namespace {

using DialogMaker = std::function<std::unique_ptr<TEditorDialog>(TQVmem&, TAccessMode, QWidget*)>;

struct EditorCommand {
    Cmd command;
    DialogMaker make;
};

// Wraps a dialog's constructor so that every table entry has the same DialogMaker type.
template <class Dialog>
DialogMaker Maker() {
    return [](TQVmem& doc, TAccessMode mode, QWidget* parent) { return std::make_unique<Dialog>(doc, mode, parent); };
}

// One line per dialog that exists; the menu item of a missing one stays disabled.
const EditorCommand kEditorCommands[] = {
    {Cmd::Common, Maker<TfrmCommon>()},
    {Cmd::FunctionKey, Maker<TfrmPFKey>()},
    {Cmd::ProgrammableIo, Maker<TfrmPIO>()},
    {Cmd::CwMessage, Maker<TfrmCWMes>()},
    {Cmd::MultitoneTable, Maker<TfrmMultiTone>()},
    {Cmd::Scanning, Maker<TfrmScan>()},
    {Cmd::MessageBank, Maker<TfrmMBank>()},
    {Cmd::TwoTone, Maker<Tfrm2Tone>()},
    {Cmd::NsCtcss, Maker<TfrmNSCtcss>()},
    {Cmd::NsDcs, Maker<TfrmNSDcs>()},
    {Cmd::Compensation, Maker<TfrmComp>()},
    {Cmd::StandbyOffset, Maker<TfrmFreqOffset>()},
    {Cmd::Management, Maker<TfrmManage>()},
    {Cmd::Pll, Maker<TfrmPLL>()},
};

void RunEditorCommand(TfrmMain& window, const DialogMaker& make) {
    TDocumentSession& session = window.Session();
    // Copy taken before the dialog edits session.Doc in place; the follow-up compares against it.
    const TQVmem before = session.Doc;
    // The change is started before the dialog opens, so the recorded step spans both the dialog's
    // edits and the follow-up's.
    const ChangeStart start = session.StartChange();
    const bool modifiedBefore = session.Modified;
    const std::unique_ptr<TEditorDialog> dialog = make(session.Doc, window.AccessMode(), &window);
    QObject::connect(dialog.get(), &TEditorDialog::HelpRequested, &window, [](int context) { ShowHelpContext(context); });
    const auto& def = dialog->Session().Def();
    // Cancel ends here unless the editor's definition asks for its follow-up even then.
    if (!RunEditor(*dialog) && !def.followUpOnCancel) return;
    if (dialog->ChangedDocument()) window.SetModified();
    // Read before the follow-up: if OK set Modified and the follow-up cleared it (true, then
    // false), a template was loaded.
    const bool modifiedByOk = session.Modified;
    const auto& followUp = def.followUp;
    if (followUp && followUp(session, before, modifiedBefore) != editors::Refresh::None) {
        window.FullRefresh();
        // The grid committed again belongs to the same step.
        window.Grid()->FinishEdit();
        CommitGridChannels(session.GridChannels, session.Doc);
    }
    // OK and its follow-ups are one step. A band's template loaded after it leaves
    // the document as unmodified as a new one.
    const bool templateLoaded = modifiedByOk && !session.Modified;
    session.Record(def.caption, start, {}, templateLoaded ? StepEnd::Loaded : StepEnd::Modified);
}

}  // namespace

std::unique_ptr<TEditorDialog> MakeEditorDialog(Cmd command, TQVmem& doc, TAccessMode mode, QWidget* parent) {
    // Linear search; the first entry for command wins.
    for (const EditorCommand& c : kEditorCommands)
        if (c.command == command) return c.make(doc, mode, parent);
    return nullptr;
}

void InstallEditorCommands(TfrmMain& window) {
    for (const EditorCommand& c : kEditorCommands)
        window.SetCommandHandler(c.command, [&window, make = c.make] { RunEditorCommand(window, make); });
}
