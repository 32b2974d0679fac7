/*
 * Runs one clone read or write in a modal dialog. The constructor builds the TClone with uiEvents_
 * as its event sink. showEvent starts the TthrdRadio worker once, and the worker's events reach
 * this dialog's TCloneEvents overrides through uiEvents_ on the dialog's thread. When the worker
 * thread finishes, WorkerEnded waits for it, keeps a backup after a successful read and closes the
 * dialog Accepted or Rejected. Cancel, Esc and closing only set clone_->Cancel, and the window
 * refuses to close while the clone is unfinished.
 */
#include "link/widgets/clone_dialog.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

#include "files/radio_backups.h"
#include "link/clone.h"
#include "link/radio_thread.h"

namespace {

// Message texts may carry CRLF line ends; the box gets single LF breaks instead.
QString BoxText(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

QMessageBox::Icon BoxIcon(CloneMessage::Icon icon) {
    switch (icon) {
    case CloneMessage::Icon::Warning: return QMessageBox::Warning;
    case CloneMessage::Icon::Error: return QMessageBox::Critical;
    case CloneMessage::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A short text makes a narrow box, whose frame then has no room for its caption
// beside the frame's icon and buttons: the box is made wide enough for both.
void MakeRoomForCaption(QMessageBox& box) {
    constexpr int kFrameButtonsInLines = 8;  // the frame's icon and three buttons, as wide as so many text lines
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QFontMetrics metrics = box.fontMetrics();
    // With a 200 px caption and a 16 px line height, the box is made at least 200 + 8 * 16 = 328
    // px wide.
    const int width = metrics.horizontalAdvance(box.windowTitle()) + kFrameButtonsInLines * metrics.height();
    // The spacer sits in a new row spanning every column with a fixed height of 0, so it widens
    // the box without adding height.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

void ShowCloneMessage(QWidget* parent, const CloneMessage& message) {
    QMessageBox box(BoxIcon(message.icon), QString::fromStdString(message.caption), BoxText(message.text),
                    QMessageBox::Ok, parent);
    MakeRoomForCaption(box);
    box.exec();
}

// clone_ is built from job_ and uiEvents_, which works only because both are declared, and so
// initialised, before it.
TfrmClone::TfrmClone(CloneJob job, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      job_(std::move(job)),
      uiEvents_(this, static_cast<TCloneEvents&>(*this)),
      clone_(std::make_unique<TClone>(job_.port, job_.radioWait, uiEvents_)) {
    setModal(true);
    doc_.SetDefaults();
    clone_->Mode = job_.mode;
    if (job_.mode == kCloneWrite) {
        // Never a write without the repeater's present data kept first.
        const std::string folder = job_.backupFolder;
        clone_->KeepRadioImage = [folder](const TMap& radioImage) {
            return KeepRadioBackup(BackupKind::BeforeWrite, radioImage.Data(), folder);
        };
    }

    const CloneDialogText text = CloneDialogTextFor(job_.mode);
    setWindowTitle(text.caption);
    message_ = new QLabel(text.message, this);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, job_.mode == kCloneWrite ? kWriteProgressMax : kReadProgressMax);
    progress_->setValue(0);
    progress_->setMinimumWidth(320);
    cancel_ = new QPushButton(tr("Cancel"), this);
    // Only a click or Esc cancels: the button never takes the focus, so Enter
    // and Space pressed by habit do not stop a transfer.
    cancel_->setFocusPolicy(Qt::NoFocus);
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &TfrmClone::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addWidget(progress_);
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TfrmClone::~TfrmClone() {
    // Only when the dialog goes before its worker ended: stop the worker and let
    // its calls to this thread through until it has.
    if (worker_ && !clone_->Finished) {
        clone_->Cancel = true;
        while (!clone_->Finished) {
            // The worker may be blocked in a queued call to this thread; processing events here
            // lets that call run, so the worker can reach Finished instead of both sides waiting
            // forever.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
    }
    worker_.reset();
}

void TfrmClone::SetData(const TQVmem& doc, const TMap72& image) {
    doc_ = doc;
    image_.Assign(image);
}

int TfrmClone::Result() const { return clone_->Result; }
bool TfrmClone::Finished() const { return clone_->Finished; }

void TfrmClone::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // showEvent runs on every show; started_ makes only the first one start a worker.
    if (started_) return;
    started_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        adjustSize();
        move(screen->availableGeometry().center() - rect().center());
    }
    worker_ = std::make_unique<TthrdRadio>(*clone_, job_.mode, doc_, image_, job_.accessMode);
    QThread* thread = worker_->Start();
    // The connection is queued, so WorkerEnded runs on the dialog's thread after the worker thread
    // has stopped.
    connect(thread, &QThread::finished, this, &TfrmClone::WorkerEnded, Qt::QueuedConnection);
    // The worker may have ended before the connection was made.
    if (thread->isFinished()) QMetaObject::invokeMethod(this, &TfrmClone::WorkerEnded, Qt::QueuedConnection);
}

void TfrmClone::reject() {
    // Once DisableCancel has run, cancelling is ignored. reject never closes the dialog itself;
    // the worker's end does.
    if (cancel_->isEnabled()) clone_->Cancel = true;
}

void TfrmClone::closeEvent(QCloseEvent* event) {
    if (!clone_->Finished) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TfrmClone::WorkerEnded() {
    // A second queued call, as when the thread ended before the connection and both calls fire,
    // finds the dialog already hidden by done and returns.
    if (!worker_ || !isVisible()) return;
    // Waiting first means Result is read only after the worker has stopped running.
    worker_->Wait();
    const int result = clone_->Result;
    // Only a successful read keeps a backup, taken from image_, the image the worker was given.
    if (result == kLinkOk && job_.mode == kCloneRead) KeepReadBackup();
    QDialog::done(result == kLinkOk ? Accepted : Rejected);
}

void TfrmClone::KeepReadBackup() {
    const std::string problem = KeepRadioBackup(BackupKind::Read, image_.Data(), job_.backupFolder);
    // A backup that fails only warns; the read is still accepted.
    if (!problem.empty()) ShowCloneMessage(this, {problem, "Warning", CloneMessage::Icon::Warning});
}

void TfrmClone::ProgressReset() { progress_->setValue(0); }
// Clamped, so steps past the maximum leave the bar full.
void TfrmClone::ProgressStep() { progress_->setValue(std::min(progress_->value() + 1, progress_->maximum())); }
void TfrmClone::ProgressMax() { progress_->setValue(progress_->maximum()); }
void TfrmClone::DisableCancel() { cancel_->setEnabled(false); }
void TfrmClone::ShowMessage(const CloneMessage& message) { ShowCloneMessage(this, message); }

bool TfrmClone::AskYesNo(const CloneMessage& message) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(message.caption), BoxText(message.text),
                    QMessageBox::Yes | QMessageBox::No, this);
    return box.exec() == QMessageBox::Yes;
}

bool TfrmClone::ConfirmWrite(const TMap& held, const TMap& written) {
    // With no confirmWrite callback, every write is taken as confirmed.
    return !job_.confirmWrite || job_.confirmWrite(held, written, this);
}
