// qv72-cli align: live alignment from a script. Enters alignment as the
// alignment dialog does, runs the steps in order through the same alignment
// session as the dialog (so each sends what the dialog sends) and stops at the
// first that fails, so nothing is sent after it.
#include "cli/align_verb.h"

#include <cctype>
#include <chrono>
#include <functional>
#include <iostream>
#include <optional>

#include "alignment/align_link.h"
#include "alignment/align_session.h"
#include "cli/password_entry.h"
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

// A page by its caption, blanks, dots and case aside ("txpddet" is "TX PD Det.").
std::optional<AlignPage> PageNamed(const std::string& word) {
    const auto squeezed = [](const std::string& text) {
        std::string out;
        for (char c : text)
            if (c != ' ' && c != '.') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    for (int p = 0; p < kAlignPageCount; ++p)
        if (squeezed(PageCaption(static_cast<AlignPage>(p))) == squeezed(word)) return static_cast<AlignPage>(p);
    return std::nullopt;
}

// Each step is what the dealer does in the dialog: its control's page comes up
// first when another shows (with that page's commands), the control takes the
// focus (a value field sends its value and test conditions), then it is used.

// A list's item by its text: the dialog's list, on its page, focused and chosen.
bool ChooseItem(TAlignmentSession& s, const AlignChoice& choice, const std::string& item) {
    s.Reach(choice.page);
    s.Focus(nullptr);
    const std::vector<std::string> items = s.Items(choice);
    const int position = FindItem(items, item);
    if (position < 0) {
        std::string known;
        for (const std::string& i : items) known += (known.empty() ? "" : " | ") + i;
        std::cerr << "qv72-cli: " << choice.name << " has no item \"" << item << "\" (" << known << ")\n";
        return false;
    }
    if (!s.Enabled(choice)) {
        std::cerr << "qv72-cli: " << choice.name << " is greyed out now (as in the dialog)\n";
        return false;
    }
    s.Choose(choice, position);
    return s.Online();
}

bool CommitChannelFrequency(TAlignmentSession& s, bool transmit, const std::string& mhz) {
    s.Reach(AlignPage::ChData);
    s.FocusChannelFrequency(transmit);
    std::cout << s.CommitChannelFrequency(transmit, mhz) << std::endl;
    return s.Online();
}

bool CommitValue(TAlignmentSession& s, const AlignField& field, const std::string& value) {
    s.Reach(field.row->page);
    s.Focus(&field);
    const CommitResult r = s.CommitField(field, value, s.FieldText(field));
    if (r.reverted) std::cerr << "qv72-cli: " << field.name << ": " << value << " is not between the neighbouring points; kept\n";
    std::cout << r.text << std::endl;
    return s.Online();
}

// The page's transmitter keying button, or on a page without one the channel page's PTT list.
bool Key(TAlignmentSession& s, bool on) {
    if (HasKeyButton(s.Page())) {
        s.Focus(nullptr);
        s.KeyTransmitter(on);
        return s.Online();
    }
    return ChooseItem(s, ChoiceOf(ChoiceKind::Ptt), on ? "ON" : "OFF");
}

// A button of a page (READ, WRITE, Repeat Sens. Enb) takes the focus and is pressed.
template <class Action>
auto Press(TAlignmentSession& s, AlignPage page, Action press) {
    s.Reach(page);
    s.Focus(nullptr);
    return press();
}

// Keying as the dialog's timers see it: when it began, so that it ends by itself.
struct KeyingClock {
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> ptt, repeat;
    void Note(const TAlignmentSession& s) {
        const auto now = Clock::now();
        if (!s.Ptt())
            ptt.reset();
        else if (!ptt)
            ptt = now;
        if (!s.Repeat())
            repeat.reset();
        else if (!repeat)
            repeat = now;
    }
};

// Time passes with the dialog open: keying ends after its 30 seconds, and while
// the repeat test is on the detector is polled every 450 ms; each change of the
// panel's text is printed.
bool Wait(TAlignmentSession& s, TAlignLink& link, KeyingClock& clock, int ms) {
    using namespace std::chrono;
    const auto deadline = KeyingClock::Clock::now() + milliseconds(ms);
    const auto release = milliseconds(TAlignmentSession::kReleaseMs);
    const auto poll = milliseconds(TAlignmentSession::kRepeatDetectMs);
    std::optional<KeyingClock::Clock::time_point> nextPoll;
    bool shownOn = false;
    for (auto now = KeyingClock::Clock::now(); now < deadline && !link.Cancel; now = KeyingClock::Clock::now()) {
        if (clock.ptt && now - *clock.ptt >= release) s.SetPtt(false);
        if (clock.repeat && now - *clock.repeat >= release) s.SetRepeat(false);
        clock.Note(s);
        if (!clock.repeat)
            nextPoll.reset();
        else if (!nextPoll)
            nextPoll = *clock.repeat + poll * ((now - *clock.repeat) / poll + 1);
        if (nextPoll && now >= *nextPoll) {
            const bool on = s.RepeatDetected();
            if (on != shownOn) std::cout << (on ? "Repeat TX On" : "Repeat TX Off") << std::endl;
            shownOn = on;
            *nextPoll += poll;
        }
        link.Pause(TAlignLink::kPollMs);
    }
    return s.Online();
}

// Reads one step from args at i; a usage problem when its words are wrong.
std::optional<Step> ParseStep(const Args& args, size_t& i, bool factory, std::string& problem) {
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
    if (verb == "ptt" || verb == "repeat") {
        const auto w = word("on or off");
        if (!w) return std::nullopt;
        const auto v = Choice(*w, {"off", "on"});
        if (!v) return bad("unknown setting " + *w);
        const bool on = *v == 1;
        if (verb == "ptt") return Step{verb + " " + *w, [on](TAlignmentSession& s) { return Key(s, on); }};
        return Step{verb + " " + *w, [on](TAlignmentSession& s) {
                        return Press(s, AlignPage::Repeat, [&] {
                            s.SetRepeat(on);
                            return s.Online();
                        });
                    }};
    }
    if (verb == "power" || verb == "bandwidth") {
        const auto w = word(verb == "power" ? "low, mid or high" : "narrow or wide");
        if (!w) return std::nullopt;
        const auto v = verb == "power" ? Choice(*w, {"low", "mid", "high"}) : Choice(*w, {"narrow", "wide"});
        if (!v) return bad("unknown setting " + *w);
        const AlignChoice& list = ChoiceOf(verb == "power" ? ChoiceKind::TxPower : ChoiceKind::Bandwidth);
        return Step{verb + " " + *w, [&list, v](TAlignmentSession& s) {
                        return ChooseItem(s, list, list.items[static_cast<size_t>(*v)]);
                    }};
    }
    if (verb == "channel") {
        const auto w = word("a channel number");
        if (!w) return std::nullopt;
        int n = 0;
        if (!ParseInt(*w, n) || n < 1 || n > 32) return bad("the channel is 1 to 32");
        return Step{verb + " " + *w, [n](TAlignmentSession& s) {
                        const std::vector<std::string> numbers = s.Items(ChoiceOf(ChoiceKind::Channel));
                        if (FindItem(numbers, std::to_string(n)) < 0) {
                            std::cerr << "qv72-cli: channel " << n << " is not in use\n";
                            return false;
                        }
                        return ChooseItem(s, ChoiceOf(ChoiceKind::Channel), std::to_string(n));
                    }};
    }
    if (verb == "page") {
        const auto w = word("a page");
        if (!w) return std::nullopt;
        const auto page = PageNamed(*w);
        if (!page) return bad("no page " + *w + " (chdata, deviation, txpower, rxtune, repeat, txpddet, adjfreq)");
        return Step{verb + " " + *w, [page](TAlignmentSession& s) {
                        s.ShowPage(*page);
                        return s.Online();
                    }};
    }
    if (verb == "rx" || verb == "tx") {
        const auto w = word("a frequency in MHz");
        if (!w) return std::nullopt;
        std::string clean;
        double mhz = 0;
        if (!DecimalText(*w, clean) || !ParseDouble(clean, mhz)) return bad("not a frequency in MHz: " + *w);
        const bool tx = verb == "tx";
        return Step{verb + " " + *w, [tx, w](TAlignmentSession& s) { return CommitChannelFrequency(s, tx, *w); }};
    }
    if (verb == "rssi" || verb == "txpd") {
        const bool rssi = verb == "rssi";
        return Step{verb, [rssi](TAlignmentSession& s) {
                        const auto value = Press(s, rssi ? AlignPage::ChData : AlignPage::TxPd,
                                                 [&] { return rssi ? s.ReadRssi() : s.ReadTxPd(); });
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
                            const auto bytes = Press(s, AlignPage::ChData, [&] { return s.ReadRam(*address, count); });
                            if (bytes) std::cout << HexBytes(*bytes) << std::endl;
                            return bytes.has_value();
                        }};
        }
        const auto bytes = ParseHexData(*w);
        if (!bytes || bytes->empty() || bytes->size() > static_cast<size_t>(kMaxWriteBytes))
            return bad("the data is 1 to 113 bytes of hex digits");
        return Step{verb + " " + *a + " " + *w, [address, w](TAlignmentSession& s) {
                        return Press(s, AlignPage::ChData, [&] { return s.WriteRam(*address, *w); });
                    }};
    }
    if (verb == "set") {
        const auto name = word("a field or list name");
        if (!name) return std::nullopt;
        const AlignField* field = FindAlignField(*name);
        const AlignChoice* list = FindAlignChoice(*name);
        const bool frequency = *name == "edtTxFreq" || *name == "edtRxFreq";
        if (!field && !list && !frequency) return bad("no alignment field or list " + *name);
        if (list && list->factoryOnly && !factory)
            return bad(*name + " cannot be changed in dealer mode (the dialog greys it out); give --mode factory");
        const auto value = word("a value");
        if (!value) return std::nullopt;
        const std::string text = verb + " " + *name + " " + *value;
        if (list) return Step{text, [list, value](TAlignmentSession& s) { return ChooseItem(s, *list, *value); }};
        if (frequency) {
            const bool tx = *name == "edtTxFreq";
            return Step{text, [tx, value](TAlignmentSession& s) { return CommitChannelFrequency(s, tx, *value); }};
        }
        return Step{text, [field, value](TAlignmentSession& s) { return CommitValue(s, *field, *value); }};
    }
    if (verb == "finish") return Step{verb, nullptr};  // needs the backup; run below
    problem = "unknown step \"" + verb + "\"";
    return std::nullopt;
}

