// qv72-sim: a simulated HLM-7200 repeater on a serial line, for trying the
// program without a repeater and for the link tests.
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>

#include "alignment/align_protocol.h"
#include "files/data_file.h"
#include "session/install_layout.h"
#include "model/decimal.h"
#include "sim/pty.h"
#include "sim/repeater_sim.h"

namespace {

std::atomic<bool> gStop{false};
void OnSignal(int) { gStop = true; }

const char* kUsage =
    "usage: qv72-sim [--device PATH] [--link PATH] [--image FILE.Q72] [--save FILE.Q72] [--prompt] [--paced]\n"
    "                [--corrupt-block K] [--stop-in-block K] [--short-block K] [--bad-header]\n"
    "                [--end-first] [--end-after-block K] [--overrun] [--empty-blocks]\n"
    "                [--hang-up-in-block K] [--nak-block K] [--hang-up-in-write-block K]\n"
    "                [--silent] [--chatter] [--silent-hold] [--chatter-hold] [--garbled-answers]\n"
    "                [--rssi N] [--txpd N] [--nak-command K] [--log FILE]\n";

bool ReadImage(const std::string& path, TMap& image) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return false;
    if (bytes.size() < static_cast<size_t>(kImageSize)) return false;
    std::copy_n(bytes.begin(), kImageSize, image.Data().begin());
    return true;
}

std::string DefaultImagePath() { return ShippedFilesFolder(RunningProgramFolder()) + "default.Q72"; }

// A stable name for the line while the simulator runs, such as ~/qv72-radio for
// /dev/pts/3, so the program's port setting survives restarts. Only a link is
// ever replaced or removed, and only its own link on the way out.
class LineLink {
public:
    bool Make(const std::string& link, const std::string& target) {
        namespace fs = std::filesystem;
        std::error_code ec;
        const auto status = fs::symlink_status(link, ec);
        if (fs::exists(status) && !fs::is_symlink(status)) {
            error_ = link + " exists and is not a link; it is left alone";
            return false;
        }
        // Made aside and renamed over the old link, so the name never dangles.
        const std::string aside = link + ".new" + std::to_string(::getpid());
        fs::create_symlink(target, aside, ec);
        if (!ec) fs::rename(aside, link, ec);
        if (ec) {
            fs::remove(aside);
            error_ = "cannot make the link " + link + ": " + ec.message();
            return false;
        }
        link_ = link;
        target_ = target;
        return true;
    }
    ~LineLink() {
        std::error_code ec;
        if (!link_.empty() && std::filesystem::read_symlink(link_, ec) == target_) std::filesystem::remove(link_, ec);
    }
    const std::string& Error() const { return error_; }

private:
    std::string link_, target_, error_;
};

bool BlockNumber(const char* text, int& k) {
    int v = 0;
    if (!ParseInt(text, v) || v < 1 || v > 1000) return false;
    k = v;
    return true;
}

// The faults a bare option switches on.
bool* FlagFault(SimFaults& faults, const std::string& option) {
    const std::pair<const char*, bool SimFaults::*> flags[] = {
        {"--bad-header", &SimFaults::badHeader},     {"--silent", &SimFaults::silent},
        {"--end-first", &SimFaults::endFirst},       {"--overrun", &SimFaults::overrun},
        {"--empty-blocks", &SimFaults::emptyBlocks}, {"--chatter", &SimFaults::chatter},
        {"--silent-hold", &SimFaults::silentHold},   {"--chatter-hold", &SimFaults::chatterHold},
        {"--garbled-answers", &SimFaults::garbledAnswers},
    };
    for (const auto& [name, member] : flags)
        if (option == name) return &(faults.*member);
    return nullptr;
}

// A reading the repeater answers: one byte.
std::optional<int> Reading(const char* text) {
    int v = 0;
    if (!ParseInt(text, v) || v < 0 || v > 255) return std::nullopt;
    return v;
}

// The alignment frames received, one a line as hex bytes.
bool WriteFrameLog(const std::string& path, const SimRecord& record) {
    std::ofstream out(path, std::ios::trunc);
    for (const auto& frame : record.frames) out << align_protocol::HexBytes(frame) << '\n';
    return out.good();
}

}  // namespace

int main(int argc, char** argv) {
    std::string device, linkPath, imagePath = DefaultImagePath(), savePath, logPath;
    SimOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        int* block = arg == "--corrupt-block"    ? &options.faults.corruptBlock
                     : arg == "--stop-in-block"  ? &options.faults.stopInBlock
                     : arg == "--nak-block"      ? &options.faults.nakBlock
                     : arg == "--hang-up-in-block" ? &options.faults.hangUpInBlock
                     : arg == "--hang-up-in-write-block" ? &options.faults.hangUpInWriteBlock
                     : arg == "--short-block"    ? &options.faults.shortBlock
                     : arg == "--nak-command"    ? &options.faults.nakCommand
                     : arg == "--end-after-block" ? &options.faults.endAfterBlock
                                                 : nullptr;
        if (block && hasValue && BlockNumber(argv[i + 1], *block)) {
            ++i;
        } else if (arg == "--device" && hasValue) {
            device = argv[++i];
        } else if (arg == "--link" && hasValue) {
            linkPath = argv[++i];
        } else if (arg == "--image" && hasValue) {
            imagePath = argv[++i];
        } else if ((arg == "--rssi" || arg == "--txpd") && hasValue && Reading(argv[i + 1])) {
            (arg == "--rssi" ? options.rssi : options.txpd) = Reading(argv[++i]).value();
        } else if (arg == "--log" && hasValue) {
            logPath = argv[++i];
        } else if (arg == "--save" && hasValue) {
            savePath = argv[++i];
        } else if (arg == "--prompt") {
            options.prompt = true;
        } else if (arg == "--paced") {
            options.paced = true;
        } else if (bool* fault = FlagFault(options.faults, arg)) {
            *fault = true;
        } else {
            std::cerr << (arg == "--help" ? "" : "qv72-sim: unknown or incomplete option " + arg + "\n") << kUsage;
            return arg == "--help" ? 0 : 2;
        }
    }

    TMap image;
    if (!ReadImage(imagePath, image)) {
        std::cerr << "qv72-sim: cannot read the image " << imagePath << " (give one with --image)\n";
        return 1;
    }
    SimLine line;
    if (!(device.empty() ? line.OpenPseudoTerminal() : line.OpenDevice(device))) {
        std::cerr << "qv72-sim: " << line.Error() << "\n";
        return 1;
    }
    LineLink link;
    if (!linkPath.empty() && !link.Make(linkPath, line.Path())) {
        std::cerr << "qv72-sim: " << link.Error() << "\n";
        return 1;
    }
    std::cout << line.Path() << std::endl;

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    RepeaterSim sim(line, image, options);
    sim.Serve(gStop);

    const SimRecord& r = sim.Record();
    std::cerr << "qv72-sim: " << r.readsServed << " read(s) served, " << r.written.size() << " block(s) written, " << r.frames.size()
              << " alignment frame(s)\n";
    if (!logPath.empty() && !WriteFrameLog(logPath, r)) {
        std::cerr << "qv72-sim: cannot write the log " << logPath << "\n";
        return 1;
    }
    if (!savePath.empty()) {
        const auto& bytes = sim.Image().Data();
        if (!WriteFileAtomically(savePath, std::span<const uint8_t>(bytes.data(), bytes.size()))) {
            std::cerr << "qv72-sim: cannot save the image to " << savePath << "\n";
            return 1;
        }
    }
    return 0;
}
