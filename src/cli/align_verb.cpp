// qv72-cli align: live alignment from a script. Enters alignment as the
// alignment dialog does, runs the steps in order over the alignment link and
// stops at the first that fails, so nothing is sent after it.
#include "cli/align_verb.h"

#include <functional>
#include <iostream>
#include <optional>

#include "alignment/align_link.h"
#include "alignment/align_session.h"
#include "cli/radio_support.h"
#include "cli/stop_signals.h"
#include "files/data_file.h"
#include "files/radio_backups.h"
#include "files/text_rules.h"
#include "model/decimal.h"

namespace cli {
namespace {

using namespace align_protocol;

// A step's words checked and turned into what it does.
struct Step {
    std::string text;  // "ptt on", for messages
    std::function<bool(TAlignmentSession&)> run;  // false: the step failed
};

std::optional<int> Choice(const std::string& word, std::initializer_list<const char*> words) {
    int i = 0;
    for (const char* w : words) {
        if (word == w) return i;
        ++i;
    }
    return std::nullopt;
}

bool SentSet(TAlignmentSession& s, uint8_t code, int value) {
    s.SendSet(code, static_cast<uint8_t>(value));
    return s.Online();
}

// Reads one step from args at i; a usage problem when its words are wrong.
std::optional<Step> ParseStep(const Args& args, size_t& i, std::string& problem) {
    const std::string verb = args[i++];
    const auto word = [&](const char* what) -> std::optional<std::string> {
        if (i < args.size()) return args[i++];
        problem = "\"" + verb + "\" needs " + what;
        return std::nullopt;
    };
    const auto bad = [&](const std::string& why) {
        problem = "\"" + verb + "\": " + why;
        return std::nullopt;
    };
    if (verb == "ptt" || verb == "repeat" || verb == "power" || verb == "bandwidth") {
        const bool onOff = verb == "ptt" || verb == "repeat";
        const auto w = word(onOff ? "on or off" : verb == "power" ? "low, mid or high" : "narrow or wide");
        if (!w) return std::nullopt;
        const auto v = onOff ? Choice(*w, {"off", "on"})
                             : verb == "power" ? Choice(*w, {"low", "mid", "high"}) : Choice(*w, {"narrow", "wide"});
        if (!v) return bad("unknown setting " + *w);
        const uint8_t code = verb == "ptt" ? kPtt : verb == "repeat" ? kRepeat : verb == "power" ? kTxPower : kBandwidth;
        return Step{verb + " " + *w, [code, v](TAlignmentSession& s) { return SentSet(s, code, *v); }};
    }
    if (verb == "channel") {
        const auto w = word("a channel number");
        if (!w) return std::nullopt;
        int n = 0;
        if (!ParseInt(*w, n) || n < 1 || n > 32) return bad("the channel is 1 to 32");
        return Step{verb + " " + *w, [n](TAlignmentSession& s) {
                        const auto& list = s.Channels();
                        for (size_t p = 0; p < list.size(); ++p)
                            if (list[p].number == n) {
                                s.SelectChannel(static_cast<int>(p));
                                return s.Online();
                            }
                        std::cerr << "qv72-cli: channel " << n << " is not in use\n";
                        return false;
                    }};
    }
    if (verb == "rx" || verb == "tx") {
        const auto w = word("a frequency in MHz");
        if (!w) return std::nullopt;
        std::string clean;
        double mhz = 0;
        if (!DecimalText(*w, clean) || !ParseDouble(clean, mhz)) return bad("not a frequency in MHz: " + *w);
        const bool tx = verb == "tx";
        return Step{verb + " " + *w, [tx, w](TAlignmentSession& s) {
                        s.CommitChannelFrequency(tx, *w);
                        return s.Online();
                    }};
    }
    if (verb == "rssi" || verb == "txpd") {
        const bool rssi = verb == "rssi";
        return Step{verb, [rssi](TAlignmentSession& s) {
                        const auto value = rssi ? s.ReadRssi() : s.ReadTxPd();
                        if (value) std::cout << *value << std::endl;
                        return value.has_value();
                    }};
    }
    if (verb == "read" || verb == "write") {
        const auto a = word("an address (four hex digits)");
        if (!a) return std::nullopt;
        const auto address = a->size() == 4 ? ParseAddress(*a) : std::nullopt;
        if (!address) return bad("the address is four hex digits: " + *a);
        const auto w = word(verb == "read" ? "a length" : "hex data");
        if (!w) return std::nullopt;
        if (verb == "read") {
            int count = 0;
            if (!ParseInt(*w, count) || count < 1 || count > kMaxReadBytes) return bad("the length is 1 to 128");
            return Step{verb + " " + *a + " " + *w, [address, count](TAlignmentSession& s) {
                            const auto bytes = s.ReadRam(*address, count);
                            if (bytes) std::cout << HexBytes(*bytes) << std::endl;
                            return bytes.has_value();
                        }};
        }
        const auto bytes = ParseHexData(*w);
        if (!bytes || bytes->empty() || bytes->size() > static_cast<size_t>(kMaxWriteBytes))
            return bad("the data is 1 to 113 bytes of hex digits");
        return Step{verb + " " + *a + " " + *w, [address, w](TAlignmentSession& s) { return s.WriteRam(*address, *w); }};
    }
    if (verb == "set") {
        const auto name = word("a field name");
        if (!name) return std::nullopt;
        const AlignField* field = FindAlignField(*name);
        if (!field) return bad("no alignment field " + *name);
        const auto value = word("a value");
        if (!value) return std::nullopt;
        return Step{verb + " " + *name + " " + *value, [field, value](TAlignmentSession& s) {
                        s.SetTestConditions(*field);
                        const std::string before = s.FieldText(*field);
                        const CommitResult r = s.CommitField(*field, *value, before);
                        if (r.reverted)
                            std::cerr << "qv72-cli: " << field->name << ": " << *value
                                      << " is not between the neighbouring points; kept\n";
                        std::cout << r.text << std::endl;
                        return s.Online();
                    }};
    }
    if (verb == "finish") return Step{verb, nullptr};  // needs the backup; run below
    problem = "unknown step \"" + verb + "\"";
    return std::nullopt;
}

// The finish: the repeater's data as read at entry is kept first, then the
// alignment area is written in four blocks, which a signal does not cut short.
bool Finish(TAlignmentSession& s, const TMap72& readAtEntry, StopSignals& stops) {
    if (const std::string problem = KeepRadioBackup(BackupKind::BeforeWrite, readAtEntry.Data()); !problem.empty()) {
        std::cerr << "qv72-cli: " << Lines(problem) << '\n';
        return false;
    }
    s.Gather();
    stops.Hold(true);
    const bool written = s.WriteAlignmentArea();
    stops.Hold(false);
    if (!written) return false;
    std::cerr << "Download is completed\n";
    return true;
}

int Align(const Args& given) {
    Args args = given;
    std::string port, wait, timeout, out, problem;
    if (!TakeOption(args, "--port", port, problem) || !TakeOption(args, "--wait", wait, problem) ||
        !TakeOption(args, "--timeout", timeout, problem) || !TakeOption(args, "-o", out, problem))
        return UsageError(kAlignVerb, problem);
    if (port.empty()) return UsageError(kAlignVerb, "expected --port P");
    int settle = 10, seconds = 0;
    if (!wait.empty() && !ParseInt(wait, settle)) return UsageError(kAlignVerb, "--wait needs a number of milliseconds");
    if (!ParseTimeout(timeout, seconds)) return UsageError(kAlignVerb, kTimeoutProblem);
    if (args.empty()) return UsageError(kAlignVerb, "expected at least one STEP");
    std::vector<Step> steps;
    for (size_t i = 0; i < args.size();) {
        auto step = ParseStep(args, i, problem);
        if (!step) return UsageError(kAlignVerb, problem);
        steps.push_back(std::move(*step));
    }

    const QtApplication qt;
    TerminalEvents events(false);
    TAlignLink link(port, settle, events);
    // At most --timeout for the repeater's first answer and for its answer to the hold.
    link.FirstAnswerTimeout = std::chrono::seconds(seconds);
    // Ctrl-C and SIGTERM end the wait for the repeater as the link dialog's Cancel does.
    StopSignals stops(link.Cancel);
    std::cerr << port << ": " << CloneDialogTextFor(kCloneRead).message << '\n';
    TQVmem doc;
    doc.SetDefaults();
    TMap72 image;
    const int entered = link.Enter(doc, image);
    if (entered == kLinkCancelled) return Fail("Stopped by " + stops.Caught() + ": the repeater was not held in alignment");
    if (entered != kLinkOk) return kFailed;

    TAlignmentSession session(doc, image, &link);
    for (size_t n = 0; n < steps.size(); ++n) {
        const Step& step = steps[n];
        const bool done = !link.Cancel && (step.run ? step.run(session) : Finish(session, image, stops));
        if (!done) {
            const std::string why = link.Cancel ? "stopped by " + stops.Caught() : "failed";
            return Fail("step " + std::to_string(n + 1) + " (" + step.text + ") " + why + "; nothing more was sent");
        }
    }
    if (!out.empty()) {
        session.Gather();
        const auto& bytes = session.Image().Data();
        if (const FileResult saved = SaveFileBytes(out, std::span<const uint8_t>(bytes.data(), bytes.size())); !saved)
            return Fail(saved.message);
    }
    return kOk;
}

}  // namespace

const Verb kAlignVerb{"align", "--port P [--wait MS] [--timeout SECONDS] [-o OUT.Q72] STEP ...",
                      "live alignment: channel N, ptt on|off, rx|tx MHZ, power low|mid|high, "
                      "bandwidth narrow|wide, repeat on|off, rssi, txpd, read ADDR LEN, write ADDR HEX, "
                      "set FIELD VALUE, finish",
                      Align};

}  // namespace cli
