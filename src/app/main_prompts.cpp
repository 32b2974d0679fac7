/*
 * Answers the document session's questions with Qt message boxes and file dialogs. TWidgetPrompts
 * passes open and save requests to AskPath, which runs a TDataFileDialog; that dialog's accept
 * refuses a save target whenever SaveTargetRefusal gives a reason. Errors go to ShowErrorBox at
 * once, or, while held, wait in a queue until ReleaseErrors shows them as boxes or prints them to
 * stderr.
 */
#include "app/main_prompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace {

// Turns each CR LF pair into a single line feed.
QString Lines(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

constexpr const char* kDataFilter = "Q72 Files(*.Q72)";
constexpr const char* kDataExtension = "Q72";

std::string AskPath(QWidget* owner, const std::string& folder, bool save) {
    TDataFileDialog dialog(owner, save ? QStringLiteral("Save As") : QStringLiteral("Open"),
                           QString::fromStdString(folder), QString::fromLatin1(kDataFilter));
    dialog.setDefaultSuffix(QString::fromLatin1(kDataExtension));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // An empty string means the user cancelled or chose nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace

void TDataFileDialog::accept() {
    const QStringList chosen = selectedFiles();
    // A folder name only opens the folder.
    if (!chosen.isEmpty() && fileMode() == AnyFile && !QFileInfo(chosen.front()).isDir()) {
        // The chosen names already carry the default extension.
        const std::string refusal = SaveTargetRefusal(chosen.front().toStdString());
        // A refusal keeps the dialog open by returning without calling the base accept.
        if (!refusal.empty()) {
            ShowErrorBox(this, Lines(refusal));
            return;
        }
    }
    QFileDialog::accept();
}

SaveAnswer AskSaveQuestion(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), QString::fromLatin1(kSaveQuestion),
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Closing the box must cancel, not answer No: a hidden Cancel takes Esc and the close button.
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->hide();
    box.setEscapeButton(cancel);
    box.setDefaultButton(QMessageBox::Yes);
    box.exec();
    // Esc and the close button report the hidden Cancel, which falls through to
    // SaveAnswer::Cancel.
    if (box.clickedButton() == box.button(QMessageBox::Yes)) return SaveAnswer::Yes;
    if (box.clickedButton() == box.button(QMessageBox::No)) return SaveAnswer::No;
    return SaveAnswer::Cancel;
}

void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), message, QMessageBox::Ok, parent);
    box.exec();
}

SaveAnswer TWidgetPrompts::AskSaveFile() { return AskSaveQuestion(owner_); }

std::string TWidgetPrompts::AskOpenPath(const std::string& initialFolder) { return AskPath(owner_, initialFolder, false); }

std::string TWidgetPrompts::AskSavePath(const std::string& initialFolder) { return AskPath(owner_, initialFolder, true); }

void TWidgetPrompts::ShowError(const std::string& message) {
    // While held, messages wait in the order they arrived, already converted to line feeds.
    if (hold_) {
        held_ << Lines(message);
        return;
    }
    ShowErrorBox(owner_, Lines(message));
}

void TWidgetPrompts::ReleaseErrors(bool toConsole) {
    // Clears the hold first and empties the queue, so a second call has nothing to show and later
    // errors appear at once.
    hold_ = false;
    const QStringList errors = std::exchange(held_, {});
    for (const QString& e : errors) {
        if (toConsole)
            std::fprintf(stderr, "qv72: %s\n", qPrintable(e));
        else
            ShowErrorBox(owner_, e);
    }
}
