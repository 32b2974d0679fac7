/*
 * Installs the print commands on the main window. One shared TPrintCommands, captured by every
 * handler, keeps a QPrinter created on first use for the window's life. Print runs Setup, then
 * renders the report built from the current document onto that printer. Preview renders page
 * images on the paper in use and shows them modally, and ExportPdf asks for a name and writes the
 * report as PDF. Failures appear in a critical message box.
 */
#include "app/print_commands.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <filesystem>
#include <memory>

#include "help/help_contexts.h"
#include "help/widgets/help_window.h"
#include "app/main_window.h"
#include "session/app_session.h"
#include "print/widgets/preview_window.h"
#include "print/widgets/print_setup_dialog.h"
#include "print/widgets/prt_img.h"

namespace {

// An invalid size gives nullopt, A4 and Letter give their report codes, and any other paper gives
// 0.
std::optional<int> PaperCodeOf(const QPageSize& size) {
    if (!size.isValid()) return std::nullopt;
    if (size.id() == QPageSize::A4) return report::kA4Code;
    if (size.id() == QPageSize::Letter) return report::kLetterCode;
    return 0;  // another paper
}

std::vector<PrinterEntry> InstalledPrinters() {
    std::vector<PrinterEntry> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        printers.push_back({info.printerName(), PaperCodeOf(info.defaultPageSize())});
    return printers;
}

void ShowError(const std::string& message, QWidget* parent) {
    // CRLF line breaks become LF before the message is shown.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QString::fromStdString(message).replace("\r\n", "\n"),
                    QMessageBox::Ok, parent);
    box.exec();
}

// The printer the user chose (or the system's default) and the report it prints.
class TPrintCommands {
public:
    explicit TPrintCommands(TfrmMain& window) : window_(window) {}

    // "Print" or "Print Setup": true when confirmed; the choices then apply.
    bool Setup(const QString& caption, QWidget* parent) {
        QPrinter& printer = Printer();
        TfrmPrintSetup dialog(caption, InstalledPrinters(), printer.printerName(), parent);
        AddHelpKey(&dialog, help::kFilePrintSetup);
        // Cancel leaves the printer and the window's printer field unchanged.
        if (dialog.exec() != QDialog::Accepted) return false;
        printer.setPrinterName(dialog.PrinterName());
        const report::Paper paper = dialog.Paper();
        // Any paper other than A4 is set as Letter; the orientation is always portrait.
        printer.setPageSize(QPageSize(paper == report::Paper::A4 ? QPageSize::A4 : QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Portrait);
        window_.SetPrinterName(dialog.PrinterName());
        return true;
    }

    void Print(QWidget* parent) {
        TPrtImg renderer(Printer());
        // The report is rendered straight onto the printer; a false result shows the standard
        // print error message.
        if (!renderer.Render(Report())) ShowError(kPrintErrorMessage, parent);
    }

    // The paper of the printer in use; A4 without a printer.
    report::Paper Paper() {
        // With no printers installed, the answer is A4 and no QPrinter is made.
        if (QPrinterInfo::availablePrinters().isEmpty()) return report::Paper::A4;
        QPrinter& printer = Printer();
        const std::optional<int> code = PaperCodeOf(printer.pageLayout().pageSize());
        // Portrait is forced only for A4 and Letter. nullopt and 0 still go to PaperFromCode.
        if (code == report::kA4Code || code == report::kLetterCode) printer.setPageOrientation(QPageLayout::Portrait);
        return report::PaperFromCode(code);
    }

    void ExportPdf(QWidget* parent) {
        const TDocumentSession& s = window_.Session();
        const QString suggested = SuggestedPdfName(s);
        const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Export PDF"), suggested,
                                                          QStringLiteral("PDF files (*.pdf)"));
        if (path.isEmpty()) return;
        const QString title = QString::fromStdString(std::filesystem::path(s.CurrentFileName).filename().string());
        // An empty result means the PDF was written.
        const std::string failure = ExportReportPdf(Report(), Paper(), path.toStdString(), title);
        if (!failure.empty()) ShowError(failure, parent);
    }

    void Preview() {
        TPrtImg images(Paper());
        if (!images.Render(Report())) {
            ShowError(kPrintErrorMessage, &window_);
            return;
        }
        // The print callback returns false when Setup is cancelled. Capturing preview by reference
        // holds, because both callbacks only run during exec.
        TfrmPreview preview(
            images.PageImages(), window_.PreviewPage(),
            [this, &preview] {
                if (!Setup(QStringLiteral("Print"), &preview)) return false;
                Print(&preview);
                return true;
            },
            [this, &preview] { ExportPdf(&preview); }, &window_);
        AddHelpKey(&preview, help::kFilePreview);
        preview.setWindowTitle(window_.windowTitle());
        preview.setGeometry(window_.geometry());
        preview.setWindowState(window_.windowState());
        // The preview takes the main window's place: same title, geometry and state, with the main
        // window hidden until it closes.
        window_.hide();
        preview.exec();
        // The main window comes back where the preview was left.
        window_.setGeometry(preview.normalGeometry());
        window_.setWindowState(preview.windowState());
        window_.SetPreviewPage(preview.State().PageMode());
        window_.show();
    }

private:
    // Made on first use: the printer system is slow to wake and the window
    // shows without it.
    QPrinter& Printer() {
        // Starts at high resolution on the system's default printer; Setup may change both later.
        if (!printer_) {
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer_->setPrinterName(QPrinterInfo::defaultPrinterName());
        }
        return *printer_;
    }

    report::Report Report() const {
        // Built afresh on each call, so it always reflects the document as it stands.
        return report::BuildReport(window_.Document(), window_.Session().CurrentFileName);
    }

    static QString SuggestedPdfName(const TDocumentSession& s) {
        // With no file, the name is report.pdf in the current folder. Otherwise the document's own
        // path with a .pdf extension is used, e.g. /a/list.dat becomes /a/list.pdf.
        if (s.CurrentFileName == kNoFileName)
            return QString::fromStdString((std::filesystem::path(s.CurrentFolder) / "report.pdf").string());
        std::filesystem::path path(s.CurrentFileName);
        return QString::fromStdString(path.replace_extension(".pdf").string());
    }

    TfrmMain& window_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace

void InstallPrintCommands(TfrmMain& window) {
    // One for the window's life: the chosen printer lasts as long as the window.
    auto commands = std::make_shared<TPrintCommands>(window);
    window.SetCommandHandler(Cmd::PrintSetup, [commands, &window] { commands->Setup(QStringLiteral("Print Setup"), &window); });
    window.SetCommandHandler(Cmd::Print, [commands, &window] {
        // Printing starts only when the Print setup dialog was confirmed.
        if (commands->Setup(QStringLiteral("Print"), &window)) commands->Print(&window);
    });
    window.SetCommandHandler(Cmd::Preview, [commands] { commands->Preview(); });
    window.SetCommandHandler(Cmd::ExportPdf, [commands, &window] { commands->ExportPdf(&window); });
}