// The finish: the repeater's data as read at entry is kept first, then the
// alignment area is written in four blocks, which a signal does not cut short.
bool Finish(TAlignmentSession& s, const TMap72& readAtEntry, StopSignals& stops) {
    s.ReleaseKeying();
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
    std::string port, wait, timeout, out, modeName, problem;
    if (!TakeOption(args, "--port", port, problem) || !TakeOption(args, "--wait", wait, problem) ||
        !TakeOption(args, "--timeout", timeout, problem) || !TakeOption(args, "-o", out, problem) ||
        !TakeOption(args, "--mode", modeName, problem))
        return UsageError(kAlignVerb, problem);
    if (port.empty()) return UsageError(kAlignVerb, "expected --port P");
    int settle = 10, seconds = 0;
    if (!wait.empty() && !ParseInt(wait, settle)) return UsageError(kAlignVerb, "--wait needs a number of milliseconds");
    const int mode = modeName.empty() ? 1 : AccessModeOf(modeName);
    if (mode < 1) return UsageError(kAlignVerb, "--mode is dealer or factory");
    if (!ParseTimeout(timeout, seconds)) return UsageError(kAlignVerb, kTimeoutProblem);
    if (args.empty()) return UsageError(kAlignVerb, "expected at least one STEP");
    // As at the window's start-up, a wrong or missing factory password gives dealer mode.
    bool factory = mode == 2;
    if (factory && !FactoryPasswordGiven()) {
        std::cerr << "qv72-cli: the factory password was not accepted; working in dealer mode\n";
        factory = false;
    }

    const QtApplication qt;
    TerminalEvents events(false);
    TAlignLink link(port, settle, events);
    // At most --timeout for the repeater's first answer and for its answer to the hold.
    link.FirstAnswerTimeout = std::chrono::seconds(seconds);
    KeyingClock clock;
    std::vector<Step> steps;
    for (size_t i = 0; i < args.size();) {
        if (args[i] == "wait") {
            int ms = 0;
            if (++i >= args.size() || !ParseInt(args[i], ms) || ms < 0)
                return UsageError(kAlignVerb, "\"wait\" needs a number of milliseconds");
            const std::string text = "wait " + args[i++];
            steps.push_back({text, [&link, &clock, ms](TAlignmentSession& s) { return Wait(s, link, clock, ms); }});
            continue;
        }
        auto step = ParseStep(args, i, factory, problem);
        if (!step) return UsageError(kAlignVerb, problem);
        steps.push_back(std::move(*step));
    }

    // Ctrl-C and SIGTERM end the wait for the repeater as the link dialog's Cancel does.
    StopSignals stops(link.Cancel);
    std::cerr << port << ": " << CloneDialogTextFor(kCloneRead).message << '\n';
    TQVmem doc;
    doc.SetDefaults();
    TMap72 image;
    const int entered = link.Enter(doc, image);
    if (entered == kLinkCancelled) return Fail("Stopped by " + stops.Caught() + ": the repeater was not held in alignment");
    if (entered != kLinkOk) return kFailed;

    // The dialog opens on channel 1 with the channel page showing.
    TAlignmentSession session(doc, image, &link, factory);
    session.Begin(1);
    for (size_t n = 0; n < steps.size(); ++n) {
        const Step& step = steps[n];
        const bool done = !link.Cancel && (step.run ? step.run(session) : Finish(session, image, stops));
        clock.Note(session);
        if (!done) {
            const std::string why = link.Cancel ? "stopped by " + stops.Caught() : "failed";
            return Fail("step " + std::to_string(n + 1) + " (" + step.text + ") " + why + "; nothing more was sent");
        }
    }
    // The script ends as Cancel ends the dialog: keying released.
    session.ReleaseKeying();
    if (!out.empty()) {
        session.Gather();
        const auto& bytes = session.Image().Data();
        if (const FileResult saved = SaveFileBytes(out, std::span<const uint8_t>(bytes.data(), bytes.size())); !saved)
            return Fail(saved.message);
    }
    return kOk;
}

}  // namespace

const Verb kAlignVerb{"align", "--port P [--mode dealer|factory] [--wait MS] [--timeout SECONDS] [-o OUT.Q72] STEP ...",
                      "live alignment, step by step as in the dialog: channel N, ptt on|off, rx|tx MHZ, "
                      "power low|mid|high, bandwidth narrow|wide, repeat on|off, rssi, txpd, read ADDR LEN, "
                      "write ADDR HEX, page NAME, set FIELD|LIST VALUE, wait MS, finish",
                      Align};

}  // namespace cli
