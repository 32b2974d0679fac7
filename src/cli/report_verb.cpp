// qv72-cli report: the printed report of a data file as text.
#include "cli/report_verb.h"

#include <iostream>

#include "files/data_file.h"
#include "print/paper.h"
#include "print/report_text.h"

namespace cli {

namespace {

int Report(const Args& given) {
    Args args = given;
    std::string paperName = "a4", problem;
    if (!TakeOption(args, "--paper", paperName, problem)) return UsageError(kReportVerb, problem);
    if (!report::ParsePaper(paperName)) return UsageError(kReportVerb, "--paper is a4 or letter");
    if (args.size() != 1) return UsageError(kReportVerb, "expected one data file");

    TQVmem doc;
    TMap72 image;
    const FileResult opened = OpenDataFile(args[0], doc, image);
    if (!opened) return Fail(opened.message);
    std::cout << report::ReportText(report::BuildReport(doc, args[0]));
    return kOk;
}

}  // namespace

const Verb kReportVerb{"report", "FILE.Q72 [--paper a4|letter]", "the printed report as text", Report};

}  // namespace cli
