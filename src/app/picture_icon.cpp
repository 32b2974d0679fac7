/*
 * Draws pictures defined in code at any pixel size. For each requested size, the icon engine
 * paints a transparent image, centres a square TPictureCanvas in it and calls the picture
 * function. The canvas turns 16 x 16 grid coordinates into pixels and snaps straight outlines onto
 * whole pixels, while Path draws scaled curves unsnapped. Modes other than Normal are made from
 * that Normal drawing by the application style.
 */
#include "app/picture_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

// scale_ is side divided by 16, a fraction for sizes that are not multiples of 16. Outline
// examples: at 16 px, 1 + 0.25 truncates to 1; at 32 px, 2.25 gives 2; at 48 px, 3.25 gives 3.
TPictureCanvas::TPictureCanvas(QPainter& painter, int side)
    : painter_(painter),
      scale_(side / kGrid),
      // 1 px up to 23 px, 2 px at 32 px: thin enough for small sizes, visible on large ones.
      outline_(std::max(1, static_cast<int>(side / kGrid + 0.25))) {}

QPointF TPictureCanvas::Snap(QPointF grid) const {
    // Centre an outline_-wide stroke on whole pixels: it covers exactly the pixels
    // the grid coordinate stands for.
    auto snap = [this](qreal u) { return std::round((u - 0.5) * scale_) + outline_ / 2.0; };
    return {snap(grid.x()), snap(grid.y())};
}

void TPictureCanvas::Shape(std::initializer_list<QPointF> points, const QColor& fill, const QColor& ink) {
    QPolygonF polygon;
    for (QPointF p : points) polygon << Snap(p);
    // Square caps and miter joins fill the corners fully, so boxes have no rounded or notched
    // corners.
    painter_.setPen(QPen(ink, outline_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(fill);
    painter_.drawPolygon(polygon);
}

void TPictureCanvas::Box(qreal left, qreal top, qreal right, qreal bottom, const QColor& fill, const QColor& ink) {
    Shape({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, fill, ink);
}

void TPictureCanvas::Line(QPointF from, QPointF to, const QColor& ink) {
    painter_.setPen(QPen(ink, outline_, Qt::SolidLine, Qt::SquareCap));
    painter_.drawLine(Snap(from), Snap(to));
}

void TPictureCanvas::Path(const QPainterPath& path, const QColor& fill, const QColor& ink, qreal width) {
    // save and restore keep the grid scale from reaching later snapped calls, which work in
    // pixels.
    painter_.save();
    painter_.scale(scale_, scale_);
    // The stroke is rounded to whole pixels, at least 1, then divided back into grid units for the
    // scaled painter. For example, width 1 at scale 1.5 becomes 2 px, set as a pen of 1.333 units.
    const qreal pixels = std::max(1.0, std::round(width * scale_));
    painter_.setPen(ink.alpha() ? QPen(ink, pixels / scale_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                : QPen(Qt::NoPen));
    painter_.setBrush(fill);
    painter_.drawPath(path);
    painter_.restore();
}

namespace {

class TPictureIconEngine : public QIconEngine {
public:
    explicit TPictureIconEngine(TPicture picture) : picture_(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // Painters on devices without a ratio fall back to the application's ratio.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
        // The picture is drawn at the device pixel size, then placed in the logical rect.
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }
    // Any size is drawn exactly, so the requested size is the actual one.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // size is in device pixels, as the icon loader passes it.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // In a non-square image the picture fills a square of the smaller side, centred by the
        // translate below. A zero side leaves the image transparent.
        const int side = std::min(size.width(), size.height());
        if (side > 0) {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate((size.width() - side) / 2, (size.height() - side) / 2);
            TPictureCanvas canvas(painter, side);
            picture_(canvas);
        }
        QPixmap pixmap = QPixmap::fromImage(std::move(image));
        // The style derives Disabled, Active and Selected looks from the Normal pixmap.
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        // The ratio makes the pixmap's logical size equal to size divided by scale.
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }
    QString key() const override { return QStringLiteral("TPictureIconEngine"); }
    // A clone shares only the picture function pointer.
    QIconEngine* clone() const override { return new TPictureIconEngine(*this); }

private:
    TPicture picture_;
};

}  // namespace

QIcon PictureIcon(TPicture picture) { return QIcon(new TPictureIconEngine(picture)); }
