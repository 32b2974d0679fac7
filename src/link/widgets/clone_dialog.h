#pragma once
// link/widgets/: the clone dialog (TfrmClone) and the port dialog (TfrmConfig).
#include <QDialog>
#include <memory>
#include <string>

#include "image/map72.h"
#include "link/clone_events.h"
#include "link/ui_thread_events.h"
#include "model/qvmem.h"

class QLabel;
class QProgressBar;
class QPushButton;
class TClone;
class TthrdRadio;

// What one clone dialog does.
struct CloneJob {
    int mode = 0;            // kCloneRead or kCloneWrite
    std::string port;        // "ttyUSB0", "/dev/pts/3", "COM3"
    int radioWait = 10;      // H67WAIT
    int accessMode = 0;      // 0 user, 1 dealer, 2 factory
    std::string backupFolder;  // where the repeater's data is kept; empty: the user's data folder
};

// The clone dialog: runs one read or write on the worker thread while it shows
// progress and offers Cancel. It closes itself when the worker ends: Accepted
// only on success, so the caller takes Document() and Image() only then.
class TfrmClone : public QDialog, private TCloneEvents {
    Q_OBJECT
public:
    explicit TfrmClone(CloneJob job, QWidget* parent = nullptr);
    ~TfrmClone() override;

    // Write mode: the window's document and image, copied before exec().
    void SetData(const TQVmem& doc, const TMap72& image);

    const TQVmem& Document() const { return doc_; }
    const TMap72& Image() const { return image_; }
    // The worker's LinkResult once it has ended.
    int Result() const;
    bool Finished() const;

    QProgressBar* progressBar() const { return progress_; }
    QPushButton* btnCancel() const { return cancel_; }

public slots:
    // Esc and the window's close ask to cancel; the dialog closes when the worker ends.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void WorkerEnded();
    void KeepReadBackup();

    // TCloneEvents, run on this dialog's thread.
    void ProgressReset() override;
    void ProgressStep() override;
    void ProgressMax() override;
    void DisableCancel() override;
    void ShowMessage(const CloneMessage& message) override;
    bool AskYesNo(const CloneMessage& message) override;

    CloneJob job_;
    TQVmem doc_;
    TMap72 image_;
    TUiThreadEvents uiEvents_;
    std::unique_ptr<TClone> clone_;
    std::unique_ptr<TthrdRadio> worker_;
    QLabel* message_;
    QProgressBar* progress_;
    QPushButton* cancel_;
    bool started_ = false;
};

// A clone exchange's message as a message box, on the given parent.
void ShowCloneMessage(QWidget* parent, const CloneMessage& message);
