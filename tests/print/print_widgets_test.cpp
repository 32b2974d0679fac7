/*
 * Tests the print preview window, the print setup dialog and the page renderer behind them.
 * PreviewImages builds the report for a defaulted document and renders it into one image per page
 * on the chosen paper. The tests check the image count and pixel size, where ink falls on a page,
 * and that a PDF printer receives one page per report page or reports a failure. They also check
 * how the preview's page mode, zoom, page clicks and print callback drive its buttons and
 * visibility. The setup dialog tests cover an empty printer list and the paper size taken from
 * each printer's entry.
 */
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include "model/qvmem.h"
#include "print/widgets/preview_view.h"
#include "print/widgets/preview_window.h"
#include "print/widgets/print_setup_dialog.h"
#include "print/widgets/prt_img.h"

namespace {

// Returns an empty vector when Render fails, so callers that check the count or emptiness see the
// failure as a mismatch.
std::vector<QImage> PreviewImages(report::Paper paper) {
    TQVmem doc;
    doc.SetDefaults();
    TPrtImg renderer(paper);
    if (!renderer.Render(report::BuildReport(doc, "/data/SITE.Q72"))) return {};
    return renderer.PageImages();
}

// Inked (clearly not white) pixels inside a rectangle of an image.
int DarkPixels(const QImage& image, const QRect& area) {
    // Counts pixels whose gray level is below 200 on Qt's 0 to 255 scale. Both edges are inclusive
    // because QRect's bottom() and right() are the last row and column: QRect(0, 0, 30, h) scans x
    // from 0 to 29.
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) dark += qGray(image.pixel(x, y)) < 200;
    return dark;
}

// findChild returns nullptr when no child has that object name, and the tests call through the
// result, so every name used must exist on the widget.
QPushButton* Button(const QWidget& w, const char* name) { return w.findChild<QPushButton*>(QString::fromLatin1(name)); }

}  // namespace

class PrintWidgetsTest : public QObject {
    Q_OBJECT
private slots:
    // Both sizes are the paper's size in inches times 100: Letter at 8.5 x 11 inches gives 850 x
    // 1100, and A4 gives 827 x 1169.
    void pageImagesFollowThePaper() {
        const struct { report::Paper paper; QSize size; } cases[] = {
            {report::Paper::A4, {827, 1169}}, {report::Paper::Letter, {850, 1100}}};
        for (const auto& c : cases) {
            const auto images = PreviewImages(c.paper);
            QCOMPARE(images.size(), std::size_t{report::kPageCount});
            for (const QImage& image : images) QCOMPARE(image.size(), c.size);
        }
    }

    void textLandsOnItsLines() {
        const auto images = PreviewImages(report::Paper::A4);
        QVERIFY(!images.empty());
        const QImage& first = images.front();
        const int line = report::LineHeight(report::kPreviewDpi);  // 13 pixels
        QCOMPARE(line, 13);
        // Line 0: the title after 15 blanks; line 1 is empty (below line 0's descenders);
        // the margin stays white.
        QVERIFY(DarkPixels(first, QRect(110, 0, 380, line)) > 300);
        QCOMPARE(DarkPixels(first, QRect(0, line + line / 2, first.width(), line / 2)), 0);
        // A 30-pixel strip down the whole left edge must hold no ink at all.
        QCOMPARE(DarkPixels(first, QRect(0, 0, 30, first.height())), 0);
        // Page 4: the channel table's rule on line 10 runs across the page.
        QVERIFY(DarkPixels(images[3], QRect(40, 10 * line, 700, line)) > 300);
    }

