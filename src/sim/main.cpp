// qv72-sim: a simulated HLM-7200 repeater on a serial line, for trying the
// program without a repeater and for the link tests.
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <iterator>
#include <string>
#include <unistd.h>

#include "alignment/align_protocol.h"
#include "files/data_file.h"
#include "session/install_layout.h"
#include "model/decimal.h"
#include "sim/pty.h"
#include "sim/repeater_sim.h"

namespace {

// Set by the handler and polled by Serve, so Ctrl-C or SIGTERM ends serving while the code after
// it still reports, writes the log and saves.
std::atomic<bool> gStop{false};
void OnSignal(int) { gStop = true; }

// A data file's image: its first 4104 bytes, however long the file is.
bool ReadImage(const std::string& path, TMap& image) {
    std::string bytes;
    bool longer = false;
    // At most kImageSize bytes are read; a longer file is accepted with only its start used, a
    // shorter one refused below.
    if (ReadRegularFile(path, kImageSize, bytes, longer) != ReadOutcome::Ok) return false;
    if (bytes.size() < static_cast<size_t>(kImageSize)) return false;
    std::copy_n(bytes.begin(), kImageSize, image.Data().begin());
    return true;
}

// default.Q72 in whatever folder ShippedFilesFolder picks for the simulator's own location.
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
        // Only a path that exists and is not a link is refused; an old or dangling link at that
        // name is replaced.
        if (fs::exists(status) && !fs::is_symlink(status)) {
            error_ = link + " exists and is not a link; it is left alone";
            return false;
        }
        // Made aside and renamed over the old link, so the name never dangles.
        const std::string aside = link + ".new" + std::to_string(::getpid());
        fs::create_symlink(target, aside, ec);
        // The rename replaces an existing link in one step; the aside name is removed if either
        // step failed.
        if (!ec) fs::rename(aside, link, ec);
        if (ec) {
            fs::remove(aside);
            error_ = "cannot make the link " + link + ": " + ec.message();
            return false;
        }
        // Recorded only after success, so the destructor never removes a link this run did not
        // make.
        link_ = link;
        target_ = target;
        return true;
    }
    ~LineLink() {
        std::error_code ec;
        // The link is removed only while it still points at this run's line, so a link another
        // simulator has since taken over stays.
        if (!link_.empty() && std::filesystem::read_symlink(link_, ec) == target_) std::filesystem::remove(link_, ec);
    }
    const std::string& Error() const { return error_; }

private:
    std::string link_, target_, error_;
};

bool BlockNumber(const char* text, int& k) {
    int v = 0;
    // Accepts 1 to 1000; any other number or text returns false and leaves k unchanged.
    if (!ParseInt(text, v) || v < 1 || v > 1000) return false;
    k = v;
    return true;
}

// A reading the repeater answers: one byte.
bool Reading(const char* text, int& reading) {
    int v = 0;
    // Accepts 0 to 255, leaving reading unchanged otherwise.
    if (!ParseInt(text, v) || v < 0 || v > 255) return false;
    reading = v;
    return true;
}

// The alignment frames received, one a line as hex bytes.
bool WriteFrameLog(const std::string& path, const SimRecord& record) {
    // trunc replaces an earlier log; good() after the writes reports a failed open or a failed
    // write.
    std::ofstream out(path, std::ios::trunc);
    for (const auto& frame : record.frames) out << align_protocol::HexBytes(frame) << '\n';
    return out.good();
}

// Every option: its name, its value's placeholder (none for a switch), what it
// does, and how it is taken. --help prints this table.
struct SimSettings {
    // imagePath starts as the shipped default, so --image is needed only to serve another file.
    std::string device, linkPath, imagePath = DefaultImagePath(), savePath, logPath;
    SimOptions options;
};
struct SimOption {
    const char* name;
    const char* value;  // nullptr: a switch
    const char* help;
    // Receives nullptr for a switch; false makes main reject the command line.
    bool (*take)(SimSettings& s, const char* value);  // false: the value is wrong
};

bool Text(std::string& to, const char* value) {
    to = value;
    return true;
}
// Returns the true just assigned, so a switch never fails.
bool Flag(bool& to) { return to = true; }

