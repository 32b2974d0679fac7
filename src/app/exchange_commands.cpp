/*
 * Import reads a CSV channel list chosen in an open dialog. When the list differs from the
 * document, it replaces only the document's channels in one change named after the command, then
 * refreshes the window. Export writes the document's channels in the format picked by the save
 * dialog's filter. After a successful save, it lists any notes about what that format could not
 * hold. Both dialogs start in the document's folder.
 */
#include "app/exchange_commands.h"

#include <QFileInfo>
#include <QMessageBox>

#include "app/main_prompts.h"
#include "app/main_window.h"
#include "exchange/channel_exchange.h"
#include "files/safe_files.h"

namespace {

using exchange::Format;

// The export dialog's two formats; the import takes either, as its heading row says.
QString FilterOf(Format format) {
    // Built the same way for the dialog and for the comparison with its selected filter, so both
    // strings match exactly.
    return QString::fromLatin1(exchange::FormatName(format)) + QStringLiteral(" (*.csv)");
}
const QString kListFilter = QStringLiteral("Channel lists, QV72 or CHIRP (*.csv *.CSV);;All files (*)");
const QString kImportCaption = QStringLiteral("Import Channels");
const QString kExportCaption = QStringLiteral("Export Channels");

QString Lines(const std::string& text) {
    // Turns CRLF line ends into single newlines for message boxes.
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A path from the dialog, or "" when it was cancelled.
QString ChoosePath(TDataFileDialog& dialog) {
    // A dialog accepted with no file selected counts as cancelled too.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

// Lists are kept beside the document they come from: its folder, or the last one
// used while it has no file.
QString ListFolder(const TDocumentSession& s) {
    if (s.CurrentFileName == kNoFileName) return QString::fromStdString(s.CurrentFolder);
    // The folder ends with a slash so a base name can be appended directly.
    return QFileInfo(QString::fromStdString(s.CurrentFileName)).absolutePath() + QLatin1Char('/');
}

// The document's file name with the list's extension.
QString SuggestedListPath(const TDocumentSession& s) {
    // completeBaseName drops only the last suffix: "/r/site.a.dat" gives "site.a", so the
    // suggestion is "/r/site.a.csv".
    const QString base = s.CurrentFileName == kNoFileName
                             ? QStringLiteral("channels")
                             : QFileInfo(QString::fromStdString(s.CurrentFileName)).completeBaseName();
    return ListFolder(s) + base + QStringLiteral(".csv");
}

void ExportChannels(TfrmMain& window) {
    const QString filters = FilterOf(Format::Qv72) + QStringLiteral(";;") + FilterOf(Format::Chirp);
    TDataFileDialog dialog(&window, kExportCaption, {}, filters);
    dialog.setObjectName(QStringLiteral("dlgExportChannels"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(SuggestedListPath(window.Session()));
    const QString path = ChoosePath(dialog);
    if (path.isEmpty()) return;
    // Any filter other than CHIRP's, including the QV72 one, exports in QV72 columns.
    const Format format = dialog.selectedNameFilter() == FilterOf(Format::Chirp) ? Format::Chirp : Format::Qv72;
    const exchange::ExportResult exported = exchange::ExportChannels(window.Document(), format);
    const auto* bytes = reinterpret_cast<const uint8_t*>(exported.text.data());
    if (const FileResult saved = SaveFileBytes(path.toStdString(), {bytes, exported.text.size()}); !saved) {
        ShowErrorBox(&window, Lines(saved.message));
        return;
    }
    // Reached only after a successful save; without notes nothing more is shown.
    if (exported.notes.empty()) return;
    QString text = QStringLiteral("The channels are written to %1. "
                                  "CHIRP's columns cannot hold every channel as the repeater has it:")
                       .arg(QFileInfo(path).fileName());
    for (const std::string& note : exported.notes) text += QStringLiteral("\n\n") + QString::fromStdString(note);
    QMessageBox box(QMessageBox::Information, kExportCaption, text, QMessageBox::Ok, &window);
    box.exec();
}

// Rows past channel 32: Yes takes channels 1-32 and leaves those rows out.
bool TakeFirstChannels(TfrmMain& window, const exchange::ImportResult& refused) {
    QMessageBox box(QMessageBox::Question, kImportCaption,
                    Lines(refused.message) + QStringLiteral("\n\nImport channels 1-32 and leave those rows out?"),
                    QMessageBox::Yes | QMessageBox::No, &window);
    // No is the default, so Enter imports nothing.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void ImportChannels(TfrmMain& window) {
    TDataFileDialog dialog(&window, kImportCaption, ListFolder(window.Session()), kListFilter);
    dialog.setObjectName(QStringLiteral("dlgImportChannels"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString path = ChoosePath(dialog);
    if (path.isEmpty()) return;
    TDocumentSession& session = window.Session();
    exchange::ImportResult imported = exchange::ImportChannelFile(path.toStdString(), session.Doc);
    // Only a refusal over extra rows is offered a retry; any other failure goes straight to the
    // error box.
    if (!imported.ok && imported.extraRows > 0) {
        if (!TakeFirstChannels(window, imported)) return;
        // The file is read again with the extra rows skipped; this second attempt can still fail
        // and reach the error below.
        imported = exchange::ImportChannelFile(path.toStdString(), session.Doc, {.skipExtra = true});
    }
    if (!imported.ok) {
        ShowErrorBox(&window, QFileInfo(path).fileName() + QStringLiteral(": ") + Lines(imported.message) +
                                  QStringLiteral("\nNothing was imported."));
        return;
    }
    // An import identical to the document returns without recording a change.
    if (!imported.changed) return;
    // Only the channels are replaced; the rest of the document is kept from the current one.
    TQVmem changed = session.Doc;
    changed.Channels = imported.channels;
    session.ChangeDocument(kImportCaption.toStdString(), changed);
    window.FullRefresh();
}

}  // namespace

void InstallExchangeCommands(TfrmMain& window) {
    window.SetCommandHandler(Cmd::ImportChannels, [&window] { ImportChannels(window); });
    window.SetCommandHandler(Cmd::ExportChannels, [&window] { ExportChannels(window); });
}
