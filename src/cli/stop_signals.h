#pragma once
#include <atomic>
#include <string>

namespace cli {

// While one lives, SIGINT (Ctrl-C) and SIGTERM do not kill the program: they set
// the stop flag it was given, so the running operation ends by its own road
// (port closed, lock released, nothing half written). One at a time.
class StopSignals {
public:
    explicit StopSignals(std::atomic<bool>& stop);
    ~StopSignals();  // the former handlers again
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Holding keeps a signal from the flag (a write to the repeater must not stop
    // halfway); releasing passes on one that came meanwhile.
    void Hold(bool hold);
    // The signal that came ("SIGINT", "SIGTERM"), or empty.
    std::string Caught() const;
};

}  // namespace cli
