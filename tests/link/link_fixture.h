#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "image/map72.h"
#include "link/clone.h"
#include "link/radio_thread.h"
#include "model/qvmem.h"
#include "sim/pty.h"
#include "sim/repeater_sim.h"

// What the worker told its window.
class RecordingEvents : public TCloneEvents {
public:
    void ProgressReset() override { progress = 0; }
    void ProgressStep() override { ++progress; ++steps; }
    void ProgressMax() override { reachedMax = true; }
    void DisableCancel() override { cancelDisabled = true; }
    void ShowMessage(const CloneMessage& m) override { messages.push_back(m); }
    bool AskYesNo(const CloneMessage& m) override {
        questions.push_back(m);
        return answer;
    }

    std::string OnlyMessage() const {
        EXPECT_EQ(messages.size(), 1u);
        return messages.empty() ? std::string() : messages.front().text;
    }

    int progress = 0;
    int steps = 0;
    bool reachedMax = false;
    bool cancelDisabled = false;
    bool answer = false;
    std::vector<CloneMessage> messages;
    std::vector<CloneMessage> questions;
};

// A repeater document of a given hardware, and its image.
struct Radio {
    TQVmem doc;
    TMap72 image;
};
Radio MakeRadio(int frequencyType = 1, int txPowerType = 0, int paUnit100W = 0);

// A simulated repeater on a fresh pseudo-terminal, served on its own thread.
class SimLink : public ::testing::Test {
protected:
    void StartSim(const TMap& image, SimOptions options = {});
    void StopSim();
    void TearDown() override { StopSim(); }

    // Runs a whole read or write on this thread, as the command line does.
    int Transfer(int mode, TQVmem& doc, TMap72& image, int accessMode = 0);

    const SimRecord& Seen() const { return sim_->Record(); }
    const TMap& RadioImage() const { return sim_->Image(); }
    const std::string& Path() const { return line_.Path(); }

    RecordingEvents events;

private:
    SimLine line_;
    std::unique_ptr<RepeaterSim> sim_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
