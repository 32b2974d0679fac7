#include "editors/widgets/fit_scroll_area.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

TFitScrollArea::TFitScrollArea(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    setWidget(new QWidget(this));
    // What it holds changes size as the dialog places its controls.
    widget()->installEventFilter(this);
}

// Two pixels spare: at a fractional scale (a 144 dpi font) the window may come
// out a pixel below its least size, and what it holds must not scroll for that.
QSize TFitScrollArea::Whole() const {
    constexpr int kSpare = 2;
    return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) + QSize(kSpare, kSpare);
}

// The whole of what it holds, without the bound a scroll area's own hint sets.
QSize TFitScrollArea::sizeHint() const { return Whole(); }

QSize TFitScrollArea::minimumSizeHint() const {
    const QScreen* screen = window()->screen();
    if (!screen) return Whole();
    // The room the screen leaves once the window's frame and its other parts are
    // placed: the rows above and below it in its window's column, and the margins.
    QSize others;
    if (const QLayout* column = parentWidget() ? parentWidget()->layout() : nullptr) {
        const QMargins margins = column->contentsMargins();
        others = {margins.left() + margins.right(), margins.top() + margins.bottom()};
        for (int i = 0; i < column->count(); ++i)
            if (column->itemAt(i)->widget() != this)
                others.rheight() += column->itemAt(i)->sizeHint().height() + std::max(column->spacing(), 0);
    }
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QSize room = screen->availableGeometry().size() - others - QSize(0, title);
    const QSize whole = Whole();
    QSize fit = whole.boundedTo(room);
    // Where one side scrolls, the other makes room for its scroll bar.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (fit.height() < whole.height()) fit.setWidth(std::min(whole.width() + bar, room.width()));
    if (fit.width() < whole.width()) fit.setHeight(std::min(whole.height() + bar, room.height()));
    return fit.expandedTo(QSize(0, 0));  // a screen smaller than the rest of the window
}

bool TFitScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

void TFitScrollArea::keyPressEvent(QKeyEvent* event) { event->ignore(); }
