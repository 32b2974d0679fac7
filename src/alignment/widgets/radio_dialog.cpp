/*
 * Shows a modal progress dialog while a TAlignLink runs its Enter on the calling thread, and turns
 * Cancel, Esc and closing the frame into the link's Cancel flag. Enter greys the given window's
 * contents, swaps the link's Pump for one that processes events so this dialog keeps responding,
 * then restores Pump, enables the widgets again and hides. The TCloneEvents overrides drive the
 * progress bar and message boxes. link_ is set only while Enter runs, so reject at any other time
 * does nothing.
 */
#include "alignment/widgets/radio_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "alignment/align_link.h"
#include "link/widgets/clone_dialog.h"

// The hints give a title bar without minimise, maximise or close buttons, and keep the dialog
// above other windows. The caption and message are those of a read clone.
TfrmRadio::TfrmRadio(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    const CloneDialogText text = CloneDialogTextFor(kCloneRead);
    setWindowTitle(text.caption);
    message_ = new QLabel(text.message, this);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, kReadProgressMax);
    progress_->setValue(0);
    progress_->setMinimumWidth(320);
    cancel_ = new QPushButton(tr("Cancel"), this);
    // The button neither takes focus nor is auto-default, so Return or Space pressed during a long
    // read cannot trigger Cancel.
    cancel_->setFocusPolicy(Qt::NoFocus);
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &TfrmRadio::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addWidget(progress_);
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);
    // SetFixedSize keeps the dialog at its size hint, so the frame cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

namespace {

// Greys a window's own contents, not the windows it owns: Qt disables a disabled
// widget's child windows as well, and this dialog is one of them. Gives what it
// disabled, to enable again.
std::vector<QPointer<QWidget>> DisableContents(QWidget* window) {
    std::vector<QPointer<QWidget>> disabled;
    if (!window) return disabled;
    // Only direct children are visited. Widgets already disabled are skipped, so enabling the
    // returned list later does not switch on one that was off before.
    for (QObject* child : window->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow() && w->isEnabled()) {
            w->setEnabled(false);
            // A QPointer becomes null if its widget is deleted during the run, and Enter skips it
            // then.
            disabled.emplace_back(w);
        }
    return disabled;
}

}  // namespace

int TfrmRadio::Enter(TAlignLink& link, TQVmem& doc, TMap72& image, QWidget* disabled) {
    link_ = &link;
    const std::vector<QPointer<QWidget>> greyed = DisableContents(disabled);
    // show() with application modality returns at once, because the blocking loop here is
    // link.Enter and not exec().
    setWindowModality(Qt::ApplicationModal);
    show();
    // The dialog is centred after show(), when rect() has its laid-out size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    const auto previousPump = link.Pump;
    // Each wait inside the link processes pending events for up to 5 ms, so Cancel clicks reach
    // reject while Enter runs.
    link.Pump = [](bool) { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); };
    const int result = link.Enter(doc, image);
    // The previous Pump is restored before anything else, so later users of the link get their own
    // callback back.
    link.Pump = previousPump;
    for (const QPointer<QWidget>& w : greyed)
        if (w) w->setEnabled(true);
    link_ = nullptr;
    hide();
    return result;
}

// The dialog stays open and only the flag is set; Enter hides it once link.Enter returns.
void TfrmRadio::reject() {
    if (link_) link_->Cancel = true;
}

void TfrmRadio::closeEvent(QCloseEvent* event) {
    // Closing the frame is Cancel; the dialog goes when the link has stopped.
    reject();
    // Ignoring the event keeps the window until the link has stopped.
    event->ignore();
}

void TfrmRadio::ProgressReset() { progress_->setValue(0); }
// The step is clamped, so extra steps past the maximum leave the bar full instead of going out of
// range.
void TfrmRadio::ProgressStep() { progress_->setValue(std::min(progress_->value() + 1, progress_->maximum())); }
void TfrmRadio::ProgressMax() { progress_->setValue(progress_->maximum()); }
void TfrmRadio::DisableCancel() { cancel_->setEnabled(false); }
void TfrmRadio::ShowMessage(const CloneMessage& message) { ShowCloneMessage(this, message); }

bool TfrmRadio::AskYesNo(const CloneMessage& message) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(message.caption),
                    QString::fromStdString(message.text).replace("\r\n", "\n"), QMessageBox::Yes | QMessageBox::No, this);
    return box.exec() == QMessageBox::Yes;
}
