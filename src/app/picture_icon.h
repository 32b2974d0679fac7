// Pictures drawn in code, and an icon that paints one at any size.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPainterPath>
#include <QPointF>
#include <initializer_list>

class QPainter;

// A square drawing surface laid out as a 16 x 16 grid. Grid coordinates name
// pixel centres at 16 px (0.5 is the first pixel); every point is snapped so that
// straight outlines stay sharp at any size.
class TPictureCanvas {
public:
    static constexpr qreal kGrid = 16;

    TPictureCanvas(QPainter& painter, int side);

    // An outlined shape through grid points, filled with fill.
    void Shape(std::initializer_list<QPointF> points, const QColor& fill, const QColor& ink);
    void Box(qreal left, qreal top, qreal right, qreal bottom, const QColor& fill, const QColor& ink);
    // A stroke as wide as an outline, snapped like outlines.
    void Line(QPointF from, QPointF to, const QColor& ink);
    // A path in grid units (0 to 16 across), not snapped: for curves. The stroke is
    // width grid units wide, rounded to whole pixels; a transparent ink draws none.
    void Path(const QPainterPath& path, const QColor& fill, const QColor& ink, qreal width);
    // The outline width in grid units.
    qreal Outline() const { return outline_ / scale_; }

private:
    QPointF Snap(QPointF grid) const;

    QPainter& painter_;
    qreal scale_;  // pixels per grid unit
    int outline_;  // outline width in pixels
};

using TPicture = void (*)(TPictureCanvas&);

// An icon that draws picture at whatever size it is asked for; nothing is drawn
// until then. Modes other than Normal are derived the style's way (Disabled greys).
QIcon PictureIcon(TPicture picture);
