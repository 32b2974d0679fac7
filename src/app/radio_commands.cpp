/*
 * Turns the main window's settings into a RadioLink and runs the clone dialog to read from or
 * write to the repeater, then moves what the dialog ends with into the document session. A read
 * replaces the session's document, image and grid channels, records one undo step marked as
 * loaded, and clears the file name. A write first runs the narrowband caution, which may narrow
 * channels and record its own undo step before anything is sent. The transfer goes ahead only when
 * the caution allows it and the dialog is accepted. InstallRadioCommands binds these to window
 * commands and refreshes the window after each change.
 */
#include "app/radio_commands.h"

#include <QAction>
#include <QMessageBox>

#include "help/help_contexts.h"
#include "help/widgets/help_window.h"
#include "app/compare_commands.h"
#include "app/main_window.h"
#include "compare/document_compare.h"
#include "session/app_session.h"
#include "link/clone.h"
#include "link/widgets/clone_dialog.h"
#include "link/widgets/config_dialog.h"
#include "model/narrowband.h"

namespace {

// Builds the dialog's job from the link plus the transfer mode, so reading and writing differ only
// in the mode passed.
CloneJob JobFor(int mode, const RadioLink& link) {
    CloneJob job;
    job.mode = mode;
    job.port = link.port;
    job.radioWait = link.radioWait;
    job.accessMode = link.accessMode;
    job.backupFolder = link.backupFolder;
    job.confirmWrite = link.confirmWrite;
    return job;
}

// Edit > Undo's names of what the radio commands change.
constexpr const char* kReadStepName = "Read from Radio";
constexpr const char* kNarrowStepName = "Narrow bandwidth";

// The session takes what the clone dialog ended with.
void TakeFromDialog(TDocumentSession& session, const TfrmClone& dialog) {
    // The grid copy is taken from the new document, so the grid shows what was read or written
    // rather than its earlier channels.
    session.Doc = dialog.Document();
    session.Image.Assign(dialog.Image());
    session.GridChannels = session.Doc.Channels;
}

}  // namespace

RadioLink RadioLinkOf(TfrmMain& window) {
    RadioLink link;
    link.port = window.ComPort().toStdString();
    link.radioWait = window.RadioWait();
    link.accessMode = static_cast<int>(window.AccessMode());
    link.confirmWrite = AskChangesToWrite;
    return link;
}

bool ReadFromRadio(TDocumentSession& session, const RadioLink& link, QWidget* parent) {
    TfrmClone dialog(JobFor(kCloneRead, link), parent);
    AddHelpKey(&dialog, help::kReadRadio);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The change starts only after the dialog is accepted, so a cancelled or failed read records
    // no undo step and leaves the session untouched.
    const ChangeStart before = session.StartChange();
    TakeFromDialog(session, dialog);
    // The document as the repeater holds it needs no save question; undo still goes back.
    session.Record(kReadStepName, before, {}, StepEnd::Loaded);
    session.CurrentFileName = kNoFileName;
    return true;
}

WriteOutcome WriteToRadio(TDocumentSession& session, const RadioLink& link, int narrowbandPhase, QWidget* parent,
                          const std::function<void()>& showNarrowed) {
    WriteOutcome outcome;
    // Taken before the caution runs, so the narrowing step records the document as it was before
    // any channel was narrowed.
    const ChangeStart before = session.StartChange();
    // The caution's text uses CRLF line ends, which become plain newlines for the box; the
    // callback answers true only when the user picks Yes.
    const NarrowbandOutcome caution = NarrowbandCaution(session.Doc, narrowbandPhase, [parent](const char* text) {
        QMessageBox box(QMessageBox::Warning, kNarrowbandCautionTitle, QString(text).replace("\r\n", "\n"),
                        QMessageBox::Yes | QMessageBox::No, parent);
        return box.exec() == QMessageBox::Yes;
    });
    if (caution.narrowed) {
        session.GridChannels = session.Doc.Channels;
        session.Record(kNarrowStepName, before);
        outcome.narrowed = true;
        if (showNarrowed) showNarrowed();
    }
    // When the caution stops the write, the outcome still reports any narrowing, which stays in
    // the document and in undo.
    if (!caution.write) return outcome;

    TfrmClone dialog(JobFor(kCloneWrite, link), parent);
    dialog.SetData(session.Doc, session.Image);
    AddHelpKey(&dialog, help::kWriteRadio);
    // A cancelled or failed transfer keeps any narrowed document but leaves written false.
    if (dialog.exec() != QDialog::Accepted) return outcome;
    // The image now carries the channel checksums (and a dealer's radio bytes).
    TakeFromDialog(session, dialog);
    outcome.written = true;
    return outcome;
}

std::string ConfigurePort(const std::string& port, QWidget* parent) {
    TfrmConfig dialog(port, parent);
    AddHelpKey(&dialog, help::kFileConfigure);
    // Cancel gives an empty string, which the Configure handler treats as keeping the current
    // port.
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.Port();
}

void InstallRadioCommands(TfrmMain& window) {
    window.SetCommandHandler(Cmd::Configure, [&window] {
        // With no port configured yet the dialog offers the programming cable.
        const std::string current = window.ComPortConfigured() ? window.ComPort().toStdString() : "";
        const std::string port = ConfigurePort(current, &window);
        if (!port.empty()) window.SetComPort(QString::fromStdString(port));
    });
    window.SetCommandHandler(Cmd::ReadRadio, [&window] {
        if (ReadFromRadio(window.Session(), RadioLinkOf(window), &window)) window.FullRefresh();
    });
    window.SetCommandHandler(Cmd::WriteRadio, [&window] {
        // Narrowed channels show before the transfer, and stay when nothing is written.
        const WriteOutcome outcome = WriteToRadio(window.Session(), RadioLinkOf(window), window.NarrowbandPhase(), &window,
                                                  [&window] { window.FullRefresh(); });
        // The window was already refreshed through showNarrowed if channels were narrowed; this
        // refresh covers the image the dialog returned.
        if (!outcome.written) return;
        window.FullRefresh();
        // A repeater that acknowledged every block may still hold something else.
        QAction* check = window.Action(Cmd::CompareRadio);
        QMessageBox ask(QMessageBox::Question, QString::fromLatin1(kNarrowbandCautionTitle),
                        QString::fromLatin1(compare::kCompareNowQuestion), QMessageBox::Yes | QMessageBox::No, &window);
        // The compare question is built either way but shown only while the compare action is
        // enabled; Yes runs that action as if chosen from the menu.
        if (check->isEnabled() && ask.exec() == QMessageBox::Yes) check->trigger();
    });
}
