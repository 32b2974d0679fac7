#pragma once
// print/widgets/: the report drawn on printers, PDF files and preview images,
// the preview window and the print setup dialog.
#include <QDialog>
#include <QImage>
#include <functional>
#include <vector>

#include "print/preview_rules.h"

class QPushButton;
class TPreviewView;

// The print preview window: the report's page images with zoom, page moves,
// one or two pages side by side, printing and PDF export.
class TfrmPreview : public QDialog {
    Q_OBJECT
public:
    // print: shows the print dialog and prints; true when printed (the preview then closes).
    // exportPdf: asks for a file and writes the PDF.
    TfrmPreview(std::vector<QImage> pages, int pageMode, std::function<bool()> print,
                std::function<void()> exportPdf, QWidget* parent = nullptr);

    const preview::PreviewState& State() const { return state_; }
    TPreviewView* View() const { return view_; }

private:
    QPushButton* AddButton(const char* name, const char* caption, std::function<void()> action);
    void Changed();
    void UpdateButtons();

    std::vector<QImage> pages_;
    preview::PreviewState state_;
    TPreviewView* view_ = nullptr;
    QPushButton* btnZoomIn_ = nullptr;
    QPushButton* btnZoomOut_ = nullptr;
    QPushButton* btnNext_ = nullptr;
    QPushButton* btnPrev_ = nullptr;
    QPushButton* btnPages_ = nullptr;
    class QHBoxLayout* buttonRow_ = nullptr;
};
