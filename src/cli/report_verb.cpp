// qv72-cli report: the printed report of a data file, as text or as a PDF.
#include "cli/report_verb.h"

#include <QGuiApplication>
#include <filesystem>
#include <iostream>
#include <memory>

#include "cli/terminal_text.h"
#include "files/data_file.h"
#include "print/paper.h"
#include "print/widgets/prt_img.h"
#include "print/report_text.h"

namespace cli {

namespace {

// Drawing text needs a GUI application; the command line never opens a window.
std::unique_ptr<QGuiApplication> HeadlessGui() {
    if (QCoreApplication::instance()) return nullptr;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "qv72-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

int Report(const Args& given) {
    Args args = given;
    std::string paperName = "a4", pdf, problem;
    if (!TakeOption(args, "--paper", paperName, problem) || !TakeOption(args, "--pdf", pdf, problem))
        return UsageError(kReportVerb, problem);
    const auto paper = report::ParsePaper(paperName);
    if (!paper) return UsageError(kReportVerb, "--paper is a4 or letter");
    if (args.size() != 1) return UsageError(kReportVerb, "expected one data file");

    TQVmem doc;
    TMap72 image;
    const FileResult opened = OpenDataFile(args[0], doc, image);
    if (!opened) return Fail(opened.message);
    report::Report pages = report::BuildReport(doc, args[0]);
    if (pdf.empty()) {
        // The pages' own breaks stay; a break or escape inside a line's text is shown.
        for (report::ReportPage& page : pages)
            for (report::ReportLine& line : page) line.text = VisibleText(line.text);
        std::cout << report::ReportText(pages);
        return kOk;
    }
    const auto gui = HeadlessGui();
    const QString title = QString::fromStdString(std::filesystem::path(args[0]).filename().string());
    const std::string failure = ExportReportPdf(pages, *paper, pdf, title);
    return failure.empty() ? kOk : Fail(failure);
}

}  // namespace

const Verb kReportVerb{"report", "FILE.Q72 [--paper a4|letter] [--pdf OUT.pdf]",
                       "the printed report as text, or as a PDF", Report};

}  // namespace cli
