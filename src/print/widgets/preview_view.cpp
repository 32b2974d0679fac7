/*
 * Draws the preview's page images in a scrolling view and turns clicks into zoom and page changes.
 * Relayout gets the page positions from preview::LayOut and sets the scroll bars. Painting and hit
 * tests shift those positions by the scroll values, and clicks change the shared PreviewState and
 * emit StateChanged.
 */
#include "print/widgets/preview_view.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

const QColor kBackground(128, 128, 128);
const QColor kShadow(64, 64, 64);

QRect ToQRect(const preview::Rect& r) { return {r.x, r.y, r.width, r.height}; }

preview::Size SizeOf(const QImage& image) { return {image.width(), image.height()}; }

}  // namespace

QCursor MagnifierCursor() {
    // A lens with a handle, white inside, a black rim with a white halo so it
    // shows on the grey background and on the page alike.
    constexpr int kSize = 32;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF lens(3, 3, 18, 18);
    // The wide white strokes go first and the narrower black ones over them, which leaves a white
    // rim of 1 pixel on each side of the handle.
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
    p.drawEllipse(lens);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(lens);
    p.drawLine(QPointF(8, 12), QPointF(16, 12));
    p.drawLine(QPointF(12, 8), QPointF(12, 16));
    p.end();
    // The hot spot is the lens centre: 3 + 18 / 2 = 12.
    return QCursor(pixmap, 12, 12);
}

TPreviewView::TPreviewView(const std::vector<QImage>& pages, preview::PreviewState& state, QWidget* parent)
    : QAbstractScrollArea(parent), pages_(pages), state_(state) {
    setObjectName(QStringLiteral("pnlView"));
    viewport()->setMouseTracking(true);
}

preview::Size TPreviewView::Area() const { return {viewport()->width(), viewport()->height()}; }

void TPreviewView::ApplyRanges() {
    const QSize shown = viewport()->size();
    // Content no larger than the viewport gives a range of 0, so nothing scrolls.
    horizontalScrollBar()->setRange(0, std::max(layout_.content.width - shown.width(), 0));
    verticalScrollBar()->setRange(0, std::max(layout_.content.height - shown.height(), 0));
    horizontalScrollBar()->setPageStep(shown.width());
    verticalScrollBar()->setPageStep(shown.height());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

void TPreviewView::Relayout(bool startOver) {
    if (pages_.empty()) return;
    // Zoom 0 fits the pages into the area; only the larger zooms scroll.
    const Qt::ScrollBarPolicy policy = state_.Zoom() > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
    const bool nextExists = state_.Page() + 1 < static_cast<int>(pages_.size());
    layout_ = preview::LayOut(state_, Area(), SizeOf(pages_.front()), nextExists);
    ApplyRanges();
    // Otherwise the scroll values stay as they were, held within the new ranges.
    if (startOver) {
        horizontalScrollBar()->setValue(layout_.startX);
        verticalScrollBar()->setValue(0);
    }
    viewport()->update();
}

std::vector<QRect> TPreviewView::ShownPages() const {
    std::vector<QRect> rects;
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (const preview::Rect& r : layout_.pages) rects.push_back(ToQRect(r).translated(-offset));
    return rects;
}

void TPreviewView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), kBackground);
    // At kMaxZoom the images are drawn at their own size, so smoothing is only needed at the
    // scaled zooms.
    p.setRenderHint(QPainter::SmoothPixmapTransform, state_.Zoom() < preview::kMaxZoom);
    const std::vector<QRect> rects = ShownPages();
    for (std::size_t n = 0; n < rects.size(); ++n) {
        const auto page = static_cast<std::size_t>(state_.Page()) + n;
        if (page >= pages_.size()) break;
        // The shadow goes first, so the image covers all of it except a 3-pixel strip at the right
        // and bottom.
        p.fillRect(rects[n].translated(3, 3), kShadow);
        p.drawImage(rects[n], pages_[page]);
        p.setPen(Qt::black);
        p.drawRect(rects[n].adjusted(0, 0, -1, -1));
    }
}

void TPreviewView::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    Relayout(false);  // a scroll bar coming or going keeps the position
}

// Painting reads the scroll values itself, so a repaint is enough and no pixels are moved.
void TPreviewView::scrollContentsBy(int, int) { viewport()->update(); }

void TPreviewView::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const std::vector<QRect> rects = ShownPages();
    for (std::size_t n = 0; n < rects.size(); ++n) {
        if (!rects[n].contains(e->position().toPoint())) continue;
        // The click's position as fractions of the page, taken before Click changes the layout:
        // the middle of a page gives 0.5, 0.5.
        const double fx = (e->position().x() - rects[n].x()) / rects[n].width();
        const double fy = (e->position().y() - rects[n].y()) / rects[n].height();
        state_.Click(n == 1);
        Relayout(true);
        // After a click at full zoom, the zoom returns to 0, where the pages fit and nothing
        // scrolls.
        if (state_.Zoom() > 0) {
            const preview::Size shown{viewport()->width(), viewport()->height()};
            // After Click, the clicked page is the current one and is shown first, so the same
            // fractions find the point again at the new size.
            const preview::Scroll to = preview::CentreOn(layout_.pages.front(), fx, fy, layout_.content, shown);
            horizontalScrollBar()->setValue(to.x);
            verticalScrollBar()->setValue(to.y);
        }
        UpdateCursor(e->position().toPoint());
        emit StateChanged();
        return;
    }
}

void TPreviewView::mouseMoveEvent(QMouseEvent* e) { UpdateCursor(e->position().toPoint()); }

void TPreviewView::UpdateCursor(const QPoint& at) {
    bool overPage = false;
    for (const QRect& r : ShownPages()) overPage = overPage || r.contains(at);
    // Over a page below kMaxZoom the magnifier shows that a click zooms in; elsewhere, and at full
    // zoom, the default cursor shows.
    if (overPage && state_.Zoom() < preview::kMaxZoom)
        viewport()->setCursor(MagnifierCursor());
    else
        viewport()->unsetCursor();
}
