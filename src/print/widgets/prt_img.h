#pragma once
#include <QFont>
#include <QImage>
#include <QString>
#include <vector>

#include "print/paper.h"
#include "print/report_text.h"

class QPagedPaintDevice;
class QPainter;

inline constexpr const char* kPrintErrorMessage = "Print error";

// The report's font: Liberation Mono (Courier New's metrics) at 9 points, or the
// system's fixed-pitch font where it is not installed.
QFont ReportFont();

// The report renderer: draws the report's lines either on a paged device (a
// printer or a PDF writer), one sheet per page, or into white page images for
// the preview.
class TPrtImg {
public:
    static constexpr int kMaxPageImages = 20;

    // Preview: page images of the paper's size at 100 pixels per inch.
    explicit TPrtImg(report::Paper paper);
    // Printing on a device that is ready for painting.
    explicit TPrtImg(QPagedPaintDevice& device);
    ~TPrtImg();

    // Draws every page; false when the device refused (nothing more is tried).
    bool Render(const report::Report& report);

    const std::vector<QImage>& PageImages() const { return images_; }
    int PageIndex() const { return pageIndex_; }
    report::Paper Paper() const { return paper_; }

private:
    bool StartPage();
    void DrawLine(const report::ReportLine& line);

    QPagedPaintDevice* device_ = nullptr;  // null: preview
    report::Paper paper_ = report::Paper::A4;
    std::vector<QImage> images_;
    QPainter* painter_ = nullptr;
    int lineHeight_ = 0;
    int ascent_ = 0;
    int pageIndex_ = -1;
};

// Writes the report as a PDF of vector text, portrait, one page per report page,
// atomically. Returns the message to show, or "" on success. Needs a GUI application.
std::string ExportReportPdf(const report::Report& report, report::Paper paper, const std::string& path,
                            const QString& title);
