#pragma once
#include <QFileDialog>
#include <QStringList>

#include "session/app_session.h"

class QWidget;

// The save question: Yes, No, or Cancel when the box is closed.
SaveAnswer AskSaveQuestion(QWidget* parent);
// An error message box with an OK button ("\r\n" starts a new line).
void ShowErrorBox(QWidget* parent, const QString& message);

// The window's open and save dialogs. In save mode it stays open on a read-only
// file or folder, so the user can choose again there.
class TDataFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    void accept() override;
};

// The document commands' questions, answered with message boxes and file dialogs.
// Errors raised before the window is shown wait until it is (HoldErrors).
class TWidgetPrompts : public SessionPrompts {
public:
    explicit TWidgetPrompts(QWidget* owner) : owner_(owner) {}

    SaveAnswer AskSaveFile() override;
    std::string AskOpenPath(const std::string& initialFolder) override;
    std::string AskSavePath(const std::string& initialFolder) override;
    void ShowError(const std::string& message) override;

    void HoldErrors(bool hold) { hold_ = hold; }
    // Shows the held errors, as message boxes or, with toConsole, on stderr.
    void ReleaseErrors(bool toConsole);

private:
    QWidget* owner_;
    bool hold_ = false;
    QStringList held_;
};
