// qv72-cli verbs over the radio link: ports, read and write. They run the
// clone worker blocking, the same exchange the clone dialog drives.
#include "cli/radio_verbs.h"

#include "cli/radio_support.h"
#include "cli/stop_signals.h"

#include <QDate>
#include <iostream>
#include <memory>

#include "files/data_file.h"
#include "files/radio_backups.h"
#include "image/map72.h"
#include "link/clone.h"
#include "link/clone_protocol.h"
#include "link/port_discovery.h"
#include "link/radio_thread.h"
#include "model/decimal.h"
#include "model/narrowband.h"
#include "model/qvmem.h"

namespace cli {
namespace {

constexpr const char* kWaitingText = "Waiting for the repeater\u2026 (Ctrl-C to stop)";

// The options read and write share.
struct LinkOptions {
    std::string port, wait, timeout;

    bool Take(Args& args, std::string& problem) {
        return TakeOption(args, "--port", port, problem) && TakeOption(args, "--wait", wait, problem) &&
               TakeOption(args, "--timeout", timeout, problem);
    }
};

// dryRun: a write that reads the repeater, lists its changes and sends nothing.
int RunClone(const LinkOptions& link, int mode, TQVmem& doc, TMap72& image, int accessMode, bool yes,
             bool dryRun = false) {
    int settle = 10, timeout = 0;
    if (!link.wait.empty() && !ParseInt(link.wait, settle)) return Fail("--wait needs a number of milliseconds");
    if (!ParseTimeout(link.timeout, timeout)) return Fail(kTimeoutProblem);
    const QtApplication qt;
    TerminalEvents events(yes, dryRun);
    TClone clone(link.port, settle, events);
    clone.FirstAnswerTimeout = std::chrono::seconds(timeout);
    // Ctrl-C and SIGTERM cancel as the window's Cancel button does.
    StopSignals stops(clone.Cancel);
    events.HoldSignalsWhileWriting(stops);
    // Nothing in the repeater is ever lost: what it held is kept before a write is
    // sent (a dry run sends nothing, so its read is kept as any read is).
    clone.KeepRadioImage = [dryRun](const TMap& radioImage) {
        return KeepRadioBackup(dryRun ? BackupKind::Read : BackupKind::BeforeWrite, radioImage.Data());
    };
    TthrdRadio worker(clone, mode, doc, image, accessMode);
    std::cerr << link.port << ": " << CloneDialogTextFor(mode).message << '\n' << kWaitingText << '\n';
    const int result = worker.Run();
    if (const std::string signal = stops.Caught(); !signal.empty()) {
        if (result == kLinkOk && mode == kCloneWrite)
            return Fail(signal + " came while the repeater was being written: the write was finished first, "
                                 "so the repeater is not left half written");
        return Fail("Stopped by " + signal + ": nothing was written");
    }
    if (dryRun && result == kLinkCancelled && events.Previewed()) {
        std::cerr << "Dry run: nothing was written.\n";
        return kOk;
    }
    if (result == kLinkOk && mode == kCloneRead) {
        if (const std::string problem = KeepRadioBackup(BackupKind::Read, image.Data()); !problem.empty())
            std::cerr << "qv72-cli: " << Lines(problem) << '\n';
    }
    if (result == kLinkCancelled && !events.Shown()) Fail("Cancelled: nothing was written");
    return result == kLinkOk ? kOk : kFailed;
}

// The FCC narrowbanding caution: with --yes the wide channels are narrowed and
// the write goes ahead; without it nothing is written.
bool PassNarrowbandCaution(TQVmem& doc, bool yes) {
    // Today's local date, as the window takes it.
    const QDate today = QDate::currentDate();
    const int phase = NarrowbandPhase(today.year(), today.month(), today.day());
    const std::vector<int> affected = phase == 0 ? std::vector<int>{} : AffectedChannels(doc);
    if (affected.empty()) return true;
    std::cerr << "qv72-cli: " << Lines(phase == 1 ? kNarrowbandAskText : kNarrowbandNarrowedText) << "\nChannels:";
    for (int ch : affected) std::cerr << ' ' << ch + 1;
    std::cerr << '\n';
    if (!yes) {
        std::cerr << "qv72-cli: nothing written; give --yes to narrow these channels and write\n";
        return false;
    }
    NarrowChannels(doc, affected);
    std::cerr << "-> narrowed (--yes)\n";
    return true;
}

int Ports(const Args& args) {
    if (!args.empty()) return UsageError(kPortsVerb, "takes no arguments");
    const QtApplication qt;
    for (const std::string& entry : EnumSerialPorts()) std::cout << entry << '\n';
    return kOk;
}

int Read(const Args& given) {
    Args args = given;
    LinkOptions link;
    std::string out, problem;
    if (!link.Take(args, problem) || !TakeOption(args, "-o", out, problem)) return UsageError(kReadVerb, problem);
    if (!args.empty() || link.port.empty() || out.empty())
        return UsageError(kReadVerb, "expected --port P and -o OUT.Q72");

    TQVmem doc;
    TMap72 image;
    if (RunClone(link, kCloneRead, doc, image, 0, false) != kOk) return kFailed;
    // The radio's memory exactly as read.
    const auto& bytes = image.Data();
    if (const FileResult saved = SaveFileBytes(out, bytes); !saved) return Fail(saved.message);
    return kOk;
}

int Write(const Args& given) {
    Args args = given;
    LinkOptions link;
    std::string mode, problem;
    if (!link.Take(args, problem) || !TakeOption(args, "--mode", mode, problem)) return UsageError(kWriteVerb, problem);
    const bool yes = TakeSwitch(args, "--yes");
    const bool dryRun = TakeSwitch(args, "--dry-run");
    const int accessMode = AccessModeOf(mode);
    if (accessMode < 0) return UsageError(kWriteVerb, "--mode is user, dealer or factory");
    if (args.size() != 1 || link.port.empty()) return UsageError(kWriteVerb, "expected --port P and FILE.Q72");

    TQVmem doc;
    TMap72 image;
    const FileResult opened = OpenDataFile(args[0], doc, image);
    if (!opened) return Fail(opened.message);
    if (!PassNarrowbandCaution(doc, yes)) return kFailed;
    return RunClone(link, kCloneWrite, doc, image, accessMode, yes, dryRun);
}

// Reads the repeater and lists how it differs from what a write of FILE would
// leave in it: the access mode's range, channel checksums set as a write sets them.
int Verify(const Args& given) {
    Args args = given;
    LinkOptions link;
    std::string mode, problem;
    if (!link.Take(args, problem) || !TakeOption(args, "--mode", mode, problem))
        return UsageError(kVerifyVerb, problem);
    const int accessMode = AccessModeOf(mode);
    if (accessMode < 0) return UsageError(kVerifyVerb, "--mode is user, dealer or factory");
    if (args.size() != 1 || link.port.empty()) return UsageError(kVerifyVerb, "expected --port P and FILE.Q72");

    TQVmem doc, radioDoc;
    TMap72 image, radioImage;
    const FileResult opened = OpenDataFile(args[0], doc, image);
    if (!opened) return Fail(opened.message);
    image.Encode(doc);
    if (RunClone(link, kCloneRead, radioDoc, radioImage, 0, false) != kOk) return kFailed;
    const auto differences =
        compare::CompareImages(radioImage, clone_protocol::ImageAfterWrite(radioImage, image, accessMode));
    PrintDifferences(std::cout, differences, false);
    if (differences.empty()) std::cerr << "The repeater holds this document.\n";
    return differences.empty() ? kOk : kFailed;
}

}  // namespace

const Verb kPortsVerb{"ports", "", "list the serial ports, as the configuration dialog does", Ports};
const Verb kReadVerb{"read", "--port P -o OUT.Q72 [--wait MS] [--timeout SECONDS]", "read the repeater into a data file", Read};
const Verb kWriteVerb{"write",
                      "--port P FILE.Q72 [--mode user|dealer|factory] [--yes] [--dry-run] [--wait MS] [--timeout SECONDS]",
                      "write a data file to the repeater, its changes listed first", Write};
const Verb kVerifyVerb{"verify", "--port P FILE.Q72 [--mode user|dealer|factory] [--wait MS] [--timeout SECONDS]",
                       "compare the repeater with what a write of the file leaves in it; exit 0 the same", Verify};

}  // namespace cli
