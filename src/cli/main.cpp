// qv72-cli: the repeater document from the command line.
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "cli/align_verb.h"
#include "cli/cli_support.h"
#include "cli/document_verbs.h"
#include "cli/editor_verbs.h"
#include "cli/radio_verbs.h"
#include "cli/report_verb.h"

namespace cli {

namespace {

// Help lists the verbs in this order, and main runs the first one whose name equals the first
// argument.
const Verb* const kVerbs[] = {
    &kDecodeVerb,
    &kEncodeVerb,
    &kInfoVerb,
    &kHexVerb,
    &kPortsVerb,
    &kReadVerb,
    &kWriteVerb,
    &kReportVerb,
    &kFieldsVerb,
    &kGetVerb,
    &kSetVerb,
    &kAlignVerb,
};

void PrintHelp() {
    std::cout << "Usage: qv72-cli VERB ARGUMENTS\n\nVerbs:\n";
    for (const Verb* verb : kVerbs) {
        std::string line = std::string("  ") + verb->name + " " + verb->usage;
        // Pads each line to at least 50 columns and always leaves two spaces before the summary: a
        // 30-character line grows to 50, a 60-character one to 62.
        line.resize(std::max<std::size_t>(line.size() + 2, 50), ' ');
        std::cout << line << verb->summary << '\n';
    }
    std::cout << "\n  --help     this text\n  --version  the program version\n"
                 "\nEnvironment: QV72_FACTORY_PASSWORD, the factory password for set --mode factory\n"
                 "(else it is asked at the terminal).\n"
                 "\nExit codes: 0 done, 1 failed (message on stderr), 2 wrong command line.\n";
}

}  // namespace

// Drops every carriage return, then any trailing newlines, so "a\r\nb\r\n\n" becomes "a\nb"; inner
// newlines stay.
std::string Lines(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '\r') out += c;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// Returns the failed exit code, so a caller can return this call directly.
int Fail(const std::string& message) {
    std::cerr << "qv72-cli: " << Lines(message) << '\n';
    return kFailed;
}

// Repeats the verb's usage after the problem; returns the wrong-command-line exit code.
int UsageError(const Verb& verb, const std::string& problem) {
    std::cerr << "qv72-cli " << verb.name << ": " << problem << "\nUsage: qv72-cli " << verb.name << ' '
              << verb.usage << '\n';
    return kUsage;
}

// Takes only the first occurrence, erasing it and its value from args; when it is absent, value
// keeps the caller's default.
bool TakeOption(Args& args, const std::string& name, std::string& value, std::string& problem) {
    const auto at = std::find(args.begin(), args.end(), name);
    if (at == args.end()) return true;
    if (at + 1 == args.end()) {
        problem = name + " needs a value";
        return false;
    }
    value = *(at + 1);
    args.erase(at, at + 2);
    return true;
}

// A missing --mode means user; the results are the indices callers cast to an access mode.
int AccessModeOf(const std::string& name) {
    if (name.empty() || name == "user") return 0;
    if (name == "dealer") return 1;
    if (name == "factory") return 2;
    return -1;
}

// Removes only the first occurrence.
bool TakeSwitch(Args& args, const std::string& name) {
    const auto at = std::find(args.begin(), args.end(), name);
    if (at == args.end()) return false;
    args.erase(at);
    return true;
}

}  // namespace cli

// Without arguments, help is printed and the exit code is the usage code; asking for help exits 0.
int main(int argc, char** argv) {
    const cli::Args all(argv + 1, argv + argc);
    if (all.empty()) {
        cli::PrintHelp();
        return cli::kUsage;
    }
    if (all[0] == "--help" || all[0] == "-h") {
        cli::PrintHelp();
        return cli::kOk;
    }
    if (all[0] == "--version") {
        std::cout << "qv72-cli " << QV72_VERSION << '\n';
        return cli::kOk;
    }
    for (const cli::Verb* verb : cli::kVerbs)
        if (all[0] == verb->name) return verb->run(cli::Args(all.begin() + 1, all.end()));
    std::cerr << "qv72-cli: unknown verb \"" << all[0] << "\" (see qv72-cli --help)\n";
    return cli::kUsage;
}
