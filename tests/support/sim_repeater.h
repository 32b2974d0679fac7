#pragma once
// A simulated repeater on a fresh pseudo-terminal, served on its own thread
// while it lives: the far end of the line for the tests of the simulator, the
// link, the clone dialog and the radio commands.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "image/map72.h"
#include "model/qvmem.h"
#include "sim/pty.h"
#include "sim/repeater_sim.h"

class SimRepeater {
public:
    explicit SimRepeater(const TMap& image, SimOptions options = {}) {
        // Without a pseudo-terminal there is no line to test on at all.
        if (!line_.OpenPseudoTerminal()) {
            std::fprintf(stderr, "no pseudo-terminal: %s\n", line_.Error().c_str());
            std::abort();
        }
        sim_ = std::make_unique<RepeaterSim>(line_, image, options);
        thread_ = std::thread([this] { sim_->Serve(stop_); });
    }
    ~SimRepeater() { Stop(); }
    SimRepeater(const SimRepeater&) = delete;
    SimRepeater& operator=(const SimRepeater&) = delete;

    // Ends serving; what the repeater saw and holds stays readable.
    void Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    const std::string& Path() const { return line_.Path(); }
    const RepeaterSim& Sim() const { return *sim_; }

private:
    SimLine line_;
    std::unique_ptr<RepeaterSim> sim_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A repeater's document and the image it holds, made through the layout so the
// image decodes back to exactly the document.
struct SimRadio {
    TQVmem doc;
    TMap72 image;
};

inline SimRadio MakeSimRadio(const std::function<void(TQVmem&)>& adjust = {}) {
    SimRadio r;
    r.doc.SetDefaults();
    r.doc.SerialNumber = "R7200001";
    if (adjust) adjust(r.doc);
    r.image.Encode(r.doc);
    r.image.Decode(r.doc);
    return r;
}
