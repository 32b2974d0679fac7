/*
 * Forwards each clone event to the target on the context object's thread and blocks the caller
 * until it has run there. Results come back through locals that the lambdas capture by reference.
 */
#include "link/ui_thread_events.h"

#include <QMetaObject>
#include <QThread>

TUiThreadEvents::TUiThreadEvents(QObject* context, TCloneEvents& target) : context_(context), target_(target) {}

template <typename F>
void TUiThreadEvents::OnContextThread(F&& call) {
    // A destroyed context leaves the QPointer null, so the event is dropped; AskYesNo and
    // ConfirmWrite then return false.
    if (!context_) return;
    // A blocking queued call made from the context's own thread would wait on itself forever, so
    // such a call runs directly.
    if (QThread::currentThread() == context_->thread()) {
        call();
        return;
    }
    QMetaObject::invokeMethod(context_.data(), std::forward<F>(call), Qt::BlockingQueuedConnection);
}

void TUiThreadEvents::ProgressReset() { OnContextThread([this] { target_.ProgressReset(); }); }
void TUiThreadEvents::ProgressStep() { OnContextThread([this] { target_.ProgressStep(); }); }
void TUiThreadEvents::ProgressMax() { OnContextThread([this] { target_.ProgressMax(); }); }
void TUiThreadEvents::DisableCancel() { OnContextThread([this] { target_.DisableCancel(); }); }

void TUiThreadEvents::ShowMessage(const CloneMessage& message) {
    OnContextThread([this, &message] { target_.ShowMessage(message); });
}

bool TUiThreadEvents::AskYesNo(const CloneMessage& message) {
    bool yes = false;
    OnContextThread([this, &message, &yes] { yes = target_.AskYesNo(message); });
    return yes;
}

bool TUiThreadEvents::ConfirmWrite(const TMap& held, const TMap& written) {
    bool write = false;
    OnContextThread([this, &held, &written, &write] { write = target_.ConfirmWrite(held, written); });
    return write;
}
