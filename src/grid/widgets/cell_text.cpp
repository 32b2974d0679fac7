/*
 * Draws cell texts through a cache of prepared QStaticText layouts. The cache is keyed by text and
 * valid for one font. Draw looks up or builds the layout, places it by the kept advance and line
 * height, and clips it to the cell.
 */
#include "grid/widgets/cell_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRect>

const TCellTextPainter::Kept& TCellTextPainter::Layout(const QString& text, const QFont& font) {
    // A new font makes every kept layout and the line height stale, and a full cache is emptied
    // rather than trimmed.
    if (font != font_ || kept_.size() >= kMaxKept) {
        kept_.clear();
        font_ = font;
        lineHeight_ = QFontMetricsF(font).height();
    }
    auto found = kept_.find(text);
    if (found == kept_.end()) {
        Kept kept{QStaticText(text), QFontMetricsF(font).horizontalAdvance(text)};
        kept.layout.setTextFormat(Qt::PlainText);
        // Prepared once here so later draws reuse the glyph layout.
        kept.layout.prepare(QTransform(), font);
        found = kept_.insert(text, kept);
    }
    return *found;
}

void TCellTextPainter::Draw(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text) {
    if (text.isEmpty()) return;
    const Kept& kept = Layout(text, painter.font());
    const qreal height = lineHeight_;
    QPointF at = rect.topLeft();
    // For a 50-pixel rectangle and an advance of 30, right alignment starts 20 pixels in and
    // centring starts 10 pixels in.
    if (alignment & Qt::AlignRight)
        at.rx() += rect.width() - kept.advance;
    else if (alignment & Qt::AlignHCenter)
        at.rx() += (rect.width() - kept.advance) / 2;
    // Vertical placement uses the font's line height, not the text's ink.
    if (alignment & Qt::AlignBottom)
        at.ry() += rect.height() - height;
    else if (alignment & Qt::AlignVCenter)
        at.ry() += (rect.height() - height) / 2;
    // Glyphs may reach past their advance (a W's corner), which the clip cuts off.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawStaticText(at, kept.layout);
    painter.restore();
}
