#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "link/clone.h"
#include "link/radio_thread.h"
#include "sim_repeater.h"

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

    bool ConfirmWrite(const TMap& h, const TMap& w) override {
        ++confirmations;
        held = h;
        written = w;
        return write;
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
    bool write = true;  // the answer to the write's changes
    int confirmations = 0;
    TMap held, written;  // what the last ConfirmWrite was shown
    std::vector<CloneMessage> messages;
    std::vector<CloneMessage> questions;
};

// A repeater document of a given hardware, and its image.
using Radio = SimRadio;
Radio MakeRadio(int frequencyType = 1, int txPowerType = 0, int paUnit100W = 0);

// A simulated repeater (SimRepeater) for each test.
class SimLink : public ::testing::Test {
protected:
    void StartSim(const TMap& image, SimOptions options = {}) {
        sim_ = std::make_unique<SimRepeater>(image, options);
    }
    void StopSim() {
        if (sim_) sim_->Stop();
    }

    // Runs a whole read or write on this thread, as the command line does.
    int Transfer(int mode, TQVmem& doc, TMap72& image, int accessMode = 0);

    const SimRecord& Seen() const { return sim_->Sim().Record(); }
    const TMap& RadioImage() const { return sim_->Sim().Image(); }
    const std::string& Path() const { return sim_->Path(); }

    RecordingEvents events;

private:
    std::unique_ptr<SimRepeater> sim_;
};
