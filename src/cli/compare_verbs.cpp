// qv72-cli diff: the differences between two data files as the program shows
// them, with diff(1)'s exit codes.
#include "cli/compare_verbs.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/terminal_text.h"
#include "files/data_file.h"

namespace cli {

void PrintDifferences(std::ostream& out, const std::vector<compare::Difference>& differences, bool json) {
    if (!json) {
        // A file's texts may hold control characters: shown, so that each difference stays one line.
        for (compare::Difference d : differences) {
            for (std::string* text : {&d.label, &d.before, &d.after}) *text = VisibleText(*text);
            out << compare::DifferenceLine(d) << '\n';
        }
        return;
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const compare::Difference& d : differences)
        list.push_back({{"key", d.key}, {"label", d.label}, {"old", d.before}, {"new", d.after}});
    out << list.dump(2) << '\n';
}

namespace {

// diff(1)'s codes: the same, different, trouble.
constexpr int kSame = 0;
constexpr int kDifferent = 1;
constexpr int kTrouble = 2;

int Diff(const Args& given) {
    Args args = given;
    const bool json = TakeSwitch(args, "--json");
    if (args.size() != 2) return UsageError(kDiffVerb, "expected two data files");
    TMap72 images[2];
    for (int n = 0; n < 2; ++n) {
        TQVmem doc;
        if (const FileResult opened = OpenDataFile(args[n], doc, images[n]); !opened) {
            Fail(args[n] + ": " + opened.message);
            return kTrouble;
        }
    }
    const auto differences = compare::CompareImages(images[0], images[1]);
    PrintDifferences(std::cout, differences, json);
    return differences.empty() ? kSame : kDifferent;
}

}  // namespace

const Verb kDiffVerb{"diff", "A.Q72 B.Q72 [--json]",
                     "the differences from A to B as the program shows them; exit 0 same, 1 different, 2 trouble",
                     Diff};

}  // namespace cli
