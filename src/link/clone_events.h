#pragma once
#include <string>

class TMap;

// A message box the clone exchange raises: its text, caption and icon.
struct CloneMessage {
    enum class Icon { None, Warning, Error };
    std::string text;
    std::string caption;
    Icon icon = Icon::None;
};

// What the clone exchange tells the person driving it. The worker calls these
// on its own thread and waits for each to return; a window hands them to its
// own thread first (TUiThreadEvents), the command line answers them directly.
class TCloneEvents {
public:
    virtual ~TCloneEvents() = default;
    virtual void ProgressReset() = 0;
    virtual void ProgressStep() = 0;
    virtual void ProgressMax() = 0;
    // From here on the write cannot be cancelled.
    virtual void DisableCancel() = 0;
    // An OK box.
    virtual void ShowMessage(const CloneMessage& message) = 0;
    // A Yes/No box; true for Yes.
    virtual bool AskYesNo(const CloneMessage& message) = 0;
    // Before a write sends anything, once the product checks passed: what the
    // repeater holds and what it will hold afterwards. False writes nothing.
    virtual bool ConfirmWrite(const TMap& held, const TMap& written) {
        (void)held;
        (void)written;
        return true;
    }
};
