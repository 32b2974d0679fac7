/*
 * Wraps another SessionPrompts: questions pass straight through, while errors raised between
 * BeginBatch and EndBatch are held as the first message and a count, and shownInBurst_ lets at
 * most one such message out until NewBurst.
 */
#include "session/burst_prompts.h"

#include <utility>

void TBurstPrompts::ShowError(const std::string& message) {
    // Outside a batch an error is shown at once and does not use up the burst's one message.
    if (!collecting_) {
        shown_.ShowError(message);
        return;
    }
    if (first_.empty())
        first_ = message;
    else
        ++more_;
}

void TBurstPrompts::BeginBatch() {
    collecting_ = true;
    first_.clear();
    more_ = 0;
}

void TBurstPrompts::EndBatch() {
    collecting_ = false;
    std::string message = std::exchange(first_, {});
    const int more = std::exchange(more_, 0);
    // Both fields were already reset above, so a message dropped here leaves nothing for the next
    // batch; three errors give the first plus "2 more files ...".
    if (message.empty() || shownInBurst_) return;
    if (more > 0)
        message += "\r\n" + std::to_string(more) + (more == 1 ? " more file" : " more files") +
                   " handed over at the same time could not be opened either.";
    shownInBurst_ = true;
    shown_.ShowError(message);
}
