/*
 * Renders a report's pages with one QPainter, either onto a paged device such as a printer or the
 * PDF writer, or into white RGB32 images at preview resolution. Render walks the pages in order.
 * StartPage opens or advances the target and resets the font, pen and line metrics, then DrawLine
 * places each line by its line number. ExportReportPdf renders through the device path into an
 * in-memory buffer and passes the bytes to the file save only after rendering succeeded.
 */
#include "print/widgets/prt_img.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "files/data_file.h"

namespace {

constexpr const char* kReportFamily = "Liberation Mono";
// Inches in one metre, since QImage stores its resolution as dots per metre.
constexpr double kInchPerMetre = 39.37007874;
// A PDF page keeps a printer's usual unprintable edge, so it prints whole.
constexpr double kPdfMarginInch = 0.25;

// The vertical logical dpi sets the line height, so line spacing follows each device's resolution.
int DotsPerInch(const QPaintDevice& device) { return device.logicalDpiY(); }

}  // namespace

QFont ReportFont() {
    // Falls back to the system fixed-pitch font when the family is not installed; the size, pitch
    // and hint are set in either case.
    QFont font = QFontDatabase::families().contains(QString::fromLatin1(kReportFamily))
                     ? QFont(QString::fromLatin1(kReportFamily))
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(report::kFontPoints);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

TPrtImg::TPrtImg(report::Paper paper) : paper_(paper) {}

TPrtImg::TPrtImg(QPagedPaintDevice& device) : device_(&device) {}

TPrtImg::~TPrtImg() { delete painter_; }

bool TPrtImg::StartPage() {
    // pageIndex_ starts at -1, so the first page is index 0; it is counted even when the steps
    // below then fail.
    ++pageIndex_;
    if (device_) {
        // On a device, begin opens the first page, and each later page needs newPage on the same
        // painter.
        if (!painter_) {
            painter_ = new QPainter;
            if (!painter_->begin(device_)) return false;
        } else if (!device_->newPage()) {
            return false;
        }
    } else {
        // With kMaxPageImages at 20, the 21st page (index 20) is refused and Render stops there.
        if (pageIndex_ >= kMaxPageImages) return false;
        if (painter_) painter_->end();  // before the images move
        const report::PixelSize size = report::PreviewPageSize(paper_);
        QImage image(size.width, size.height, QImage::Format_RGB32);
        // For example, at 100 dpi: 100 × 39.37007874 + 0.5 = 3937.5, stored as 3937.
        const int dotsPerMetre = static_cast<int>(report::kPreviewDpi * kInchPerMetre + 0.5);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        image.fill(Qt::white);
        images_.push_back(std::move(image));
        delete painter_;
        // Each image gets a fresh painter on images_.back(), which stays valid only until the next
        // push_back.
        painter_ = new QPainter;
        if (!painter_->begin(&images_.back())) return false;
    }
    // Set on every page, because a new painter starts from default font, pen and background.
    painter_->setFont(ReportFont());
    painter_->setPen(Qt::black);
    painter_->setBackgroundMode(Qt::TransparentMode);
    lineHeight_ = report::LineHeight(DotsPerInch(*painter_->device()));
    ascent_ = QFontMetrics(painter_->font(), painter_->device()).ascent();
    return true;
}

void TPrtImg::DrawLine(const report::ReportLine& line) {
    painter_->drawText(0, line.number * lineHeight_ + ascent_, QString::fromStdString(report::DrawnText(line)));
}

bool TPrtImg::Render(const report::Report& report) {
    for (const report::ReportPage& page : report) {
        if (!StartPage()) return false;
        for (const report::ReportLine& line : page) DrawLine(line);
    }
    // end finishes the last page; an empty report never creates a painter, so it returns false.
    return painter_ && painter_->end();
}

std::string ExportReportPdf(const report::Report& report, report::Paper paper, const std::string& path,
                            const QString& title) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("QV72"));
        const QPageSize size(paper == report::Paper::Letter ? QPageSize::Letter : QPageSize::A4);
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait,
                                         QMarginsF(kPdfMarginInch, kPdfMarginInch, kPdfMarginInch, kPdfMarginInch),
                                         QPageLayout::Inch));
        TPrtImg renderer(writer);
        // A failed render returns before anything is written to path, so an existing file there is
        // left as it was.
        if (!renderer.Render(report)) return kPrintErrorMessage;
    }
    const QByteArray& bytes = buffer.data();
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    const FileResult saved = SaveFileBytes(path, {data, static_cast<std::size_t>(bytes.size())});
    // The caller gets the save's own message.
    return saved.message;
}