// The table's order is the order --help prints; main finds an option by exact name.
const SimOption kOptions[] = {
    {"--device", "PATH", "serve this serial device instead of a new pseudo-terminal",
     [](SimSettings& s, const char* v) { return Text(s.device, v); }},
    {"--link", "PATH", "keep a symbolic link at PATH to the line while running",
     [](SimSettings& s, const char* v) { return Text(s.linkPath, v); }},
    {"--image", "FILE.Q72", "the memory served: default.Q72 beside the programs, or <prefix>/share/qv72/",
     [](SimSettings& s, const char* v) { return Text(s.imagePath, v); }},
    {"--save", "FILE.Q72", "write the memory to FILE on exit (Ctrl-C or SIGTERM)",
     [](SimSettings& s, const char* v) { return Text(s.savePath, v); }},
    {"--prompt", nullptr, "ask for the prompt handshake before answering a command",
     [](SimSettings& s, const char*) { return Flag(s.options.prompt); }},
    {"--paced", nullptr, "send at the true line rate, 9600 baud 8N2",
     [](SimSettings& s, const char*) { return Flag(s.options.paced); }},
    // Faults; blocks count from 1.
    {"--corrupt-block", "K", "read: send block K with a wrong checksum",
     [](SimSettings& s, const char* v) { return BlockNumber(v, s.options.faults.corruptBlock); }},
    {"--stop-in-block", "K", "read: fall silent halfway through block K",
     [](SimSettings& s, const char* v) { return BlockNumber(v, s.options.faults.stopInBlock); }},
    {"--short-block", "K", "read: block K claims a length with no room for its checksum",
     [](SimSettings& s, const char* v) { return BlockNumber(v, s.options.faults.shortBlock); }},
    {"--bad-header", nullptr, "read: the first block's header is wrong",
     [](SimSettings& s, const char*) { return Flag(s.options.faults.badHeader); }},
    {"--end-first", nullptr, "read: the end mark at once, no blocks",
     [](SimSettings& s, const char*) { return Flag(s.options.faults.endFirst); }},
    {"--end-after-block", "K", "read: the end mark right after block K, the memory unfinished",
     [](SimSettings& s, const char* v) { return BlockNumber(v, s.options.faults.endAfterBlock); }},
    {"--overrun", nullptr, "read: one block more than the memory holds",
     [](SimSettings& s, const char*) { return Flag(s.options.faults.overrun); }},
    {"--empty-blocks", nullptr, "read: blocks without data, for ever",
     [](SimSettings& s, const char*) { return Flag(s.options.faults.emptyBlocks); }},
    {"--hang-up-in-block", "K", "read: drop the line halfway through block K",
     [](SimSettings& s, const char* v) { return BlockNumber(v, s.options.faults.hangUpInBlock); }},
    {"--nak-block", "K", "write: answer block K with NAK",
     [](SimSettings& s, const char* v) { return BlockNumber(v, s.options.faults.nakBlock); }},
    {"--hang-up-in-write-block", "K", "write: drop the line after block K's header",
     [](SimSettings& s, const char* v) { return BlockNumber(v, s.options.faults.hangUpInWriteBlock); }},
    {"--miswrite-block", "K", "write: acknowledge block K but store its first byte inverted",
     [](SimSettings& s, const char* v) { return BlockNumber(v, s.options.faults.miswriteBlock); }},
    {"--silent", nullptr, "never answer (a repeater switched off)",
     [](SimSettings& s, const char*) { return Flag(s.options.faults.silent); }},
    {"--chatter", nullptr, "answer a command with endless noise",
     [](SimSettings& s, const char*) { return Flag(s.options.faults.chatter); }},
    // The alignment link.
    {"--rssi", "N", "alignment: the signal strength reading answered, 0-255 (0)",
     [](SimSettings& s, const char* v) { return Reading(v, s.options.rssi); }},
    {"--txpd", "N", "alignment: the TX power detector reading answered, 0-255 (0)",
     [](SimSettings& s, const char* v) { return Reading(v, s.options.txpd); }},
    {"--nak-command", "K", "alignment: refuse the K-th command frame with NAK",
     [](SimSettings& s, const char* v) { return BlockNumber(v, s.options.faults.nakCommand); }},
    {"--silent-hold", nullptr, "alignment: never answer the hold after a read",
     [](SimSettings& s, const char*) { return Flag(s.options.faults.silentHold); }},
    {"--chatter-hold", nullptr, "alignment: answer the hold with endless noise",
     [](SimSettings& s, const char*) { return Flag(s.options.faults.chatterHold); }},
    {"--garbled-answers", nullptr, "alignment: answer every command frame with 0xEE bytes",
     [](SimSettings& s, const char*) { return Flag(s.options.faults.garbledAnswers); }},
    {"--log", "FILE", "alignment: on exit, write each command frame received to FILE in hex",
     [](SimSettings& s, const char* v) { return Text(s.logPath, v); }},
};

