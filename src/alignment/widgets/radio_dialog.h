#pragma once
#include <QDialog>

#include "link/clone_events.h"

class QLabel;
class QProgressBar;
class QPushButton;
class TAlignLink;
class TMap72;
class TQVmem;

// The alignment's link dialog: shows the read's progress while the alignment
// link enters alignment on this thread, and offers Cancel. The contents of the
// window it belongs to are disabled meanwhile; every wait lets window messages through.
class TfrmRadio : public QDialog, public TCloneEvents {
    Q_OBJECT
public:
    explicit TfrmRadio(QWidget* parent = nullptr);

    // Shows the dialog, enters alignment and closes again: the LinkResult. The
    // contents of the window given (the main window) are disabled meanwhile; the
    // windows it owns, this dialog among them, stay usable.
    int Enter(TAlignLink& link, TQVmem& doc, TMap72& image, QWidget* disabled);

    QProgressBar* progressBar() const { return progress_; }
    QPushButton* btnCancel() const { return cancel_; }

public slots:
    void reject() override;  // Esc and Cancel ask the link to stop

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ProgressReset() override;
    void ProgressStep() override;
    void ProgressMax() override;
    void DisableCancel() override;
    void ShowMessage(const CloneMessage& message) override;
    bool AskYesNo(const CloneMessage& message) override;

    TAlignLink* link_ = nullptr;
    QLabel* message_;
    QProgressBar* progress_;
    QPushButton* cancel_;
};
