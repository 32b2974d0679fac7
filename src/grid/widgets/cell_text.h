#pragma once
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

class QPainter;
class QRect;

// Draws a one-line text in a rectangle exactly as QPainter::drawText(rect,
// alignment, text) does, from a layout kept per text: the grid paints the same
// few hundred short texts over and over, and laying each out anew for every cell
// was most of what painting the grid cost.
class TCellTextPainter {
public:
    // In the painter's font and pen, clipped to the rectangle.
    void Draw(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text);

private:
    // Edits bring new texts; past this many the kept layouts start afresh.
    static constexpr qsizetype kMaxKept = 4096;

    struct Kept {
        QStaticText layout;
        qreal advance = 0;  // what alignment goes by, as drawText's does (not the ink)
    };
    const Kept& Layout(const QString& text, const QFont& font);

    QFont font_;
    qreal lineHeight_ = 0;  // ascent and descent, what drawText centres by
    QHash<QString, Kept> kept_;
};
