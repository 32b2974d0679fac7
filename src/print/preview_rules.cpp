/*
 * Holds the preview's zoom, page and one/two-page mode, and turns them into page rectangles and
 * scroll positions in pixels. LayOut is rerun after each change, and CentreOn picks a scroll
 * position within its content.
 */
#include "print/preview_rules.h"

#include <algorithm>

#include "model/decimal.h"

namespace preview {

void PreviewState::Click(bool rightHandPage) {
    // ShowsTwoPages is checked before the zoom changes, so only a click at zoom 0 in two-page mode
    // moves to the right-hand page.
    if (rightHandPage && ShowsTwoPages() && page_ + 1 < count_) ++page_;
    zoom_ = zoom_ == kMaxZoom ? 0 : zoom_ + 1;
}

Layout LayOut(const PreviewState& state, Size area, Size image, bool nextPageExists) {
    Layout layout;
    if (state.Zoom() == 0) {
        // Zoom 0 fits the page height: in an 800 × 600 area, an 827 × 1169 image gets height 580
        // and width 410.
        const int height = std::max(area.height - 2 * kMargin, 1);
        const int width = RoundHalfAway(static_cast<double>(height) * image.width / image.height);
        const bool two = state.ShowsTwoPages() && nextPageExists;
        const int total = two ? 2 * width + kMargin : width;
        const int left = (area.width - total) / 2;
        layout.pages.push_back({left, kMargin, width, height});
        if (two) layout.pages.push_back({left + width + kMargin, kMargin, width, height});
        layout.content = area;
        return layout;
    }
    const double scale = state.Zoom() == 1 ? kZoomOneScale : 1.0;
    const int width = RoundHalfAway(image.width * scale);
    const int height = RoundHalfAway(image.height * scale);
    layout.content = {std::max(area.width, width + 2 * kMargin), height + 2 * kMargin};
    // A page narrower than the area is centred; a wider one starts at the margin.
    const int left = std::max((layout.content.width - width) / 2, kMargin);
    layout.pages.push_back({left, kMargin, width, height});
    // At full size the view starts in the middle of a page wider than the area.
    if (state.Zoom() == kMaxZoom) layout.startX = std::max(layout.content.width - area.width, 0) / 2;
    return layout;
}

Scroll CentreOn(const Rect& page, double fx, double fy, Size content, Size area) {
    const int px = page.x + RoundHalfAway(fx * page.width);
    const int py = page.y + RoundHalfAway(fy * page.height);
    return {std::clamp(px - area.width / 2, 0, std::max(content.width - area.width, 0)),
            std::clamp(py - area.height / 2, 0, std::max(content.height - area.height, 0))};
}

}  // namespace preview
