/*
 * Registers the Alignment command handler. It gathers port, wait, access mode and the grid's
 * channel into an AlignmentJob and runs the alignment dialog modally on the session. It then
 * records the changes as an "Alignment" step and refreshes the window.
 */
#include "app/alignment_command.h"

#include "alignment/widgets/alignment_dialog.h"
#include "grid/widgets/channel_grid.h"
#include "help/help_contexts.h"
#include "help/widgets/help_window.h"
#include "app/main_window.h"

void InstallAlignmentCommand(TfrmMain& window) {
    window.SetCommandHandler(Cmd::Alignment, [&window] {
        AlignmentJob job;
        job.port = window.ComPort().toStdString();
        job.radioWait = window.RadioWait();
        job.accessMode = static_cast<int>(window.AccessMode());
        // With no grid, alignment starts on channel 1.
        job.channel = window.Grid() ? window.Grid()->CurrentChannel() : 1;
        job.helpContext = help::kAlignment;
        TDocumentSession& session = window.Session();
        ChangeStart before = session.StartChange();
        TfrmAlignment dialog(session, job, &window);
        // The repeater's document taken at the start is a step of its own, as a read is.
        dialog.MainReplaced = [&window, &session, &before] {
            session.Record("Read for Alignment", before, {}, StepEnd::Loaded);
            before = session.StartChange();
            window.FullRefresh();
        };
        QObject::connect(&dialog, &TfrmAlignment::HelpRequested, &window, [](int context) { ShowHelpContext(context); });
        dialog.exec();
        // The grid's channels are copied back from the document, which the dialog may have
        // changed.
        window.GridChannels() = window.Document().Channels;
        session.Record("Alignment", before);
        window.FullRefresh();
    });
}
