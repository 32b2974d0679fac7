#pragma once
#include <QAbstractScrollArea>
#include <QImage>
#include <functional>
#include <vector>

#include "print/preview_rules.h"

// The preview's viewing area: the page images laid out by the preview rules,
// scrolled at zoom levels 1 and 2. A click on a page is handed to onPageClick.
class TPreviewView : public QAbstractScrollArea {
    Q_OBJECT
public:
    TPreviewView(const std::vector<QImage>& pages, preview::PreviewState& state, QWidget* parent = nullptr);

    // Lays the pages out again; startOver takes the scroll position a new view starts at.
    void Relayout(bool startOver = true);
    // The page rectangles as shown now, in viewport coordinates.
    std::vector<QRect> ShownPages() const;

signals:
    void StateChanged();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    preview::Size Area() const;
    void ApplyRanges();
    void UpdateCursor(const QPoint& at);

    const std::vector<QImage>& pages_;
    preview::PreviewState& state_;
    preview::Layout layout_;
};

// The magnifier the pointer shows over a page that can still be zoomed.
QCursor MagnifierCursor();
