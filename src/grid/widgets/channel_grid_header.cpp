/*
 * Paints the grid's column header: each section shows its column's two header lines, one in each
 * half of the section height. Afterwards paintEvent draws a boxed caption over the top row for
 * each group item, placed from the live section positions so it follows horizontal scrolling.
 * visibility_ refers to the grid's own visibility, so the captions follow hidden columns without
 * being told. TRowHeader is the view's clickable, highlighting vertical header.
 */
#include "grid/widgets/channel_grid_header.h"

#include <QPainter>

namespace {

// The caption box runs from here down to one pixel above kRowHeight, so it stays inside the upper
// header row and covers the line1 text of the columns it groups.
constexpr int kCaptionTop = 3;  // below the grid's top edge

}  // namespace

TChannelGridHeader::TChannelGridHeader(const grid::ItemVisibility& visibility, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), visibility_(visibility) {
    // Sections can be neither clicked nor resized.
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
}

// The height is fixed, and the view reads nothing else: measuring every column's
// caption for a size hint would be wasted at each layout.
QSize TChannelGridHeader::sizeHint() const { return {length(), 2 * grid::kRowHeight}; }

TRowHeader::TRowHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
    // As the view's own row header.
    setSectionsClickable(true);
    setHighlightSections(true);
}

void TChannelGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);

    // logicalIndex counts view columns; GridColumnOfView turns it into the grid column whose
    // header texts are drawn.
    const grid::ColumnInfo& column = grid::ColumnAt(grid::GridColumnOfView(logicalIndex));
    // With an odd height the lower line gets the extra pixel, e.g. 33 splits into 16 and 17.
    const int half = rect.height() / 2;
    painter->save();
    painter->setPen(Qt::black);
    painter->drawText(QRect(rect.left(), rect.top(), rect.width(), half), Qt::AlignCenter,
                      QString::fromLatin1(column.line1));
    painter->drawText(QRect(rect.left(), rect.top() + half, rect.width(), rect.height() - half), Qt::AlignCenter,
                      QString::fromLatin1(column.line2));
    painter->restore();
}

// The caption spans from the left edge of the item's first visible column to the right edge of its
// last one. It is empty when the item has no visible column or when either end lies outside the
// viewport, so a caption is never drawn cut off.
QRect TChannelGridHeader::GroupCaptionRect(int item) const {
    const std::vector<int> cols = grid::VisibleGroupColumns(visibility_, item);
    if (cols.empty()) return {};
    const int first = grid::ViewColumn(cols.front());
    const int last = grid::ViewColumn(cols.back());
    const int left = sectionViewportPosition(first);
    const int right = sectionViewportPosition(last) + sectionSize(last);
    if (left < 0 || right > viewport()->width()) return {};
    return QRect(left, kCaptionTop, right - left, grid::kRowHeight - kCaptionTop - 1);
}

// The sections are painted first so the captions land on top of them.
void TChannelGridHeader::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    QPainter painter(viewport());
    for (int item : grid::GroupItems()) {
        const QRect rect = GroupCaptionRect(item);
        if (rect.isEmpty()) continue;
        painter.fillRect(rect, palette().button());
        painter.setPen(palette().color(QPalette::Dark));
        // Shrunk by one pixel so the outline stays inside the filled rect.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(rect, Qt::AlignCenter, QString::fromLatin1(grid::ItemAt(item).groupCaption));
    }
}
