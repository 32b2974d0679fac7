#pragma once
#include <string>
#include <vector>

// The print preview's rules: zoom levels, page moves, the one/two-page mode and
// where the pages sit in the scrolled view. The window only draws what these say.
namespace preview {

inline constexpr int kMaxZoom = 2;
inline constexpr int kMargin = 10;         // around the pages and between two pages
inline constexpr double kZoomOneScale = 0.8;
inline constexpr int kOnePage = 0, kTwoPages = 1;  // the PAGE setting
inline constexpr const char* kOnePageCaption = "&One Page";
inline constexpr const char* kTwoPageCaption = "&Two Page";

class PreviewState {
public:
    PreviewState(int pageCount, int pageMode) : count_(pageCount), twoPage_(pageMode == kTwoPages) {}

    int Zoom() const { return zoom_; }
    int Page() const { return page_; }
    int PageMode() const { return twoPage_ ? kTwoPages : kOnePage; }
    // Two pages stand side by side only at zoom 0.
    bool ShowsTwoPages() const { return twoPage_ && zoom_ == 0; }

    bool CanZoomIn() const { return zoom_ < kMaxZoom; }
    bool CanZoomOut() const { return zoom_ > 0; }
    bool CanNext() const { return page_ + (ShowsTwoPages() ? 2 : 1) < count_; }
    bool CanPrevious() const { return page_ > 0; }
    bool CanSwitchPageMode() const { return zoom_ == 0; }
    // The button names the mode it switches to.
    std::string PageModeCaption() const { return twoPage_ ? kOnePageCaption : kTwoPageCaption; }

    void ZoomIn() { if (CanZoomIn()) ++zoom_; }
    void ZoomOut() { if (CanZoomOut()) --zoom_; }
    void Next() { if (CanNext()) ++page_; }
    void Previous() { if (CanPrevious()) --page_; }
    void SwitchPageMode() { if (CanSwitchPageMode()) twoPage_ = !twoPage_; }
    // A click on a page: the right-hand page of two becomes the current one; zoom cycles 0, 1, 2, 0.
    void Click(bool rightHandPage);

private:
    int count_;
    bool twoPage_;
    int zoom_ = 0;
    int page_ = 0;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool operator==(const Rect&) const = default;
};

// Where the shown pages sit in the view's content and how large that content is.
// At zoom 0 the content is the viewing area itself (no scroll bars).
struct Layout {
    std::vector<Rect> pages;  // the current page, then the next one in two-page view
    Size content;
    int startX = 0;           // the horizontal scroll position a new layout starts at
};

Layout LayOut(const PreviewState& state, Size area, Size image, bool nextPageExists);

// The scroll position that centres a point given as fractions of a page's width
// and height, within the content's range.
struct Scroll {
    int x = 0, y = 0;
    bool operator==(const Scroll&) const = default;
};
Scroll CentreOn(const Rect& page, double fx, double fy, Size content, Size area);

}  // namespace preview
