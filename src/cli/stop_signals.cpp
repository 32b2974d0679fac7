/*
 * Routes SIGINT and SIGTERM to a caller's stop flag for as long as a StopSignals object lives,
 * keeping the former handlers in gFormer to put back on destruction. The handler records the
 * signal in gCaught and sets the flag unless gHeld is on. Hold(false) then passes on a signal that
 * came while held, and Caught names the last one.
 */
#include "cli/stop_signals.h"

#include <signal.h>

namespace cli {
namespace {

// Only lock-free atomics are touched in the handler.
std::atomic<std::atomic<bool>*> gStop{nullptr};
std::atomic<bool> gHeld{false};
std::atomic<int> gCaught{0};
struct sigaction gFormer[2];
constexpr int kSignals[2] = {SIGINT, SIGTERM};

void OnStopSignal(int signal) {
    gCaught = signal;
    if (std::atomic<bool>* stop = gStop.load(); stop && !gHeld) *stop = true;
}

}  // namespace

StopSignals::StopSignals(std::atomic<bool>& stop) {
    gStop = &stop;
    gHeld = false;
    gCaught = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // The former handler of each signal is saved in gFormer at the same index as in kSignals, so
    // the destructor can restore them pairwise.
    for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &action, &gFormer[i]);
}

StopSignals::~StopSignals() {
    for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &gFormer[i], nullptr);
    gStop = nullptr;
}

void StopSignals::Hold(bool hold) {
    gHeld = hold;
    if (!hold && gCaught != 0)
        if (std::atomic<bool>* stop = gStop.load()) *stop = true;
}

std::string StopSignals::Caught() const {
    switch (gCaught.load()) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "";
    }
}

}  // namespace cli
