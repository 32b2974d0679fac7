#include <gtest/gtest.h>

#include <signal.h>

#include "cli/stop_signals.h"

namespace {

TEST(StopSignals, ASignalStopsOrWaitsWhileHeld) {
    for (const auto& [signal, name] : {std::pair{SIGINT, "SIGINT"}, std::pair{SIGTERM, "SIGTERM"}}) {
        std::atomic<bool> stop{false};
        cli::StopSignals stops(stop);
        ::raise(signal);  // the test program lives on
        EXPECT_TRUE(stop);
        EXPECT_EQ(stops.Caught(), name);
    }

    // Held while blocks go to the repeater: the stop comes once the hold ends.
    std::atomic<bool> stop{false};
    cli::StopSignals stops(stop);
    EXPECT_EQ(stops.Caught(), "");
    stops.Hold(true);
    ::raise(SIGINT);
    EXPECT_FALSE(stop);
    EXPECT_EQ(stops.Caught(), "SIGINT");
    stops.Hold(false);
    EXPECT_TRUE(stop);
}

}  // namespace
