// A full read and a full write against the simulated repeater paced at the
// cable's line rate, each set against the protocol's own floor (link_floor.h).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <thread>

#include "image/map72.h"
#include "link/clone.h"
#include "link/clone_protocol.h"
#include "link/radio_thread.h"
#include "link_floor.h"
#include "model/qvmem.h"
#include "sim/pty.h"
#include "sim/repeater_sim.h"

namespace {

// The settle delay is given in milliseconds to the clone link and in seconds (0.01) to the floor,
// so the measured transfer and its floor wait the same time after opening.
constexpr int kSettleMs = 10;

// Progress and cancel calls do nothing, any question is answered no, and only the text of the last
// message shown is kept, so a failed transfer can report why.
class QuietEvents : public TCloneEvents {
public:
    void ProgressReset() override {}
    void ProgressStep() override {}
    void ProgressMax() override {}
    void DisableCancel() override {}
    void ShowMessage(const CloneMessage& m) override { last = m.text; }
    bool AskYesNo(const CloneMessage&) override { return false; }
    std::string last;
};

// One transfer against a fresh paced repeater; returns its seconds, or a
// negative number when it failed.
double TimedTransfer(int mode, int accessMode, std::string& message) {
    // The simulated repeater serves an image encoded from a defaulted document, so both sides
    // start from the same contents.
    TQVmem doc;
    doc.SetDefaults();
    TMap72 image;
    image.Encode(doc);

    SimLine line;
    // A pseudo terminal that cannot be opened counts as a failed transfer, which Report turns into
    // a skipped benchmark.
    if (!line.OpenPseudoTerminal()) return -1;
    SimOptions options;
    options.paced = true;
    RepeaterSim sim(line, image, options);
    std::atomic<bool> stop{false};
    // The simulator serves on its own thread until stop is set; it is stopped and joined before
    // returning, so the thread never outlives sim or line.
    std::thread serving([&] { sim.Serve(stop); });

    QuietEvents events;
    TClone clone(line.Path(), kSettleMs, events);
    TthrdRadio worker(clone, mode, doc, image, accessMode);
    // Only worker.Run() is timed; opening the terminal and starting the simulator are left out.
    const auto start = std::chrono::steady_clock::now();
    const int result = worker.Run();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    stop = true;
    serving.join();
    message = events.last;
    return result == kLinkOk ? took.count() : -1;
}

// The manual time of each iteration is its transfer's seconds, and ratio is the mean over the
// floor: a mean of 12 s against a floor of 10 s gives 1.2. The first failure skips the benchmark
// and returns before the counters are set.
void Report(benchmark::State& state, int mode, int accessMode, double floor) {
    double total = 0;
    for (auto _ : state) {
        std::string message;
        const double seconds = TimedTransfer(mode, accessMode, message);
        if (seconds < 0) {
            state.SkipWithError(("transfer failed: " + message).c_str());
            return;
        }
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["floor_s"] = floor;
    state.counters["ratio"] = mean / floor;
}

void BM_ReadPaced(benchmark::State& state) {
    LinkFloor floor(kSettleMs / 1000.0);
    floor.Read(kImageSize, clone_protocol::kBlockData);
    Report(state, kCloneRead, 0, floor.Seconds());
}

void BM_WritePaced(benchmark::State& state) {
    const int accessMode = static_cast<int>(state.range(0));
    LinkFloor floor(kSettleMs / 1000.0);
    floor.Read(kImageSize, clone_protocol::kBlockData);
    // A write's floor counts a whole image read first, then the blocks of the write plan for this
    // access mode.
    floor.Write(clone_protocol::WritePlanFor(accessMode).blocks, clone_protocol::kBlockData);
    Report(state, kCloneWrite, accessMode, floor.Seconds());
}

}  // namespace

// Each iteration is a whole transfer, so the count is fixed at two and the library's own timer is
// replaced by SetIterationTime.
BENCHMARK(BM_ReadPaced)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);
// The write runs once for access mode 0 and once for 1, shown as "access" in the results.
BENCHMARK(BM_WritePaced)->Arg(0)->Arg(1)->ArgName("access")->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // the serial port's notifiers need it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