std::string OptionWords(const SimOption& o) { return std::string(o.name) + (o.value ? std::string(" ") + o.value : ""); }

void PrintHelp() {
    std::cout << "Usage: qv72-sim [OPTION ...]\n\n"
                 "A simulated HLM-7200 repeater: it opens a pseudo-terminal, prints its path and answers the\n"
                 "clone and alignment protocols on it until Ctrl-C or SIGTERM. Use the path as the port.\n\n";
    for (const SimOption& o : kOptions) {
        std::string line = "  " + OptionWords(o);
        // Pads to 30 columns, or to two blanks past a longer option, so the help texts line up.
        line.resize(std::max<std::size_t>(line.size() + 2, 30), ' ');
        std::cout << line << o.help << '\n';
    }
    std::cout << "  --help                      this text\n  --version                   the program version\n"
                 "\nExit codes: 0 done, 1 the image, line or log failed, 2 a wrong command line.\n";
}

}  // namespace

int main(int argc, char** argv) {
    SimSettings settings;
    // Options are taken in order; a repeated option overwrites the value of the one before.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Answered as soon as the loop reaches it, before any later option is checked and before
        // any file or line is opened.
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        }
        if (arg == "--version") {
            std::cout << "qv72-sim " << QV72_VERSION << '\n';
            return 0;
        }
        const auto option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                         [&arg](const SimOption& o) { return arg == o.name; });
        // The next argument is taken as the value even when it starts with "--", so "--image
        // --paced" serves a file named "--paced".
        const char* value = option != std::end(kOptions) && option->value && i + 1 < argc ? argv[i + 1] : nullptr;
        // An unknown name, a missing value or a refused value exits with code 2, as the help text
        // lists.
        if (option == std::end(kOptions) || (option->value && !value) || !option->take(settings, value)) {
            std::cerr << "qv72-sim: unknown or incomplete option " << arg << " (see qv72-sim --help)\n";
            return 2;
        }
        // Steps over the value just used.
        if (option->value) ++i;
    }
    const std::string& device = settings.device;
    const std::string& linkPath = settings.linkPath;
    const std::string& imagePath = settings.imagePath;
    const std::string& savePath = settings.savePath;
    const std::string& logPath = settings.logPath;
    const SimOptions& options = settings.options;

    // Refused before serving, not after: the save comes only at the end of the run.
    if (const std::string why = savePath.empty() ? "" : UnsavableTargetReason(savePath); !why.empty()) {
        std::cerr << "qv72-sim: cannot save the image to " << savePath << ": " << why << "\n";
        return 1;
    }
    TMap image;
    // The image is read before the line is opened, so a bad image ends the run with no terminal
    // made.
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
    // Made after the line exists, since the link points at line.Path().
    if (!linkPath.empty() && !link.Make(linkPath, line.Path())) {
        std::cerr << "qv72-sim: " << link.Error() << "\n";
        return 1;
    }
    // The path goes alone to standard output, flushed by endl, so a script can read it and use it
    // as the port; every report goes to standard error.
    std::cout << line.Path() << std::endl;

    // Until here a signal ends the process the default way; from here it only sets gStop, so Serve
    // returns and the report, log, save and LineLink's destructor still run.
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    RepeaterSim sim(line, image, options);
    // Blocks until gStop is set.
    sim.Serve(gStop);

    const SimRecord& r = sim.Record();
    std::cerr << "qv72-sim: " << r.readsServed << " read(s) served, " << r.written.size() << " block(s) written, " << r.frames.size()
              << " alignment frame(s)\n";
    // The log is written before the save; a failed log returns 1 before the image is saved.
    if (!logPath.empty() && !WriteFrameLog(logPath, r)) {
        std::cerr << "qv72-sim: cannot write the log " << logPath << "\n";
        return 1;
    }
    if (!savePath.empty()) {
        // The memory as the writes served have changed it, not the file read at start.
        const auto& bytes = sim.Image().Data();
        std::string reason;
        // reason is filled when the write fails and is printed as the cause.
        if (!WriteFileAtomically(savePath, std::span<const uint8_t>(bytes.data(), bytes.size()), &reason)) {
            std::cerr << "qv72-sim: cannot save the image to " << savePath << ": " << reason << "\n";
            return 1;
        }
    }
    return 0;
}
