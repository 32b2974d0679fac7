#pragma once
#include <QPointer>

#include "link/clone_events.h"

class QObject;

// Hands every call of the clone worker to the thread of a window (context) and
// waits until the window's own TCloneEvents has run it there, so progress bars
// and message boxes are only touched on the user-interface thread. Calls made
// on that thread already run directly.
class TUiThreadEvents : public TCloneEvents {
public:
    TUiThreadEvents(QObject* context, TCloneEvents& target);

    void ProgressReset() override;
    void ProgressStep() override;
    void ProgressMax() override;
    void DisableCancel() override;
    void ShowMessage(const CloneMessage& message) override;
    bool AskYesNo(const CloneMessage& message) override;
    bool ConfirmWrite(const TMap& held, const TMap& written) override;

private:
    template <typename F>
    void OnContextThread(F&& call);

    QPointer<QObject> context_;
    TCloneEvents& target_;
};