    void printerGetsOneSheetPerPageOrFails() {
        TQVmem doc;
        doc.SetDefaults();
        // One report is built and reused for both printers, so only the printer setup differs
        // between the two renders.
        const report::Report pages = report::BuildReport(doc, "<none>");
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("printed.pdf"));
        QVERIFY(TPrtImg(printer).Render(pages));
        QFile printed(dir.filePath("printed.pdf"));
        QVERIFY(printed.open(QIODevice::ReadOnly));
        const QByteArray bytes = printed.readAll();
        // The pattern "/Type /Page" also matches "/Type /Pages" in the PDF's page tree node, so
        // subtracting that count leaves only the page objects.
        QCOMPARE(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), report::kPageCount);

        // A printer that cannot start the job reports the failure.
        QPrinter broken(QPrinter::HighResolution);
        broken.setOutputFormat(QPrinter::PdfFormat);
        // The nested folder does not exist inside the temporary directory, so the PDF cannot be
        // created and Render must return false.
        broken.setOutputFileName(dir.filePath("no/such/folder/printed.pdf"));
        QVERIFY(!TPrtImg(broken).Render(pages));
    }

    void previewOpensInTheStoredPageMode() {
        // The second argument picks the starting page mode. Here 1 opens two pages side by side
        // and the page-mode button offers "&One Page"; 0, further down, opens one page and the
        // button offers "&Two Page".
        TfrmPreview two(PreviewImages(report::Paper::A4), 1, nullptr, nullptr);
        two.resize(1000, 700);
        two.show();
        QVERIFY(QTest::qWaitForWindowExposed(&two));
        QCOMPARE(Button(two, "btnPages")->text(), QStringLiteral("&One Page"));
        QCOMPARE(two.View()->ShownPages().size(), std::size_t{2});
        // The main window's least size, within the screen below a title bar (the test's
        // screen is 800 pixels wide).
        const QSize room = two.screen()->availableGeometry().size() - QSize(0, two.style()->pixelMetric(QStyle::PM_TitleBarHeight));
        QCOMPARE(two.minimumSize(), QSize(835, 540).boundedTo(room));

        TfrmPreview one(PreviewImages(report::Paper::A4), 0, nullptr, nullptr);
        QCOMPARE(Button(one, "btnPages")->text(), QStringLiteral("&Two Page"));
    }

    // These clicks walk three zoom levels. At the lowest level Zoom Out is off, and one step in
    // locks the page-mode button. A second step reaches the top, where Zoom In is off. Two steps
    // out return to the lowest level and unlock page mode.
    void zoomButtonsFollowTheZoomLevel() {
        TfrmPreview preview(PreviewImages(report::Paper::A4), 0, nullptr, nullptr);
        QVERIFY(!Button(preview, "btnZoomOut")->isEnabled());
        Button(preview, "btnZoomIn")->click();
        QVERIFY(!Button(preview, "btnPages")->isEnabled());
        QVERIFY(Button(preview, "btnZoomOut")->isEnabled());
        Button(preview, "btnZoomIn")->click();
        QVERIFY(!Button(preview, "btnZoomIn")->isEnabled());
        Button(preview, "btnZoomOut")->click();
        Button(preview, "btnZoomOut")->click();
        QVERIFY(Button(preview, "btnPages")->isEnabled());
        QVERIFY(!Button(preview, "btnZoomOut")->isEnabled());
    }

    void clickOnTheRightHandPageZoomsIntoIt() {
        TfrmPreview preview(PreviewImages(report::Paper::A4), 1, nullptr, nullptr);
        preview.resize(1000, 700);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        const auto pages = preview.View()->ShownPages();
        QCOMPARE(pages.size(), std::size_t{2});
        // The click lands at the centre of the second shown page. It selects that page (index 1)
        // and zooms in one step, which enables Prev and locks page mode.
        QTest::mouseClick(preview.View()->viewport(), Qt::LeftButton, {}, pages[1].center());
        QCOMPARE(preview.State().Page(), 1);
        QCOMPARE(preview.State().Zoom(), 1);
        QVERIFY(Button(preview, "btnPrev")->isEnabled());
        QVERIFY(!Button(preview, "btnPages")->isEnabled());
    }

    void printCallbackThatPrintsClosesThePreview() {
        int calls = 0;
        bool printed = false;
        // The lambda captures printed by reference, so changing it between clicks changes what the
        // callback answers. false keeps the preview shown and true hides it, and calls counts both
        // clicks reaching the callback.
        TfrmPreview preview(PreviewImages(report::Paper::A4), 0, [&] { ++calls; return printed; }, nullptr);
        preview.show();
        Button(preview, "btnPrint")->click();
        QVERIFY(preview.isVisible());  // the print dialog was cancelled
        printed = true;
        Button(preview, "btnPrint")->click();
        QCOMPARE(calls, 2);
        QVERIFY(!preview.isVisible());
    }

    void setupWithoutPrintersCannotBeConfirmed() {
        // The list of printers is empty, and so is the preselected printer name.
        TfrmPrintSetup none(QStringLiteral("Print"), {}, QString());
        QCOMPARE(none.windowTitle(), QStringLiteral("Print"));
        QVERIFY(!Button(none, "btnOK")->isEnabled());
        QCOMPARE(none.findChild<QComboBox*>("cmbSize")->currentText(), QStringLiteral("A4"));
        // The dialog says why, and what to do instead.
        none.show();
        const auto* why = none.findChild<QLabel*>("lblNoPrinter");
        QVERIFY(why && why->isVisible());
        QCOMPARE(why->text(), QStringLiteral("No printer is installed. Add one in the system's printer settings, "
                                             "or use File > Export PDF."));
        // With a printer the dialog has nothing to explain.
        TfrmPrintSetup one(QStringLiteral("Print"), {{QStringLiteral("Office"), report::kA4Code}}, QString());
        // With a printer present, the label is not created at all, so findChild finds nothing.
        QVERIFY(!one.findChild<QLabel*>("lblNoPrinter"));
    }

    void setupPresetsTheSizeFromThePrintersPaper() {
        const std::vector<PrinterEntry> printers = {
            {QStringLiteral("Office"), report::kLetterCode},
            {QStringLiteral("Lab"), report::kA4Code},
            {QStringLiteral("Plotter"), 5},
            {QStringLiteral("Remote"), std::nullopt},
        };
        // "Lab" is preselected and carries the A4 code, so the size starts at A4.
        TfrmPrintSetup setup(QStringLiteral("Print Setup"), printers, QStringLiteral("Lab"));
        auto* printer = setup.findChild<QComboBox*>("cmbPrinter");
        auto* size = setup.findChild<QComboBox*>("cmbSize");
        QVERIFY(Button(setup, "btnOK")->isEnabled());
        QCOMPARE(printer->currentText(), QStringLiteral("Lab"));
        QCOMPARE(size->currentText(), QStringLiteral("A4"));
        // These are the outcomes per entry: Office, with the Letter code, gives Letter; Plotter,
        // with code 5, shows Letter; Remote, with no code, gives A4.
        const struct { int index; const char* size; } cases[] = {{0, "Letter"}, {2, "Letter"}, {3, "A4"}};
        for (const auto& c : cases) {
            printer->setCurrentIndex(c.index);
            QCOMPARE(size->currentText(), QString::fromLatin1(c.size));
        }
        printer->setCurrentIndex(0);
        // The user can override the preset. With Office chosen, the size is set back to A4 by
        // hand, and Paper() returns the size as chosen rather than the printer's own.
        size->setCurrentText(QStringLiteral("A4"));
        QCOMPARE(setup.PrinterName(), QStringLiteral("Office"));
        QCOMPARE(setup.Paper(), report::Paper::A4);
    }
};

QTEST_MAIN(PrintWidgetsTest)
#include "print_widgets_test.moc"
