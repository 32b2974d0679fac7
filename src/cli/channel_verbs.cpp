// qv72-cli channels export|import: the channels as a comma-separated list, in
// QV72's own columns or in CHIRP's, through the engine the window's File >
// Export Channels and Import Channels use.
#include "cli/channel_verbs.h"

#include <iostream>

#include "exchange/channel_exchange.h"
#include "files/data_file.h"

namespace cli {
namespace {

using exchange::Format;

// The options are taken out of args first, so exactly the data file must remain. An empty --format
// means QV72's columns. An unknown format word is refused before any file is opened.
int Export(Args args) {
    std::string out, formatName, problem;
    if (!TakeOption(args, "-o", out, problem) || !TakeOption(args, "--format", formatName, problem))
        return UsageError(kChannelsVerb, problem);
    if (args.size() != 1) return UsageError(kChannelsVerb, "expected export FILE.Q72");
    if (!formatName.empty() && formatName != "qv72" && formatName != "chirp")
        return UsageError(kChannelsVerb, "--format is qv72 or chirp");
    TQVmem doc;
    TMap72 image;
    if (!LoadDataFile(args[0], doc, image)) return kFailed;
    const Format format = formatName == "chirp" ? Format::Chirp : Format::Qv72;
    const exchange::ExportResult exported = exchange::ExportChannels(doc, format);
    // Notes go to stderr, so stdout carries only the CSV and can be piped when no -o is given.
    for (const std::string& note : exported.notes) std::cerr << "qv72-cli: " << note << '\n';
    if (out.empty()) {
        std::cout << exported.text << std::flush;
        return kOk;
    }
    // The CSV text is written as raw bytes, with no conversion.
    const auto* bytes = reinterpret_cast<const uint8_t*>(exported.text.data());
    const FileResult saved = SaveFileBytes(out, {bytes, exported.text.size()});
    return saved ? kOk : Fail(saved.message);
}

int Import(Args args) {
    const bool skipExtra = TakeSwitch(args, "--skip-extra");
    std::string out, problem;
    if (!TakeOption(args, "-o", out, problem)) return UsageError(kChannelsVerb, problem);
    // The CSV's channels replace the document's only when the engine accepts the file; a failure
    // writes nothing.
    if (args.size() != 2 || out.empty()) return UsageError(kChannelsVerb, "expected import FILE.Q72 IN.csv -o OUT.Q72");
    TQVmem doc;
    TMap72 image;
    if (!LoadDataFile(args[0], doc, image)) return kFailed;
    const exchange::ImportResult imported = exchange::ImportChannelFile(args[1], doc, {.skipExtra = skipExtra});
    if (!imported.ok) {
        // When extra rows caused the failure, the message gains a hint about --skip-extra. Fail
        // turns the CR LF break into a plain line break.
        const std::string hint =
            imported.extraRows ? "\r\n--skip-extra imports channels 1-32 and leaves those rows out." : "";
        return Fail(args[1] + ": " + imported.message + hint);
    }
    // Nothing changed: the very image that came in.
    if (!imported.changed) {
        // Saving the loaded bytes keeps the output byte for byte equal to the input, with no
        // re-encoding.
        const FileResult saved = SaveFileBytes(out, image.Data());
        return saved ? kOk : Fail(saved.message);
    }
    doc.Channels = imported.channels;
    const FileResult saved = SaveDataFile(out, doc, image);
    return saved ? kOk : Fail(saved.message);
}

// The first argument picks the subcommand, and the rest is passed on without it. For example,
// "import A.Q72 B.csv -o C.Q72" gives Import the list {"A.Q72", "B.csv", "-o", "C.Q72"}.
int Channels(const Args& args) {
    if (args.empty()) return UsageError(kChannelsVerb, "expected export or import");
    const Args rest(args.begin() + 1, args.end());
    if (args[0] == "export") return Export(rest);
    if (args[0] == "import") return Import(rest);
    return UsageError(kChannelsVerb, "expected export or import, not \"" + args[0] + "\"");
}

}  // namespace

const Verb kChannelsVerb{"channels",
                         "export FILE.Q72 [-o OUT.csv] [--format qv72|chirp] | import FILE.Q72 IN.csv -o OUT.Q72 [--skip-extra]",
                         "the channels as CSV, QV72's columns or CHIRP's; import takes either", Channels};

}  // namespace cli
