#include "session/burst_prompts.h"

#include <utility>

void TBurstPrompts::ShowError(const std::string& message) {
    if (!collecting_) {
        shown_.ShowError(message);
        return;
    }
    if (first_.empty())
        first_ = message;
    else
        ++more_;
}

void TBurstPrompts::BeginBurst() {
    collecting_ = true;
    first_.clear();
    more_ = 0;
}

void TBurstPrompts::EndBurst() {
    collecting_ = false;
    std::string message = std::exchange(first_, {});
    if (message.empty()) return;
    const int more = std::exchange(more_, 0);
    if (more > 0)
        message += "\r\n" + std::to_string(more) + (more == 1 ? " more file" : " more files") +
                   " handed over at the same time could not be opened either.";
    shown_.ShowError(message);
}
