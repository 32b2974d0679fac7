/*
 * Compares the session's document with a file or with the radio and shows the differences in the
 * compare dialog; it also lets the user confirm the changes before a write. The document side is
 * the session image with the document encoded onto a copy. The radio side comes from a read clone
 * dialog, and the file side from OpenDataFile. InstallCompareCommands binds both compare commands
 * to the main window, with a path prompt the caller may replace.
 */
#include "app/compare_commands.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "app/main_prompts.h"
#include "app/main_window.h"
#include "app/radio_commands.h"
#include "compare/widgets/compare_dialog.h"
#include "files/data_file.h"
#include "help/help_contexts.h"
#include "help/widgets/help_window.h"
#include "link/clone.h"
#include "link/clone_protocol.h"
#include "link/widgets/clone_dialog.h"
#include "model/narrowband.h"

namespace {

// The image a save or a write of the session's document starts from.
TMap72 DocumentImage(const TDocumentSession& session) {
    // The session's image is copied, so encoding the document leaves the session untouched.
    TMap72 image = session.Image;
    image.Encode(session.Doc);
    return image;
}

void Show(std::vector<compare::Difference> differences, CompareDialogText text, int helpContext, QWidget* parent) {
    TfrmCompare dialog(std::move(differences), std::move(text), parent);
    AddHelpKey(&dialog, helpContext);
    dialog.exec();
}

}  // namespace

// Only accepting the dialog lets the write go ahead. Any other close shows the "nothing written"
// notice and returns false.
bool AskChangesToWrite(const TMap& held, const TMap& written, QWidget* parent) {
    TfrmCompare dialog(compare::CompareImages(held, written), ChangesToWriteText(), parent);
    AddHelpKey(&dialog, help::kWriteRadio);
    if (dialog.exec() == QDialog::Accepted) return true;
    ShowCloneMessage(parent, {compare::kNothingWrittenText, kNarrowbandCautionTitle, CloneMessage::Icon::None});
    return false;
}

bool CompareWithRadio(const TDocumentSession& session, const RadioLink& link, QWidget* parent) {
    CloneJob job;
    job.mode = kCloneRead;
    job.port = link.port;
    job.radioWait = link.radioWait;
    job.backupFolder = link.backupFolder;
    TfrmClone reading(job, parent);
    AddHelpKey(&reading, help::kRadioCompare);
    // A cancelled or failed read returns false, and no comparison is shown.
    if (reading.exec() != QDialog::Accepted) return false;
    const TMap& held = reading.Image();
    // The read image is compared with what the radio would hold after writing the document with
    // this access mode, not with the raw document image.
    const TMap written = clone_protocol::ImageAfterWrite(held, DocumentImage(session), link.accessMode);
    Show(compare::CompareImages(held, written), RadioComparisonText(), help::kRadioCompare, parent);
    return true;
}

void CompareWithFile(const TDocumentSession& session, const std::string& path, QWidget* parent) {
    TQVmem doc;
    TMap72 image;
    // A file that cannot be opened shows its error, with CRLF turned into LF, and nothing is
    // compared.
    if (const FileResult opened = OpenDataFile(path, doc, image); !opened) {
        ShowErrorBox(parent, QString::fromStdString(opened.message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return;
    }
    const QString name = QFileInfo(QString::fromStdString(path)).fileName();
    Show(compare::CompareImages(DocumentImage(session), image), FileComparisonText(name), help::kFileCompare, parent);
}

void InstallCompareCommands(TfrmMain& window, AskComparePath askPath) {
    // Without a prompt given, a file dialog is used, opening in the session's current folder and
    // showing .Q72 files.
    if (!askPath)
        askPath = [&window](const std::string& folder) {
            return QFileDialog::getOpenFileName(&window, QStringLiteral("Compare with File"),
                                                QString::fromStdString(folder), QStringLiteral("Q72 Files(*.Q72)"))
                .toStdString();
        };
    window.SetCommandHandler(Cmd::CompareFile, [&window, askPath] {
        const std::string path = askPath(window.Session().CurrentFolder);
        // An empty path, as from a cancelled dialog, compares nothing.
        if (!path.empty()) CompareWithFile(window.Session(), path, &window);
    });
    window.SetCommandHandler(Cmd::CompareRadio,
                             [&window] { CompareWithRadio(window.Session(), RadioLinkOf(window), &window); });
}
