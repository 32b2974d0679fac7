#pragma once
#include <QHeaderView>

#include "grid/grid_columns.h"

// The grid's two fixed header rows: both header lines of every column, and the
// group captions over items of two or more columns, which follow scrolling and
// column visibility and hide when they would reach past the visible area.
class TChannelGridHeader : public QHeaderView {
public:
    TChannelGridHeader(const grid::ItemVisibility& visibility, QWidget* parent);
    QSize sizeHint() const override;
    // Where an item's group caption is drawn now; empty when it is not shown.
    QRect GroupCaptionRect(int item) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    const grid::ItemVisibility& visibility_;
};

// The blank row header of fixed width. Its size hint skips measuring the 250 row
// captions: the view clamps it to the fixed width anyway.
class TRowHeader : public QHeaderView {
public:
    explicit TRowHeader(QWidget* parent);
    QSize sizeHint() const override { return {width(), length()}; }
};
