#pragma once
// cli/: qv72-cli, the document, its editors, the report and the repeater from scripts;
// one file per group of verbs over the same core the window uses.
#include <string>
#include <vector>

// What every verb of qv72-cli shares: its arguments and exit codes.
namespace cli {

inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;     // the operation failed; the message is on stderr
inline constexpr int kUsage = 2;      // the command line was wrong

using Args = std::vector<std::string>;

struct Verb {
    const char* name;
    const char* usage;    // arguments after the verb
    const char* summary;
    int (*run)(const Args& args);  // args after the verb
};

// A message of the program as terminal lines: CR LF breaks become plain ones and
// trailing breaks go.
std::string Lines(const std::string& text);
// Prints "qv72-cli: <message>" (as Lines) on stderr and returns kFailed.
int Fail(const std::string& message);
// Prints the usage line of a verb on stderr and returns kUsage.
int UsageError(const Verb& verb, const std::string& problem);

// Takes "--name VALUE" out of args; false with a usage problem when VALUE is missing.
bool TakeOption(Args& args, const std::string& name, std::string& value, std::string& problem);
// --mode's word as an access mode: 0 user (also when empty), 1 dealer, 2 factory; -1 for another word.
int AccessModeOf(const std::string& name);
// Takes a "--name" switch out of args.
bool TakeSwitch(Args& args, const std::string& name);

}  // namespace cli
