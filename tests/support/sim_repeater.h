#pragma once
// A simulated repeater on a fresh pseudo-terminal, served on its own thread,
// for the widget tests of the radio commands.
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "image/map72.h"
#include "model/qvmem.h"
#include "sim/pty.h"
#include "sim/repeater_sim.h"

class SimRepeater {
public:
    explicit SimRepeater(const TMap& image, SimOptions options = {}) {
        if (!line_.OpenPseudoTerminal()) qFatal("no pseudo-terminal: %s", line_.Error().c_str());
        sim_ = std::make_unique<RepeaterSim>(line_, image, options);
        thread_ = std::thread([this] { sim_->Serve(stop_); });
    }
    ~SimRepeater() { Stop(); }
    SimRepeater(const SimRepeater&) = delete;
    SimRepeater& operator=(const SimRepeater&) = delete;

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
